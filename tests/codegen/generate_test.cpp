/*
 * Checks the generator's files byte for byte, together with its trace, its errors and its count of
 * written files. Most tests go through a fixture that generates into an existing folder out/,
 * which is not cleaned, and keeps the error text and count of the latest run. Other tests cover
 * the steps around the writing: which names are usable, which classes would share files, what a
 * caller's check sees before anything is written, and which existing files would be replaced.
 */
#include "codegen/generate.h"

#include "codegen/file_name.h"
#include "codegen/replaced_files.h"

#include "codegen_fixture.h"
#include "report/message_line.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Generates into a folder of the scratch directory other than the output
// folder, so that no cleaning takes part.
class Generate : public ::testing::Test {
protected:
    // Declared before target, whose initialiser reads its path. It also makes the relative folder
    // out/ resolve inside the scratch directory.
    ScratchDir scratch;
    fs::path target = scratch.path() / "out";

    void SetUp() override { fs::create_directory(target); }

    // Runs one generation and returns its standard output. The errors and the count go into the
    // members, which the next call overwrites, so a test has to check them in between.
    std::string generate(const std::vector<ClassSource>& classes)
    {
        ConsoleCapture streams;
        written = generate_files(classes, L"out/");
        err = streams.err();
        return streams.out();
    }
    // Names are UTF-8 bytes, so u8path does the conversion to the platform's own path form.
    std::string file(const std::string& name) { return read_bytes(target / fs::u8path(name)); }

    std::string err;
    // Counts files, not classes: a class written completely adds 2.
    std::size_t written = 0;
};

} // namespace

// What each diagram gives: the header (inside its include guard) and, where
// given, the source of the class whose files are named `file`.
TEST_F(Generate, EachDiagramGivesItsHeaderAndSource)
{
    // The literal is split after \x9f because a hex escape takes in as many hex digits as follow,
    // and the e of the name would become part of it.
    const std::string utf8_name = "Gr\xc3\xb6\xc3\x9f" "e\xe5\x9b\xbe"; // "Größe图"
    const struct {
        const char* what;
        std::vector<ClassSource> classes;
        std::string file;
        // The guard is the name in upper case plus _H, with each byte of a non-ASCII letter
        // written as an underscore and its hex value: the two bytes of ö give _C3_B6.
        std::string guard;
        // The text between the braces is the attribute lines, the method lines and an empty end,
        // each followed by a line break, so two empty texts still leave three empty lines. A
        // visibility label appears only on a change: in Node, id opens private and reset, the
        // first method, stays under it, while a line marked ~ stays under public.
        std::string header;
        std::optional<std::string> source; // none where only the header matters
        std::size_t written;
    } cases[] = {
        {"the worked example: a header and a source that compile together",
         {{"Shape", "x:int\ny:float", "area():float"}},
         "Shape", "SHAPE_H",
         "class Shape\r\n{\r\nint x;\r\nfloat y;\r\nfloat area();\r\n\r\n};",
         "#include \"Shape.h\"\r\n\r\nfloat Shape::area()\r\n{\r\n    return {};\r\n}\r\n", 2},
        {"empty texts give three empty lines and an include only",
         {{"Empty", "", ""}},
         "Empty", "EMPTY_H",
         "class Empty\r\n{\r\n\r\n\r\n\r\n};",
         "#include \"Empty.h\"\r\n\r\n", 2},
        {"texts ending in a line break give an empty line and no definition",
         {{"A", "x:int\n", "f():void\n"}},
         "A", "A_H",
         "class A\r\n{\r\nint x;\r\n\r\nvoid f();\r\n\r\n\r\n};",
         "#include \"A.h\"\r\n\r\nvoid A::f()\r\n{\r\n}\r\n", 2},
        {"a UTF-8 name gives the same bytes in the file name and the header",
         {{utf8_name, "v:int", ""}},
         utf8_name, "GR_C3_B6_C3_9FE_E5_9B_BE_H",
         "class " + utf8_name + "\r\n{\r\nint v;\r\n\r\n\r\n};",
         "#include \"" + utf8_name + ".h\"\r\n\r\n", 2},
        {"spaces around the colon are kept",
         {{"S", " x : int", "area() :float"}},
         "S", "S_H",
         "class S\r\n{\r\n int  x ;\r\nfloat area() ;\r\n\r\n};",
         "#include \"S.h\"\r\n\r\nfloat S::area() \r\n{\r\n    return {};\r\n}\r\n", 2},
        {"constructor, destructor and parameters",
         {{"P", "", "P()\n~P()\nmove(dx:int, dy:int):void"}},
         "P", "P_H",
         "class P\r\n{\r\n\r\nP();\r\n~P();\r\nvoid move(int dx, int dy);\r\n\r\n};",
         "#include \"P.h\"\r\n\r\n"
         "P::P()\r\n{\r\n}\r\n"
         "P::~P()\r\n{\r\n}\r\n"
         "void P::move(int dx, int dy)\r\n{\r\n}\r\n", 2},
        {"marked lines go under a label where the visibility changes",
         {{"Node", "value:int\n+next:Node*\nprev:Node*\n-id:int", "-reset():void\n+Node()\n~size():int"}},
         "Node", "NODE_H",
         "class Node\r\n{\r\n"
         "int value;\r\n"
         "public:\r\nNode* next;\r\nNode* prev;\r\n"
         "private:\r\nint id;\r\nvoid reset();\r\n"
         "public:\r\nNode();\r\nint size();\r\n"
         "\r\n};",
         "#include \"Node.h\"\r\n\r\n"
         "void Node::reset()\r\n{\r\n}\r\n"
         "Node::Node()\r\n{\r\n}\r\n"
         "int Node::size()\r\n{\r\n    return {};\r\n}\r\n", 2},
    };
    // The cases share one folder, which works because their class names differ.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        generate(c.classes);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(err, "");
        EXPECT_TRUE(fs::exists(target / fs::u8path(c.file + ".h")));
        EXPECT_EQ(file(c.file + ".h"), guarded(c.guard, c.header));
        // A case without an expected source skips just the content check; the header is still
        // compared.
        if (c.source) {
            EXPECT_EQ(file(c.file + ".cpp"), *c.source);
        }
    }
}

TEST_F(Generate, TracesEachClassAndEachLine)
{
    const std::string out = generate({{"Shape", "x:int\ny:float", "area():float"}, {"B", "", ""}});
    // A member line traces its type, then type and name, then the finished declaration. The method
    // is traced once although it goes into both files, and a class without members gives just its
    // two name lines. The cleaning line appears for a chosen folder too.
    EXPECT_EQ(out, "clean_data\n"
                   "n:Shape\nvalueN:Shape\n"
                   "x:int\n\nnot find (n)\nint\nint x\nint x;\n"
                   "float\nfloat y\nfloat y;\n"
                   "float\nfloat area()\nfloat area();\n"
                   "n:B\nvalueN:B\n");
}

TEST_F(Generate, CarriageReturnsNeverReachAFile)
{
    // Text editing stores a CR after each line break.
    generate({{"C", "x:int\n\ry:fl\roat\r", "\rf():void\n\rg():int"}});
    const std::string header = file("C.h");
    const std::string source = file("C.cpp");
    for (const std::string* bytes : {&header, &source}) {
        std::string without_crlf = *bytes;
        // Takes out the proper CR LF pairs, after which a CR that remains can only be a stray one
        // from the input.
        for (std::size_t at; (at = without_crlf.find("\r\n")) != std::string::npos;) without_crlf.erase(at, 2);
        EXPECT_EQ(without_crlf.find('\r'), std::string::npos) << *bytes;
    }
    // A CR inside a word is dropped and the word closes up, so fl and oat give float again.
    EXPECT_EQ(header, guarded("C_H", "class C\r\n{\r\nint x;\r\nfloat y;\r\nvoid f();\r\nint g();\r\n\r\n};"));
}

TEST_F(Generate, UnsafeNamesWriteNothingAndGenerationGoesOn)
{
    // The subfolder exists so that sub/Inner could really be written if the name were let through;
    // a missing folder would hide the mistake.
    fs::create_directories(target / "sub");
    const std::vector<ClassSource> classes = {
        {"../Escape", "x:int", ""}, {"..", "", ""}, {".", "", ""}, {"", "", ""},
        {"sub/Inner", "", ""},      {"sub\\Inner", "", ""},        {"Fine", "", ""},
        {"Point:2", "", ""},        {"CON", "", ""},               {"lpt1.h", "", ""},
    };
    generate(classes);

    // Hides the fixture's count of the same name, which is therefore read through this-> below.
    std::vector<std::string> written;
    // The scan starts above the output folder, so that a file from ../Escape would be seen.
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
    // Ten classes are given and only Fine has a usable name, so nine are refused with one line
    // each.
    EXPECT_EQ(errors, 9);
    EXPECT_NE(err.find("\"../Escape\""), std::string::npos) << err;
}

// Names Windows cannot store are refused everywhere, so that one project
// generates the same files on every platform.
TEST(UsableFileName, RefusesStreamsAndDevicesInAnyCaseWithAnyExtension)
{
    // A device name is recognised by the part before the first dot, ignoring case and trailing
    // spaces: nul.tar.gz and "AUX .x" are both refused. A colon is refused wherever it stands.
    for (const char* name : {"a:b", "Shape:", ":", "CON", "con", "Prn", "aux", "NUL", "COM1", "com9", "LPT1",
                             "lPt9", "CON.h", "nul.tar.gz", "AUX .x", "COM5 ", "LPT3."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(usable_file_name(name));
    }
    // Names that merely contain or resemble a device name stay usable. COM and LPT are reserved
    // here with one digit from 1 to 9, so COM0 and COM10 pass.
    for (const char* name : {"CONSOLE", "Connection", "NULL", "AUXILIARY", "COM", "COM0", "COM10", "LPT",
                             "LPT0", "LPT12", "xCON", "MyCON.h", "Shape", "Form.h", "_AUX", "NUL_"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(usable_file_name(name));
    }
}

TEST_F(Generate, AFileThatCannotBeWrittenIsReported)
{
    fs::create_directory(target / "Blocked.h"); // a folder where the header should go
    generate({{"Blocked", "", ""}, {"Next", "", ""}});
    EXPECT_NE(err.find("Error: could not write out/Blocked.h"), std::string::npos) << err;
    // The two files of a class are written independently, so the source appears even though its
    // header failed.
    EXPECT_EQ(file("Blocked.cpp"), "#include \"Blocked.h\"\r\n\r\n");
    EXPECT_TRUE(fs::exists(target / "Next.h"));
    // Blocked.cpp, Next.h and Next.cpp.
    EXPECT_EQ(written, 3u);
    const std::optional<ShownMessage> shown = shown_message();
    ASSERT_TRUE(shown) << "a user without a console sees the problem too";
    EXPECT_EQ(shown->text, "Error: could not write out/Blocked.h");
}

// A copied class left with its name, or a name that differs only in case,
// would write the same files (one file on Windows, one include guard
// everywhere): the last such class keeps them, and each earlier one is
// refused aloud instead of being overwritten unseen.
TEST_F(Generate, ClassesThatWouldShareFilesLeaveThemToTheLast)
{
    // The three shapes differ at most in case, so they form one group and the last, shape, wins.
    // Other shows that unrelated classes are unaffected.
    const std::vector<ClassSource> classes = {
        {"Shape", "x:int", ""}, {"Shape", "y:int", ""}, {"shape", "z:int", ""}, {"Other", "", ""}};
    generate(classes);
    // Both refused classes name the final winner, not the next one in the list. The note about
    // case appears because the spellings differ; the Twin pair below gets the message without it.
    EXPECT_EQ(err, "Error: the class \"Shape\" is not generated: the class \"shape\" after it writes the same "
                   "files (file names that differ only in case are one file on Windows)\n"
                   "Error: the class \"Shape\" is not generated: the class \"shape\" after it writes the same "
                   "files (file names that differ only in case are one file on Windows)\n");
    EXPECT_EQ(file("shape.h"), guarded("SHAPE_H", "class shape\r\n{\r\nint z;\r\n\r\n\r\n};"));
    EXPECT_FALSE(fs::exists(target / "Shape.h"));
    EXPECT_EQ(written, 4u) << "the count the message line shows";
    // The list of names has to follow the same rule as the writing, so the refused classes are
    // missing from it as well.
    EXPECT_EQ(generated_file_names(classes),
              (std::vector<std::wstring>{L"shape.h", L"shape.cpp", L"Other.h", L"Other.cpp"}));

    generate({{"Twin", "a:int", ""}, {"Twin", "b:int", ""}});
    EXPECT_EQ(err, "Error: the class \"Twin\" is not generated: the class \"Twin\" after it writes the same "
                   "files\n");
    EXPECT_EQ(file("Twin.h"), guarded("TWIN_H", "class Twin\r\n{\r\nint b;\r\n\r\n\r\n};"));
    EXPECT_EQ(written, 2u);
}

// A disk that fills up part way (here: a file size limit) leaves no cut file
// behind to pass for a generated one.
TEST_F(Generate, AFileCutPartWayIsNotLeftBehind)
{
    std::string attributes;
    // Twenty members make the header far longer than the limit: a line such as int member0; takes
    // 14 bytes with its line break, so the members alone need 280.
    for (int i = 0; i < 20; ++i) attributes += "member" + std::to_string(i) + ":int\n";
    {
        // The limit lasts for this block, so that the checks after it run without it.
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.set());
        generate({{"Big", attributes, ""}});
    }

    EXPECT_EQ(err, "Error: could not write out/Big.h\n");
    EXPECT_FALSE(fs::exists(target / "Big.h"));
    // The source has no methods to define and takes 20 bytes, which fits under the limit, so one
    // file is still written.
    EXPECT_EQ(file("Big.cpp"), "#include \"Big.h\"\r\n\r\n");
    EXPECT_EQ(written, 1u);
    // A file of the user's there (in a chosen folder, replaced when asked to)
    // stays whole when its replacement is cut, and nothing else is left.
    write_bytes(target / "Big.h", "mine");
    {
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.set());
        generate({{"Big", attributes, ""}});
    }
    EXPECT_EQ(err, "Error: could not write out/Big.h\n");
    EXPECT_EQ(file("Big.h"), "mine");
    // Counts the folder's entries. A temporary file left from the failed replacement would be a
    // third.
    const auto entries = std::distance(fs::directory_iterator(target), fs::directory_iterator());
    EXPECT_EQ(entries, 2) << "Big.h and Big.cpp, no temporary file";
}

TEST_F(Generate, AChosenFolderIsNeverEmptied)
{
    write_bytes(target / "keep.txt", "mine");
    // The folder is not data_folder(), so generation must add its files without deleting what is
    // there.
    const std::string out = generate({{"K", "", ""}});
    EXPECT_EQ(file("keep.txt"), "mine");
    EXPECT_EQ(out.find("Deleted: "), std::string::npos);
}

TEST_F(Generate, ANameThatIsNotAnIdentifierIsWarnedAboutAndStillWritten)
{
    // int is spelled like an identifier but is a keyword, so it gets the warning too. Unlike an
    // unusable file name, such a name does not stop the files.
    generate({{"Class(1)", "", ""}, {"My Class", "", ""}, {"Fine_2", "", ""}, {"int", "", ""}});
    EXPECT_EQ(err, "Warning: \"Class(1)\" is not a C++ identifier\n"
                   "Warning: \"My Class\" is not a C++ identifier\n"
                   "Warning: \"int\" is not a C++ identifier\n");
    for (const char* name : {"Class(1)", "My Class", "Fine_2", "int"}) {
        EXPECT_TRUE(fs::exists(target / (std::string(name) + ".h"))) << name;
        EXPECT_TRUE(fs::exists(target / (std::string(name) + ".cpp"))) << name;
    }
    // The first 24 characters are the whole guard line. The brackets become _28 and _29, their hex
    // codes, while the digit between them stays: CLASS_281_29_H.
    EXPECT_EQ(file("Class(1).h").substr(0, 24), "#ifndef CLASS_281_29_H\r\n");
}

TEST_F(Generate, ACheckSeesEveryFileBeforeAnyIsWrittenAndMayRefuseThem)
{
    std::vector<GeneratedFile> seen;
    // Starts as true so that the false checked below must come from the call. It hides the
    // fixture's count, as this overload returns whether the files were accepted.
    bool written = true;
    {
        ConsoleCapture streams;
        // The callback receives the complete list of paths and bytes, and its return value decides
        // whether writing starts. The list is copied to outlive the call.
        written = generate_files({{"A", "x:int", ""}, {"con", "", ""}, {"B", "", "f()"}}, L"out/",
                                 [&](const std::vector<GeneratedFile>& files) {
                                     seen = files;
                                     return false;
                                 });
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(fs::is_empty(target));
    // con is refused before the check is asked, so two files each remain for A and B, header
    // first.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].path, L"out/A.h");
    EXPECT_EQ(seen[1].path, L"out/A.cpp");
    EXPECT_EQ(seen[2].path, L"out/B.h");
    EXPECT_EQ(seen[3].path, L"out/B.cpp");

    ConsoleCapture streams;
    // The same classes with a consenting check: the bytes shown to the first check must be the
    // ones that reach the disk now.
    EXPECT_TRUE(generate_files({{"A", "x:int", ""}, {"con", "", ""}, {"B", "", "f()"}}, L"out/",
                               [](const std::vector<GeneratedFile>&) { return true; }));
    // The paths in the list are relative to the working directory, so they are joined to the
    // scratch folder and not to target.
    for (const GeneratedFile& f : seen) EXPECT_EQ(read_bytes(scratch.path() / fs::path(f.path)), f.bytes);
}

// Only a regular file there already with other bytes is the user's work that
// writing would replace.
TEST_F(Generate, ReplacedFilesAreTheExistingOnesWithOtherBytes)
{
    write_bytes(target / "Same.h", "class Same");
    write_bytes(target / "Other.cpp", "mine");
    // This file and Shorter.h share a beginning with the generated bytes, so a comparison that
    // stopped at the shorter length would take them for equal.
    write_bytes(target / "Longer.h", "class Same and more");
    write_bytes(target / "Shorter.h", "class");
    write_bytes(target / "Twice.h", "last");
    fs::create_directory(target / "Folder.h");
    write_bytes(scratch.path() / "elsewhere.cpp", "mine too");
    // Writing to this path would concern the linked file, so the link is followed and counts as
    // existing work.
    fs::create_symlink(scratch.path() / "elsewhere.cpp", target / "Linked.cpp");
    // Hides the fixture's reader of the same name and builds an entry as the generator would list
    // it, with a wide path under out/.
    const auto file = [](const char* name, const char* bytes) {
        return GeneratedFile{L"out/" + fs::path(name).wstring(), bytes};
    };

    const struct {
        const char* what;
        std::vector<GeneratedFile> files;
        // Counts paths, not entries: a path listed twice is compared once, with its last bytes,
        // since those are what would remain. Twice.h holds "last", so first then last replaces
        // nothing.
        std::size_t replaced;
    } cases[] = {
        {"nothing there", {file("New.h", "x"), file("New.cpp", "y")}, 0},
        {"identical", {file("Same.h", "class Same")}, 0},
        {"other bytes", {file("Other.cpp", "generated")}, 1},
        {"same start, longer or shorter", {file("Longer.h", "class Same"), file("Shorter.h", "class Same")}, 2},
        {"a folder in the way is not replaced", {file("Folder.h", "x")}, 0},
        {"a link to a file with other bytes", {file("Linked.cpp", "generated")}, 1},
        {"written twice, the last bytes count", {file("Twice.h", "first"), file("Twice.h", "last")}, 0},
        {"written twice, differing last", {file("Twice.h", "last"), file("Twice.h", "other")}, 1},
        {"all together",
         {file("New.h", "x"), file("Same.h", "class Same"), file("Other.cpp", "generated"),
          file("Linked.cpp", "generated")}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(count_replaced_files(c.files), c.replaced);
    }
}
