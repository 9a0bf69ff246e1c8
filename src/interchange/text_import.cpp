/*
 * Passes the text to the reader for its language; a value that is neither PlantUML nor Mermaid
 * goes to the Markdown reader.
 */
#include "interchange/text_diagram.h"

#include "interchange/mermaid_import.h"
#include "interchange/plantuml_import.h"

TextImport import_text(std::string_view text, TextLanguage language)
{
    switch (language) {
    case TextLanguage::plantuml: return import_plantuml(text);
    case TextLanguage::mermaid: return import_mermaid(text);
    case TextLanguage::markdown: break;
    }
    return import_markdown(text);
}
