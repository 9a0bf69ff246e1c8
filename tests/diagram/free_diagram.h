#pragma once
// Shared by the diagram test fixtures.

// Frees every class and link record and empties both lists.
void free_diagram();
