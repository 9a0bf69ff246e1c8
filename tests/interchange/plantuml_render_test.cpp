// Debian's plantuml draws what the PlantUML writer writes, without an error.
// It is a Java program and needs no display: the test runs it without one.

#include "interchange/interchange_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// The classes cover five kinds and the links seven, among them a name with blanks, a template name
// and a class linked to itself.
TEST(PlantumlRender, ExportedTextRendersWithoutError)
{
    DiagramState d = diagram_of(
        {{"Shape", "{static} count:int\n+ int x\n#y : float", "+area():double\n{abstract} draw(c:Canvas):void",
          ClassKind::abstract_class, 0.f, 0.f},
         {"Box<T>", "item:T", "get():T", ClassKind::plain, 0.f, 0.f},
         {"A long name", "", "", ClassKind::interface_class, 0.f, 0.f},
         {"Color", "RED\nGREEN = 2", "", ClassKind::enumeration, 0.f, 0.f},
         {"Point", "x:double", "", ClassKind::struct_class, 0.f, 0.f},
         {"Node", "std::function<void()> f", "", ClassKind::plain, 0.f, 0.f}},
        {link(0, 2, LinkKind::realization), link(1, 3, LinkKind::dependency, "", "", "", "", "uses"),
         link(5, 5, LinkKind::aggregation, "1", "", "*", "children"),
         link(4, 5, LinkKind::association, "", "- owner", "0..1", ""), link(3, 4, LinkKind::plain),
         link(1, 0, LinkKind::generalization), link(0, 4, LinkKind::composition, "1", "", "4", "points", "has")});
    // The folder has a fixed name, so it is emptied first: a design.svg left by an earlier run
    // would satisfy the check below even if plantuml wrote nothing.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qh_plantuml_render";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The unnamed stream dies at the end of this statement, which flushes and closes the file
    // before plantuml reads it.
    std::ofstream(folder / "design.puml") << export_plantuml(d);
    // The quotes keep a temporary path with blanks in one piece, and && makes a failed cd fail the
    // whole command.
    const std::string command = "cd '" + folder.string() + "' && env -u DISPLAY plantuml -tsvg -failfast2 design.puml";
    EXPECT_EQ(std::system(command.c_str()), 0) << export_plantuml(d);
    EXPECT_TRUE(std::filesystem::exists(folder / "design.svg"));
    std::filesystem::remove_all(folder);
}

} // namespace
