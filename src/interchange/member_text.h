#pragma once
// Member lines of a class as the two languages write them, turned into the
// lines the editor keeps and the generator reads ("x:int", "area():double").

#include <string>
#include <string_view>

struct MemberText {
    std::string text;
    bool method = false;
};

// A PlantUML member stays as written; "{field}" and "{method}" say which
// section it goes to and are dropped, otherwise a '(' makes a method.
MemberText plantuml_member(std::string_view line);
// Whether PlantUML reads the line as a method.
bool plantuml_method(std::string_view line);

// A Mermaid member: "~T~" generics become "<T>", a return type after the
// parameters gets its colon ("+area(int a) double" -> "+area(int a):double"),
// and the trailing classifiers become marks: '*' -> "{abstract} ", '$' -> "{static} ".
MemberText mermaid_member(std::string_view line);

// Mermaid's "~T~" generics as "<T>" ("List~List~int~~" -> "List<List<int>>");
// a '~' that opens the text is the package mark and stays.
std::string mermaid_generics(std::string_view text);

// PlantUML's lines between a body's sections: "--", "..", "==", "__", with or
// without a title between the marks.
bool body_separator(std::string_view line);
