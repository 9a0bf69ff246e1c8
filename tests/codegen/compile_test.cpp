#include "codegen/generate.h"

#include "codegen_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

// The generated sources of a small diagram are real C++: the compiler checks
// every header and every source.
TEST(GeneratedSources, CompileWithTheCompiler)
{
    if (std::system("g++ --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no g++ on this machine";
    ScratchDir scratch;
    const std::vector<ClassSource> diagram = {
        {"Shape", "x:int\ny:float", "area():float"},
        {"Circle", "radius:double\ncentre:std::pair<int, int>",
         "Circle()\n~Circle()\nscale(by:double):void\nmove(dx:int, dy:int):void\nname():std::string"},
        {"Registry", "items:std::vector<std::string>\ncount:unsigned long\n",
         "Registry(size:int)\nadd(key:const std::string&, value:std::map<int, int>):bool\nclear():void\n"},
        {"Empty", "", ""},
    };
    {
        CapturedStreams quiet;
        generate_files(diagram, L"DataCa/");
    }
    // The skeletons use the standard library without including it, as a user
    // would add the includes by hand.
    write_bytes("prelude.h", "#include <map>\n#include <string>\n#include <utility>\n#include <vector>\n");
    int files = 0;
    for (const ClassSource& cls : diagram) {
        for (const char* ext : {".h", ".cpp"}) {
            const fs::path file = fs::path("DataCa") / (cls.name + ext);
            ASSERT_TRUE(fs::exists(file)) << file;
            const std::string language = ext[1] == 'h' ? "c++-header" : "c++";
            const std::string command = "g++ -std=c++17 -fsyntax-only -include prelude.h -x " +
                                        language + " " + file.string() + " 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
            ++files;
        }
    }
    EXPECT_EQ(files, 8);
}
