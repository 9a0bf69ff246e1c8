#include "codegen/generate.h"

#include "codegen_fixture.h"
#include "report/message_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Generates into a folder of the scratch directory other than the output
// folder, so that no cleaning takes part.
class Generate : public ::testing::Test {
protected:
    ScratchDir scratch;
    fs::path target = scratch.path() / "out";

    void SetUp() override { fs::create_directory(target); }

    std::string generate(const std::vector<ClassSource>& classes)
    {
        CapturedStreams streams;
        written = generate_files(classes, L"out/");
        err = streams.err();
        return streams.out();
    }
    std::string file(const std::string& name) { return read_bytes(target / fs::u8path(name)); }

    std::string err;
    std::size_t written = 0;
};

} // namespace

TEST_F(Generate, WorkedExampleGivesAHeaderAndASourceThatCompileTogether)
{
    generate({{"Shape", "x:int\ny:float", "area():float"}});
    EXPECT_EQ(written, 2u);
    EXPECT_EQ(file("Shape.h"), guarded("SHAPE_H", "class Shape\r\n{\r\nint x;\r\nfloat y;\r\nfloat area();\r\n\r\n};"));
    EXPECT_EQ(file("Shape.cpp"), "#include \"Shape.h\"\r\n\r\nfloat Shape::area()\r\n{\r\n    return {};\r\n}\r\n");
    EXPECT_EQ(err, "");
}

TEST_F(Generate, TracesEachClassAndEachLine)
{
    const std::string out = generate({{"Shape", "x:int\ny:float", "area():float"}, {"B", "", ""}});
    EXPECT_EQ(out, "clean_data\n"
                   "n:Shape\nvalueN:Shape\n"
                   "x:int\n\nnot find (n)\nint\nint x\nint x;\n"
                   "float\nfloat y\nfloat y;\n"
                   "float\nfloat area()\nfloat area();\n"
                   "n:B\nvalueN:B\n");
}

TEST_F(Generate, EmptyTextsGiveThreeEmptyLinesAndAnIncludeOnly)
{
    generate({{"Empty", "", ""}});
    EXPECT_EQ(file("Empty.h"), guarded("EMPTY_H", "class Empty\r\n{\r\n\r\n\r\n\r\n};"));
    EXPECT_EQ(file("Empty.cpp"), "#include \"Empty.h\"\r\n\r\n");
}

TEST_F(Generate, TextsEndingInALineBreakGiveAnEmptyLineAndNoDefinition)
{
    generate({{"A", "x:int\n", "f():void\n"}});
    EXPECT_EQ(file("A.h"), guarded("A_H", "class A\r\n{\r\nint x;\r\n\r\nvoid f();\r\n\r\n\r\n};"));
    EXPECT_EQ(file("A.cpp"), "#include \"A.h\"\r\n\r\nvoid A::f()\r\n{\r\n}\r\n");
}

TEST_F(Generate, CarriageReturnsNeverReachAFile)
{
    // Text editing stores a CR after each line break.
    generate({{"C", "x:int\n\ry:fl\roat\r", "\rf():void\n\rg():int"}});
    const std::string header = file("C.h");
    const std::string source = file("C.cpp");
    for (const std::string* bytes : {&header, &source}) {
        std::string without_crlf = *bytes;
        for (std::size_t at; (at = without_crlf.find("\r\n")) != std::string::npos;) without_crlf.erase(at, 2);
        EXPECT_EQ(without_crlf.find('\r'), std::string::npos) << *bytes;
    }
    EXPECT_EQ(header, guarded("C_H", "class C\r\n{\r\nint x;\r\nfloat y;\r\nvoid f();\r\nint g();\r\n\r\n};"));
}

TEST_F(Generate, Utf8NameGivesTheSameBytesInTheFileNameAndTheHeader)
{
    const std::string name = "Gr\xc3\xb6\xc3\x9f" "e\xe5\x9b\xbe"; // "Größe图"
    generate({{name, "v:int", ""}});
    EXPECT_TRUE(fs::exists(target / fs::u8path(name + ".h")));
    EXPECT_EQ(file(name + ".h"), guarded("GR_C3_B6_C3_9FE_E5_9B_BE_H", "class " + name + "\r\n{\r\nint v;\r\n\r\n\r\n};"));
    EXPECT_EQ(file(name + ".cpp"), "#include \"" + name + ".h\"\r\n\r\n");
}

TEST_F(Generate, SpacesAroundTheColonAreKept)
{
    generate({{"S", " x : int", "area() :float"}});
    EXPECT_EQ(file("S.h"), guarded("S_H", "class S\r\n{\r\n int  x ;\r\nfloat area() ;\r\n\r\n};"));
    EXPECT_EQ(file("S.cpp"), "#include \"S.h\"\r\n\r\nfloat S::area() \r\n{\r\n    return {};\r\n}\r\n");
}

TEST_F(Generate, ConstructorDestructorAndParameters)
{
    generate({{"P", "", "P()\n~P()\nmove(dx:int, dy:int):void"}});
    EXPECT_EQ(file("P.h"), guarded("P_H", "class P\r\n{\r\n\r\nP();\r\n~P();\r\nvoid move(int dx, int dy);\r\n\r\n};"));
    EXPECT_EQ(file("P.cpp"), "#include \"P.h\"\r\n\r\n"
                             "P::P()\r\n{\r\n}\r\n"
                             "P::~P()\r\n{\r\n}\r\n"
                             "void P::move(int dx, int dy)\r\n{\r\n}\r\n");
}

TEST_F(Generate, LaterClassOfTheSameNameWins)
{
    generate({{"Twin", "a:int", ""}, {"Twin", "b:int", ""}});
    EXPECT_EQ(file("Twin.h"), guarded("TWIN_H", "class Twin\r\n{\r\nint b;\r\n\r\n\r\n};"));
}

TEST_F(Generate, UnsafeNamesWriteNothingAndGenerationGoesOn)
{
    fs::create_directories(target / "sub");
    const std::vector<ClassSource> classes = {
        {"../Escape", "x:int", ""}, {"..", "", ""}, {".", "", ""}, {"", "", ""},
        {"sub/Inner", "", ""},      {"sub\\Inner", "", ""},        {"Fine", "", ""},
    };
    generate(classes);

    std::vector<std::string> written;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(scratch.path()))
        written.push_back(fs::relative(e.path(), scratch.path()).generic_string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"out", "out/Fine.cpp", "out/Fine.h", "out/sub"}));
    EXPECT_EQ(this->written, 2u) << "the count the message line shows";

    std::istringstream lines(err);
    std::string line;
    int errors = 0;
    while (std::getline(lines, line)) {
        EXPECT_EQ(line.rfind("Error: ", 0), 0u) << line;
        ++errors;
    }
    EXPECT_EQ(errors, 6);
    EXPECT_NE(err.find("\"../Escape\""), std::string::npos) << err;
}

TEST_F(Generate, AFileThatCannotBeWrittenIsReported)
{
    fs::create_directory(target / "Blocked.h"); // a folder where the header should go
    generate({{"Blocked", "", ""}, {"Next", "", ""}});
    EXPECT_NE(err.find("Error: could not write out/Blocked.h"), std::string::npos) << err;
    EXPECT_EQ(file("Blocked.cpp"), "#include \"Blocked.h\"\r\n\r\n");
    EXPECT_TRUE(fs::exists(target / "Next.h"));
    EXPECT_EQ(written, 3u);
    const std::optional<ShownMessage> shown = shown_message();
    ASSERT_TRUE(shown) << "a user without a console sees the problem too";
    EXPECT_EQ(shown->text, "Error: could not write out/Blocked.h");
}

TEST_F(Generate, AChosenFolderIsNeverEmptied)
{
    write_bytes(target / "keep.txt", "mine");
    const std::string out = generate({{"K", "", ""}});
    EXPECT_EQ(file("keep.txt"), "mine");
    EXPECT_EQ(out.find("Deleted: "), std::string::npos);
}

TEST_F(Generate, MarkedLinesGoUnderALabelWhereTheVisibilityChanges)
{
    generate({{"Node", "value:int\n+next:Node*\nprev:Node*\n-id:int", "-reset():void\n+Node()\n~size():int"}});
    EXPECT_EQ(file("Node.h"), guarded("NODE_H", "class Node\r\n{\r\n"
                                                "int value;\r\n"
                                                "public:\r\nNode* next;\r\nNode* prev;\r\n"
                                                "private:\r\nint id;\r\nvoid reset();\r\n"
                                                "public:\r\nNode();\r\nint size();\r\n"
                                                "\r\n};"));
    EXPECT_EQ(file("Node.cpp"), "#include \"Node.h\"\r\n\r\n"
                                "void Node::reset()\r\n{\r\n}\r\n"
                                "Node::Node()\r\n{\r\n}\r\n"
                                "int Node::size()\r\n{\r\n    return {};\r\n}\r\n");
}

TEST_F(Generate, ANameThatIsNotAnIdentifierIsWarnedAboutAndStillWritten)
{
    generate({{"Class(1)", "", ""}, {"My Class", "", ""}, {"Fine_2", "", ""}, {"int", "", ""}});
    EXPECT_EQ(err, "Warning: \"Class(1)\" is not a C++ identifier\n"
                   "Warning: \"My Class\" is not a C++ identifier\n"
                   "Warning: \"int\" is not a C++ identifier\n");
    for (const char* name : {"Class(1)", "My Class", "Fine_2", "int"}) {
        EXPECT_TRUE(fs::exists(target / (std::string(name) + ".h"))) << name;
        EXPECT_TRUE(fs::exists(target / (std::string(name) + ".cpp"))) << name;
    }
    EXPECT_EQ(file("Class(1).h").substr(0, 24), "#ifndef CLASS_281_29_H\r\n");
}
