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

// The skeletons use the standard library without including it, as a user
// adds the includes by hand; String stands for a UML model's own type.
const char* const prelude = "#include <cstddef>\n#include <map>\n#include <ostream>\n#include <string>\n"
                            "#include <utility>\n#include <vector>\nusing String = std::string;\n";

struct Compiled {
    int status;
    std::string output;
};

Compiled compile(const std::string& file)
{
    const std::string command =
        "g++ -std=c++17 -Wall -Wextra -Werror=return-type -fsyntax-only -I DataCa " + file + " 2>&1";
    Compiled result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char chunk[4096];
    for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) result.output.append(chunk, n);
    result.status = pclose(pipe);
    return result;
}

} // namespace

// Every class's header, included twice, and its source compile in one
// translation unit, with no error and no function that falls off its end.
TEST(GeneratedSources, CompileWithTheCompiler)
{
    if (std::system("g++ --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no g++ on this machine";
    ScratchDir scratch;
    {
        ConsoleCapture quiet;
        generate_files(diagram, L"DataCa/");
    }
    write_bytes("prelude.h", prelude);
    for (const ClassSource& cls : diagram) {
        const std::string unit = "check_" + cls.name + ".cpp";
        write_bytes(unit, "#include \"prelude.h\"\n#include \"" + cls.name + ".h\"\n#include \"" + cls.name +
                              ".h\"\n#include \"" + cls.name + ".cpp\"\n");
        const Compiled result = compile(unit);
        EXPECT_EQ(result.status, 0) << cls.name << ":\n" << result.output;
        EXPECT_EQ(result.output.find("-Wreturn-type"), std::string::npos) << cls.name << ":\n" << result.output;
    }
}
