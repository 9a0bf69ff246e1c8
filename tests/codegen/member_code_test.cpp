#include "codegen/generate.h"
#include "codegen/member_code.h"

#include "codegen_fixture.h"

#include <gtest/gtest.h>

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
    for (const Case& c : cases) {
        CapturedStreams quiet;
        EXPECT_EQ(make_declaration(c.line), c.declaration) << c.line;
    }
}

TEST(MakeDeclaration, TracesTheTypeTheSwapAndTheDeclaration)
{
    CapturedStreams streams;
    make_declaration("x:int\n");
    make_declaration("Shape()");
    EXPECT_EQ(streams.out(), "not find (n)\nint\nint x\nint x;\n");
}

TEST(MakeDeclaration, OnlyTheFirstLineBreakIsRemoved)
{
    CapturedStreams quiet;
    EXPECT_EQ(make_declaration("a\nb\n"), "ab\n;");
}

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
        CapturedStreams quiet;
        EXPECT_EQ(member_code(read_member_line(c.line), "Shape").definition, c.definition) << c.line;
    }
}
