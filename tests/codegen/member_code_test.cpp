/*
 * Checks how one member line of a class diagram becomes C++ text. Tables of input lines are run
 * through make_declaration, or through read_member_line and then member_code with the class name
 * "Shape", and the resulting declaration, definition, body, warning or access is compared with the
 * exact text expected. Reading comes first and already settles the access mark; the class name
 * enters in the second step, where definitions are qualified. Spacing counts in the comparisons,
 * so a change that merely tidies blanks will fail rows here. The calls run while a ConsoleCapture
 * is alive, since make_declaration prints a trace that one test compares.
 */
#include "codegen/member_code.h"

#include "codegen_fixture.h"

#include <gtest/gtest.h>

// The text before and after the separating colon is swapped, not tidied: " x : int" splits into "
// x " and " int", and joining them with one space gives " int  x ;". The same happens inside
// parameter lists, where the blank after a comma survives. Blank lines come back without a
// semicolon, a line that already ends in one gets no second, and a list with an unclosed
// parenthesis is not swapped at all, only terminated. Carriage returns vanish wherever they stand,
// even within a name.
TEST(MakeDeclaration, TurnsEachKindOfLineIntoADeclaration)
{
    struct Case {
        const char* line;
        const char* declaration;
    } const cases[] = {
        {"x:int", "int x;"},
        {"name:std::string", "std::string name;"},
        {"area():float", "float area();"},
        {"get():std::vector<int>", "std::vector<int> get();"},
        {"f(a:int):void", "void f(int a);"},
        {"f(a:int, b:float):void", "void f(int a, float b);"},
        {"f(a:int,b:float):void", "void f(int a,float b);"},
        {"put(m:std::map<int, int>, s:const std::string&):bool",
         "bool put(std::map<int, int> m, const std::string& s);"},
        {"g(int a):void", "void g(int a);"},
        {"Shape()", "Shape();"},
        {"~Shape()", "~Shape();"},
        {"Shape(w:int, h:int)", "Shape(int w, int h);"},
        {"Shape();", "Shape();"},
        {"broken(a:int", "broken(a:int;"},
        {"", ""},
        {"   ", "   "},
        {" x : int", " int  x ;"},
        {"x :int", "int x ;"},
        {"x: int", " int x;"},
        {"x:int\r\n", "int x;"},
        {"a\rrea():fl\roat", "float area();"},
    };
    // The input line is streamed into the failure message because the rows have no names; without
    // it a mismatch would not say which row failed.
    for (const Case& c : cases) {
        ConsoleCapture quiet;
        EXPECT_EQ(make_declaration(c.line), c.declaration) << c.line;
    }
}

// The order of the trace is part of the contract. All four expected lines come from the first
// call: the note, then the type, the swapped pair and the finished declaration. "Shape()" has no
// type to swap, so the second call must add nothing after "int x;".
TEST(MakeDeclaration, TracesTheTypeTheSwapAndTheDeclaration)
{
    ConsoleCapture streams;
    make_declaration("x:int\n");
    make_declaration("Shape()");
    EXPECT_EQ(streams.out(), "not find (n)\nint\nint x\nint x;\n");
}

// Unlike carriage returns, newlines are not all dropped. Of the two in "a\nb\n" the first goes,
// joining a and b, and the second stays, so the semicolon ends up after it. There is no colon,
// hence no swap.
TEST(MakeDeclaration, OnlyTheFirstLineBreakIsRemoved)
{
    ConsoleCapture quiet;
    EXPECT_EQ(make_declaration("a\nb\n"), "ab\n;");
}

// The class name goes directly before the member half, blanks included: " area() : float" has the
// halves " area() " and " float", which gives " float Shape:: area() ". A definition carries no
// semicolon, even where the line had one, and a blank line defines nothing, so its result is empty
// rather than a lone "Shape::".
TEST(MemberDefinition, QualifiesTheMemberWithItsClass)
{
    struct Case {
        const char* line;
        const char* definition;
    } const cases[] = {
        {"area():float", "float Shape::area()"},
        {"f(a:int, b:float):void", "void Shape::f(int a, float b)"},
        {"Shape()", "Shape::Shape()"},
        {"~Shape()", "Shape::~Shape()"},
        {"Shape();", "Shape::Shape()"},
        {" area() : float", " float Shape:: area() "},
        {"", ""},
        {"\n", ""},
        {"  ", ""},
    };
    for (const Case& c : cases) {
        ConsoleCapture quiet;
        EXPECT_EQ(member_code(read_member_line(c.line), "Shape").definition, c.definition) << c.line;
    }
}

// The lines people write beyond name:type: each gives the declaration and
// the definition a C++ programmer would write by hand.
TEST(MemberCode, ReadsBothNotationsAndTheUmlMarks)
{
    // In the rows below, "max:static const int = 10" gains inline so that the member is defined in
    // the header, while the constexpr static one does not need it, being inline already since
    // C++17. The braces of UML properties turn into keywords: {static} into static, {query} into
    // const, {abstract} into virtual with "= 0". With both of the last two, const has to come
    // before "= 0", as in "virtual double area() const = 0;".
    struct Case {
        const char* line;
        const char* declaration;
        const char* definition; // "" when the member has none
    } const cases[] = {
        // "::" belongs to a qualified name.
        {"name:std::string", "std::string name;", ""},
        {"std::string name", "std::string name;", ""},
        {"f(std::string s):void", "void f(std::string s);", "void Shape::f(std::string s)"},
        {"f(const std::string& s):void", "void f(const std::string& s);", "void Shape::f(const std::string& s)"},
        {"add(std::string):void", "void add(std::string);", "void Shape::add(std::string)"},
        {"f(s:std::string):void", "void f(std::string s);", "void Shape::f(std::string s)"},
        // C++ notation: declared as written, the class before the member's name.
        {"void draw()", "void draw();", "void Shape::draw()"},
        {"int getX() const", "int getX() const;", "int Shape::getX() const"},
        {"virtual double area() const = 0", "virtual double area() const = 0;", ""},
        {"static Shape* create()", "static Shape* create();", "Shape* Shape::create()"},
        {"explicit Shape(int x)", "explicit Shape(int x);", "Shape::Shape(int x)"},
        {"std::string read() override", "std::string read() override;", "std::string Shape::read()"},
        {"virtual void paint() const final;", "virtual void paint() const final;", "void Shape::paint() const"},
        {"Shape(const Shape&) = default", "Shape(const Shape&) = default;", ""},
        {"Shape& operator=(Shape&&) = delete", "Shape& operator=(Shape&&) = delete;", ""},
        {"void resize(int w, int h = 10)", "void resize(int w, int h = 10);", "void Shape::resize(int w, int h)"},
        {"[[nodiscard]] bool empty() const", "[[nodiscard]] bool empty() const;", "[[nodiscard]] bool Shape::empty() const"},
        {"friend bool operator==(const Shape& a, const Shape& b)", "friend bool operator==(const Shape& a, const Shape& b);",
         "bool operator==(const Shape& a, const Shape& b)"},
        {"bool operator<(const Shape& o) const", "bool operator<(const Shape& o) const;",
         "bool Shape::operator<(const Shape& o) const"},
        {"int operator()(int a)", "int operator()(int a);", "int Shape::operator()(int a)"},
        {"operator bool() const", "operator bool() const;", "Shape::operator bool() const"},
        {"auto size() const -> int", "auto size() const -> int;", "auto Shape::size() const -> int"},
        {"void (*callback)(int)", "void (*callback)(int);", ""},
        {"int count = compute(3)", "int count = compute(3);", ""},
        {"unsigned flags : 3", "unsigned flags : 3;", ""},
        // Definitions drop what only a declaration may say.
        {"f(x:int=3):void", "void f(int x = 3);", "void Shape::f(int x)"},
        {"f(x:int = 3, y:int):void", "void f(int x = 3, int y);", "void Shape::f(int x, int y)"},
        {"update():virtual void", "virtual void update();", "void Shape::update()"},
        {"create():static A*", "static A* create();", "A* Shape::create()"},
        {"draw():void override", "void draw() override;", "void Shape::draw()"},
        {"area():double = 0", "double area() = 0;", ""},
        {"check():bool;", "bool check();", "bool Shape::check()"},
        // Attribute forms.
        {"x:int = 3", "int x = 3;", ""},
        {"x:int=3", "int x = 3;", ""},
        {"buf:char[16]", "char buf[16];", ""},
        {"cb:void(*)(int)", "void (*cb)(int);", ""},
        {"x:int;", "int x;", ""},
        {"flags:unsigned:3", "unsigned flags : 3;", ""},
        {"max:static const int = 10", "static inline const int max = 10;", ""},
        {"max:constexpr static int = 10", "constexpr static int max = 10;", ""},
        {"count:int static", "static int count;", ""},
        {"title:const char*", "const char* title;", ""},
        // UML marks, with or without a space, and the type last.
        {"+getName() : String", "String getName();", "String Shape::getName()"},
        {"-age : int", "int age;", ""},
        {"# age:int", "int age;", ""},
        {"~Shape()", "~Shape();", "Shape::~Shape()"},
        {"~ ~Shape()", "~Shape();", "Shape::~Shape()"},
        {"~size():int", "int size();", "int Shape::size()"},
        {"+{static} count : int", "static int count;", ""},
        {"{static} +make() : Shape*", "static Shape* make();", "Shape* Shape::make()"},
        {"+{abstract} area() : double", "virtual double area() = 0;", ""},
        {"+getName() : String {query}", "String getName() const;", "String Shape::getName() const"},
        {"{query} int size()", "int size() const;", "int Shape::size() const"},
        {"{abstract} {query} double area()", "virtual double area() const = 0;", ""},
        {"+ public:", "public:", ""},
    };
    for (const Case& c : cases) {
        ConsoleCapture quiet;
        // Both texts are taken from a single MemberCode, so a row fails if the declaration and the
        // definition stop agreeing on the same reading of the line.
        const MemberCode code = member_code(read_member_line(c.line), "Shape");
        EXPECT_EQ(code.declaration, c.declaration) << c.line;
        EXPECT_EQ(code.definition, c.definition) << c.line;
    }
}

// The tilde has two meanings. Before a data member, as in "~x:int", it marks package visibility
// and is reported as public; in "~Shape()" it belongs to the destructor, so the line counts as
// unmarked. "-~Shape()" shows both signs together, with only the minus read as the mark. No class
// name is passed here, so this is decided from the line alone. A property such as {static} may
// stand before the mark.
TEST(MemberCode, VisibilityMarksAreReadAndPackageCountsAsPublic)
{
    struct Case {
        const char* line;
        Access access;
    } const cases[] = {
        {"+x:int", Access::public_access},     {"- x:int", Access::private_access},
        {"#x:int", Access::protected_access},  {"~x:int", Access::public_access},
        {"{static} #x:int", Access::protected_access}, {"x:int", Access::unmarked},
        {"~Shape()", Access::unmarked},        {"-~Shape()", Access::private_access},
    };
    for (const Case& c : cases) {
        ConsoleCapture quiet;
        EXPECT_EQ(read_member_line(c.line).access, c.access) << c.line;
    }
}

// A function with a return type ends in a return the type allows.
TEST(MemberCode, BodiesReturnWhatTheTypeAllows)
{
    struct Case {
        const char* line;
        // One entry for each statement, without braces or indentation. The order matters: the
        // static local has to be declared before the line that returns it.
        std::vector<std::string> body;
    } const cases[] = {
        {"area():float", {"return {};"}},
        {"f():void", {}},
        {"Shape()", {}},
        {"~Shape()", {}},
        {"auto deduced()", {}},
        {"self():Shape&", {"return *this;"}},
        {"const Shape& self() const", {"return *this;"}},
        {"instance():static Shape&", {"static Shape value{};", "return value;"}},
        {"name():const std::string&", {"static const std::string value{};", "return value;"}},
        {"friend std::ostream& operator<<(std::ostream& os, const Shape& s)", {"return os;"}},
        {"take():std::string&&", {"static std::string value{};", "return static_cast<std::string&&>(value);"}},
        {"operator int() const", {"return {};"}},
        {"auto size() -> std::size_t", {"return {};"}},
    };
    for (const Case& c : cases) {
        ConsoleCapture quiet;
        EXPECT_EQ(member_code(read_member_line(c.line), "Shape").body, c.body) << c.line;
    }
}

// Forms found in diagrams that UML tools export and C++ programmers type:
// constructors and destructors with a return type, constructors with their
// member initialisers and body, and functions returning a deduced reference.
TEST(MemberCode, ReadsTheFormsOfExportedDiagrams)
{
    // Common tail of the warnings, which put the member's text in front of it. For auto& without
    // an object there is no type to declare a static local with, so no valid return can be made;
    // with an object, *this serves. The friend returning auto& is refused although it has a
    // parameter, while "friend Shape& pick(Shape& s)" names its type and can return s.
    const std::string no_object = " in \"Shape\" returns a deduced reference and has no object to return; "
                                  "no definition is generated";
    struct Case {
        const char* line;
        const char* declaration;
        const char* definition; // "" when the member has none
        std::vector<std::string> body;
        std::string warning;
    } const cases[] = {
        {"+Shape(x:int):void", "Shape(int x);", "Shape::Shape(int x)", {}, ""},
        {"Shape() : void", "Shape() ;", "Shape::Shape() ", {}, ""},
        {"+Shape(other:const Shape&):explicit void", "explicit Shape(const Shape& other);",
         "Shape::Shape(const Shape& other)", {}, ""},
        {"+~Shape() = default : void", "~Shape() = default;", "", {}, ""},
        {"~Shape() = default : void", "~Shape() = default;", "", {}, ""},
        {"~Shape():void", "~Shape();", "Shape::~Shape()", {}, ""},
        {"+~Shape():virtual void", "virtual ~Shape();", "Shape::~Shape()", {}, ""},
        {"~size():int", "int size();", "int Shape::size()", {"return {};"}, ""},
        {"+Shape2():void", "void Shape2();", "void Shape::Shape2()", {}, ""},
        {"Observer(Car* car):m_car(car){}", "Observer(Car* car):m_car(car){}", "", {}, ""},
        {"+Shape(x:int) : m_x(x), m_y{0} { }", "Shape(int x) : m_x(x), m_y{0} { }", "", {}, ""},
        {"Shape(int x) : x(x) {};", "Shape(int x) : x(x) {}", "", {}, ""},
        {"int get() const { return 1; }", "int get() const { return 1; }", "", {}, ""},
        {"self():auto&", "auto& self();", "auto& Shape::self()", {"return *this;"}, ""},
        {"view():const auto&", "const auto& view();", "const auto& Shape::view()", {"return *this;"}, ""},
        {"const auto & view() const", "const auto & view() const;", "const auto & Shape::view() const",
         {"return *this;"}, ""},
        {"moved():auto&&", "auto&& moved();", "auto&& Shape::moved()", {"return *this;"}, ""},
        {"{static} make():auto&", "static auto& make();", "", {}, "Warning: \"make():auto&\"" + no_object},
        {"static const auto& shared()", "static const auto& shared();", "", {},
         "Warning: \"static const auto& shared()\"" + no_object},
        {"friend auto& pick(Shape& s)", "friend auto& pick(Shape& s);", "", {},
         "Warning: \"friend auto& pick(Shape& s)\"" + no_object},
        {"friend Shape& pick(Shape& s)", "friend Shape& pick(Shape& s);", "Shape& pick(Shape& s)", {"return s;"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ConsoleCapture quiet;
        const MemberCode code = member_code(read_member_line(c.line), "Shape");
        EXPECT_EQ(code.declaration, c.declaration);
        EXPECT_EQ(code.definition, c.definition);
        EXPECT_EQ(code.body, c.body);
        // Comparing the warning in the ordinary rows as well, where it is empty, catches one
        // raised for a form that can be generated. In the refused rows the declaration is still
        // expected, and only the definition and the body are missing.
        EXPECT_EQ(code.warning, c.warning);
    }
}
