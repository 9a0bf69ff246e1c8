#pragma once
// The program's title and member fonts for tests that draw classes.

// Points font_title and font_members at the fonts beside the built program,
// loaded once; false when a font file cannot be read.
bool use_program_fonts();
