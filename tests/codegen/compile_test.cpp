/*
 * Generates classes from diagram texts and lets g++ judge whether the result is valid C++. The
 * first test takes a list of classes and compiles one unit per class; the second takes whole
 * diagrams with links and compiles the headers together with the sources. Both generate into
 * DataCa/ below a scratch working directory and hand file names relative to it to one helper,
 * which returns the compiler's status and messages. Without g++ the tests are skipped.
 */
#include "codegen/generate.h"

#include "codegen_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// Member lines as people write them, in both notations, each class the way
// one author would type it.
const std::vector<ClassSource> diagram = {
    // UML: visibility marks, property marks, the type last.
    {"Shape",
     "-x : int\n-y : int\n#name : std::string\n+{static} count : int\n{static} -limit:const int = 100\n"
     "~ tag:char",
     "+Shape(x:int, y:int)\n+~Shape()\n+getName() : String {query}\n+{abstract} area() : double\n"
     "+ getX() : int {query}\n#setName(name:const std::string&):void\n~describe():std::string\n"
     "+{static} create(kind:int = 0) : Shape*\n-update():virtual void\n"
     "+operator==(other:const Shape&):bool {query}\n-{query} {abstract} perimeter():double"},
    // C++ notation, as it would stand in a class body.
    {"Widget",
     "int width;\nstd::vector<std::string> items\nstatic constexpr int max_items = 8\n"
     "mutable bool dirty = false\nchar buf[16]\nvoid (*callback)(int)\nunsigned flags : 3\n"
     "std::string title{\"untitled\"}\nconst char* const kind = \"widget\"",
     "Widget()\nexplicit Widget(int w)\nvirtual ~Widget()\nvoid draw()\nint getWidth() const\n"
     "virtual double area() const = 0\nstatic Widget* create()\nWidget& operator=(const Widget& other)\n"
     "Widget(const Widget&) = default\nWidget(Widget&&) = delete\n[[nodiscard]] bool empty() const noexcept\n"
     "virtual void resize(int w, int h = 10)\nconst std::string& label() const\nvirtual void paint() final\n"
     "friend std::ostream& operator<<(std::ostream& os, const Widget& w)\noperator bool() const\n"
     "auto size() const -> std::size_t\nstatic int& shared()\nstd::vector<int>&& take()\n"
     "auto deduced()\nvirtual std::string read();\nstatic int counter(int step = 1)\n"
     "std::map<int, std::string> index() const\nint& at(std::size_t i)\nbool operator<(const Widget& o) const\n"
     "int operator()(int a, int b)\nconstexpr int twice(int v) const"},
    // name:type, with today's forms and what a C++ programmer adds to them.
    {"Account",
     "id:int\nowner:std::string\nbalance:double = 0.0\nlimit:double=500\ntags:std::vector<std::string>\n"
     "code:char[16]\non_change:void(*)(int)\nflags:unsigned:3\nmax:static constexpr int = 10\n"
     "rate:static double = 0.05\nversion:const int = 1\nnote:std::string;\nhistory:std::map<int, double>\n"
     "cache:mutable int\nbank:static std::string\ncentre:std::pair<int, int>\n",
     "Account()\n~Account()\nAccount(size:int)\ndeposit(amount:double):void\nbalanceOf(id:int = 0):double\n"
     "open(owner:const std::string&, initial:double=0):static Account*\nupdate():virtual void\n"
     "ownerName():const std::string&\nself():Account&\nledger():std::map<int, int>\ncount():static int\n"
     "f(std::string s):void\nadd(std::string):void\ng(const std::string& s):void\ncheck():bool;\n"
     "put(key:const std::string&, value:std::map<int, int>):bool\nmove(dx:int, dy:int):void\n"
     "scale(by:double):void\ncentreOf():std::pair<int, int>\ninstance():static Account&\n"},
    // Marks on some lines only: the others stay in the section they follow.
    {"Node", "value:int\n+next:Node*\nprev:Node*\n#depth:int", "-reset():void\n+Node()\nsize():int {query}"},
    {"Empty", "", ""},
};

// Each header includes the standard headers its members use, so nothing of
// the standard library stands before it; String stands for a UML model's own
// type.
const char* const prelude = "struct String {};\n";

// What one compiler run gave. The status is 0 only when the compiler ran and found no error; the
// output is kept so that a failing check can print the messages.
struct Compiled {
    int status;
    std::string output;
};

// Runs g++ on one or more files. The text goes into the shell command as it stands, so several
// names separated by spaces become several compiler arguments, which compile_diagram relies on.
Compiled compile(const std::string& file)
{
    // -fsyntax-only checks the code without writing object files, and -I DataCa lets a unit in the
    // working directory include the generated headers by bare name. Ordinary warnings do not
    // change the status, but a non-void function without a return does. The pipe carries standard
    // output only, so 2>&1 brings the messages into it.
    const std::string command =
        "g++ -std=c++17 -Wall -Wextra -Werror=return-type -fsyntax-only -I DataCa " + file + " 2>&1";
    // The status starts at -1, so a pipe that cannot be opened counts as a failure and not as a
    // clean compile.
    Compiled result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char chunk[4096];
    // Reads until fread gives 0, appending just the n bytes received, since the last chunk is
    // usually shorter than the buffer.
    for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) result.output.append(chunk, n);
    // pclose waits for the command to finish, so the status is known only after the output has
    // been drained.
    result.status = pclose(pipe);
    return result;
}

// Builds a class from plain literals, with the kind defaulting to an ordinary class, which keeps
// the tables below short.
ClassSource cls(const char* name, const char* attributes, const char* methods, ClassKind kind = ClassKind::plain)
{
    return {name, attributes, methods, kind};
}

// Builds a link between two classes given by their positions in the diagram's class list. The
// arguments read as a sentence: link(2, 1, is_a) in the first diagram says that Square, at
// position 2, derives from Polygon, at position 1. Reordering a class list therefore means
// renumbering its links.
RelationSource link(std::size_t subject, std::size_t object, LinkKind kind, const char* multiplicity = "",
                    const char* role = "")
{
    return {subject, object, kind, multiplicity, role};
}

// Short verbs for the link kinds, so that a row such as link(0, 1, owns, "4", "- wheels") reads
// from subject to object.
constexpr LinkKind is_a = LinkKind::generalization;
constexpr LinkKind realizes = LinkKind::realization;
constexpr LinkKind knows = LinkKind::association;
constexpr LinkKind shares = LinkKind::aggregation;
constexpr LinkKind owns = LinkKind::composition;
constexpr LinkKind uses = LinkKind::dependency;

// Whole diagrams whose links and kinds shape the code, compiled with nothing
// before the headers: each includes what its members use.
const struct {
    // Shown by SCOPED_TRACE when a diagram fails, so it should tell the rows apart.
    const char* what;
    // The rows are chosen for what the language makes hard. In the cycle row Whole owns Part, Part
    // owns Piece and Piece owns Whole: plain members by value all the way round would need each
    // class to be complete before itself, so the generated code has to break the circle to
    // compile. In the inheritance row a base must be defined before its derived class although the
    // links are listed from the bottom up.
    DiagramSource diagram;
} whole_diagrams[] = {
    {"an inheritance chain",
     {{cls("Shape", "-x:int\n-y:int", "+Shape(x:int, y:int)\n+{abstract} area():double", ClassKind::abstract_class),
       // A base without a default constructor is built in the derived one's initialisers.
       cls("Polygon", "#corners:int", "+Polygon(int n) : Shape(0, 0), corners(n) {}\n+area():double override"),
       cls("Square", "-side:double", "+Square(double s) : Polygon(4), side(s) {}\n+area():double override\n"
                                     "+self():Square&")},
      {link(2, 1, is_a), link(1, 0, is_a)}}},
    {"a diamond and multiple bases",
     {{cls("Base", "id:int", "+name():int"), cls("Left", "", "+left():void"), cls("Right", "", "+right():void"),
       cls("Bottom", "", "+Bottom()\n+~Bottom()"), cls("Serializable", "", "save():void\nload():bool", ClassKind::interface_class),
       cls("Printable", "", "print():void {query}", ClassKind::interface_class)},
      {link(1, 0, is_a), link(2, 0, is_a), link(3, 1, is_a), link(3, 2, is_a), link(3, 4, realizes),
       link(3, 5, realizes), link(5, 4, is_a)}}},
    {"every member form",
     {{cls("Car", "speed:int", "drive():void"), cls("Wheel", "size:int", "", ClassKind::struct_class),
       cls("Engine", "power:int", "start():bool"), cls("Driver", "", "+Driver()"), cls("Seat", "", ""),
       cls("Garage", "", "park(car:Car*):void"), cls("Trip", "", "")},
      {link(0, 1, owns, "4", "- wheels"), link(0, 2, owns), link(0, 4, owns, "1..*"), link(0, 6, owns, "0..1"),
       link(0, 3, knows, "0..1", "+driver"), link(0, 3, shares, "*", "passengers"), link(0, 3, knows, "2"),
       link(5, 0, shares, "0..*"), link(5, 2, uses), link(6, 0, knows), link(0, 5, uses)}}},
    {"cycles of compositions",
     {{cls("Whole", "", ""), cls("Part", "", ""), cls("Piece", "", ""), cls("Base", "", ""), cls("Derived", "", "")},
      {link(0, 1, owns, "*"), link(1, 2, owns, "0..1"), link(2, 0, owns, "1"), link(2, 1, owns, "3"),
       link(4, 3, is_a), link(3, 4, owns, "0..1"), link(1, 0, knows)}}},
    {"relations of a class to itself",
     {{cls("Node", "value:int", "+Node()\n+size():int {query}"), cls("Tree", "", "")},
      {link(0, 0, owns, "*", "children"), link(0, 0, knows, "0..1", "- parent"), link(0, 0, shares, "*", "links"),
       link(0, 0, uses), link(1, 0, owns, "0..1", "root")}}},
    {"interfaces, enumerations and structs",
     {{cls("Colour", "Red\nGreen = 2\nBlue", "", ClassKind::enumeration),
       cls("Drawable", "", "draw():void\n+~Drawable()\n{static} count():int", ClassKind::interface_class),
       cls("Point", "x:int\ny:int", "length():double", ClassKind::struct_class),
       cls("Pen", "", "+Pen()\n+draw():void override"),
       cls("Canvas", "", "", ClassKind::abstract_class)},
      {link(3, 1, realizes), link(3, 0, owns, "", "colour"), link(3, 0, knows, "0..1", "highlight"),
       link(3, 2, owns, "2", "ends"), link(4, 3, shares, "*"), link(4, 1, knows, "*"), link(2, 0, uses)}}},
    {"names and lines that need warnings",
     {{cls("Class", "", ""), cls("Loop", "", ""), cls("Back", "", ""), cls("Shape", "", "", ClassKind::abstract_class),
       cls("Holder", "", ""), cls("Kind", "One\nx:int\n", "f():void", ClassKind::enumeration),
       cls("Port", "size:int", "open():void", ClassKind::interface_class)},
      {link(4, 0, knows), link(4, 0, knows, "*"), link(4, 0, shares), link(1, 2, is_a), link(2, 1, is_a),
       link(4, 3, owns), link(4, 6, owns, "4"), link(4, 2, knows, "lots"), link(4, 2, owns, "n", "spare"),
       link(5, 4, knows), link(4, 5, is_a), link(4, 5, owns, "", "kind")}}},
    {"members of standard library types",
     {{cls("Library", "-name:std::string\nindex:std::map<int, std::string>\n{static} opened:std::size_t",
           "+find(isbn:const std::string&):std::optional<int>\n+titles():std::vector<std::string>"),
       cls("Book", "title:std::string\nauthors:std::vector<std::string>\nsaved:std::shared_ptr<int>", "")},
      {link(0, 1, owns, "*"), link(0, 1, knows, "0..1", "current"), link(1, 0, shares, "3", "shelves")}}},
    {"forms exported by UML tools",
     {{cls("Observer", "m_car:Car*", "+Observer(car:Car*):void\n+~Observer() = default : void\n"
                                     "Observer(Car* car, int):m_car(car){}"),
       cls("Car", "-speed:int", "+Car():void\n~Car():void\nself():auto&\nview():const auto&\n"
                                 "{static} make():auto&\n+Car(speed:int) : speed(speed) {}")},
      {link(0, 1, knows, "", "watched")}}},
};

// Generates a diagram into DataCa/ and compiles one unit that includes every
// header twice, and every source on its own.
Compiled compile_diagram(const DiagramSource& diagram)
{
    {
        // Holds back the generator's trace and warnings, and ends with the block so that later
        // output is not swallowed.
        ConsoleCapture quiet;
        generate_files(diagram, L"DataCa/");
    }
    std::string headers;
    std::string sources;
    for (const ClassSource& c : diagram.classes) {
        // The second include checks the guard: without it the class would be defined twice. With
        // the headers following the diagram's class order, each one must bring in what it needs
        // itself.
        headers += "#include \"" + c.name + ".h\"\n#include \"" + c.name + ".h\"\n";
        // The leading space separates the names when they are appended to the command:
        // "headers.cpp DataCa/Shape.cpp DataCa/Polygon.cpp".
        sources += " DataCa/" + c.name + ".cpp";
    }
    // Written beside DataCa and not into it, so it does not mix with the generated files.
    write_bytes("headers.cpp", headers);
    return compile("headers.cpp" + sources);
}

} // namespace

// Every class's header, included twice, and its source compile in one
// translation unit, with no error and no function that falls off its end.
TEST(GeneratedSources, CompileWithTheCompiler)
{
    // A missing compiler gives a non-zero exit status from the shell, which skips the test instead
    // of failing it.
    if (std::system("g++ --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no g++ on this machine";
    ScratchDir scratch;
    {
        ConsoleCapture quiet;
        // All classes are generated in one go, because generating into DataCa/ cleans the folder
        // first and a call per class would delete the earlier results.
        generate_files(diagram, L"DataCa/");
    }
    write_bytes("prelude.h", prelude);
    // The loop variable hides the cls helper inside this loop.
    for (const ClassSource& cls : diagram) {
        const std::string unit = "check_" + cls.name + ".cpp";
        // The unit includes the .cpp file itself, so the definitions are compiled against the
        // header in the same translation unit. The prelude has to come first, since Shape's
        // getName returns the String type it declares. It is found beside the unit, the class
        // files through -I DataCa.
        write_bytes(unit, "#include \"prelude.h\"\n#include \"" + cls.name + ".h\"\n#include \"" + cls.name +
                              ".h\"\n#include \"" + cls.name + ".cpp\"\n");
        const Compiled result = compile(unit);
        // The messages are printed with the class name, since the scratch folder and its files are
        // gone once the test ends.
        EXPECT_EQ(result.status, 0) << cls.name << ":\n" << result.output;
        EXPECT_EQ(result.output.find("-Wreturn-type"), std::string::npos) << cls.name << ":\n" << result.output;
    }
}

TEST(GeneratedSources, WholeDiagramsCompile)
{
    if (std::system("g++ --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no g++ on this machine";
    for (const auto& d : whole_diagrams) {
        SCOPED_TRACE(d.what);
        // A new folder for each diagram, because several reuse names such as Shape, Car and Node,
        // and a header left from an earlier one could hide a missing file.
        ScratchDir scratch;
        const Compiled result = compile_diagram(d.diagram);
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_EQ(result.output.find("-Wreturn-type"), std::string::npos) << result.output;
    }
}
