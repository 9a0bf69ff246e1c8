// The command line: every way of calling the program, read without running it.

#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

// Takes the arguments by value because it changes its own copy, so a row can be parsed without
// altering the table.
CommandLine parse(std::vector<std::wstring> args)
{
    // The program's name goes in front, as in argv, so a row lists just what the user types after
    // it. Without this line the first argument of a row would stand in the name's place and be
    // passed over.
    args.insert(args.begin(), L"quillhaven");
    return parse_command_line(args);
}

} // namespace

// The rows fix the order rules: options may stand before or after the project, "--" ends the
// options, and a lone "-" is a path. Help keeps a project named before it, and a picture's ending
// is matched whatever its case, so OUT.PNG is accepted and handed on as typed.
TEST(CommandLineTest, ModesAndTheirArguments)
{
    const struct {
        std::vector<std::wstring> args;
        CommandMode mode;
        std::wstring project;
        // The picture is the argument right after --export, wherever the option stands. In {p.qhv,
        // --export, out.png} the option takes out.png, which leaves p.qhv as the project.
        std::wstring picture;
    } cases[] = {
        {{}, CommandMode::run, L"", L""},
        {{L"shapes.qhv"}, CommandMode::run, L"shapes.qhv", L""},
        // Only the first path counts; the others were always ignored.
        {{L"a.qhv", L"b.qhv"}, CommandMode::run, L"a.qhv", L""},
        {{L"--", L"-odd name.qhv"}, CommandMode::run, L"-odd name.qhv", L""},
        {{L"-"}, CommandMode::run, L"-", L""},
        {{L"Ünïcödé.qhv"}, CommandMode::run, L"Ünïcödé.qhv", L""},
        {{L"--help"}, CommandMode::help, L"", L""},
        {{L"-h"}, CommandMode::help, L"", L""},
        {{L"shapes.qhv", L"--help"}, CommandMode::help, L"shapes.qhv", L""},
        {{L"--version"}, CommandMode::version, L"", L""},
        {{L"--export", L"out.svg", L"p.qhv"}, CommandMode::export_picture, L"p.qhv", L"out.svg"},
        {{L"--export", L"OUT.PNG", L"p.qhv"}, CommandMode::export_picture, L"p.qhv", L"OUT.PNG"},
        {{L"p.qhv", L"--export", L"out.png"}, CommandMode::export_picture, L"p.qhv", L"out.png"},
        {{L"--export", L"out.puml", L"p.qhv"}, CommandMode::export_picture, L"p.qhv", L"out.puml"},
        {{L"--export", L"Out.MMD", L"design.puml"}, CommandMode::export_picture, L"design.puml", L"Out.MMD"},
        {{L"--quiet", L"p.qhv"}, CommandMode::run, L"p.qhv", L""},
        {{L"p.qhv", L"--quiet"}, CommandMode::run, L"p.qhv", L""},
    };
    for (const auto& c : cases) {
        const CommandLine got = parse(c.args);
        // The rows have no names, so a failing one shows the parser's own message, which tells why
        // a good line was refused.
        SCOPED_TRACE(got.error);
        EXPECT_EQ(got.mode, c.mode);
        EXPECT_EQ(got.project, c.project);
        EXPECT_EQ(got.picture, c.picture);
        EXPECT_EQ(got.error, "");
    }
}

// Option names are matched with their case, so --Help is unknown, and the message quotes the
// argument as typed. The ending of the picture must follow a name: ".svg" alone is refused just as
// "out.pdf" is.
TEST(CommandLineTest, UsageErrorsSayWhatIsWrong)
{
    const struct {
        std::vector<std::wstring> args;
        // The text is compared whole. With nothing after --export both files are reported missing;
        // with out.svg alone only the project is.
        const char* error;
    } cases[] = {
        {{L"--bogus"}, "unknown option \"--bogus\""},
        {{L"shapes.qhv", L"-x"}, "unknown option \"-x\""},
        {{L"--Help"}, "unknown option \"--Help\""},
        {{L"--export"}, "--export needs a picture file and a project file"},
        {{L"--export", L"out.svg"}, "--export needs a project file to draw"},
        {{L"--export", L"out.pdf", L"p.qhv"},
         "--export writes an .svg or a .png picture or a .puml or .mmd text, not \"out.pdf\""},
        {{L"--export", L".svg", L"p.qhv"},
         "--export writes an .svg or a .png picture or a .puml or .mmd text, not \".svg\""},
        {{L"--export", L"out.plantuml", L"p.qhv"},
         "--export writes an .svg or a .png picture or a .puml or .mmd text, not \"out.plantuml\""},
    };
    for (const auto& c : cases) {
        const CommandLine got = parse(c.args);
        // Only the mode and the message are checked; the table does not pin what project and
        // picture hold after an error.
        EXPECT_EQ(got.mode, CommandMode::usage_error);
        EXPECT_EQ(got.error, c.error);
    }
}

// Either source is enough, and neither cancels the other: --quiet with "0" in the environment is
// still quiet. Of the environment values tried here only "1" asks for quiet; "yes" does not.
TEST(CommandLineTest, QuietFromTheOptionOrTheEnvironment)
{
    const struct {
        std::vector<std::wstring> args;
        // The value is handed to quiet_wanted as an argument, so the rows need not change the
        // environment of the test process.
        const char* environment;
        bool quiet;
    } cases[] = {
        {{}, "", false},
        {{L"--quiet"}, "", true},
        {{L"p.qhv", L"--quiet"}, "", true},
        {{L"p.qhv"}, "1", true},
        {{}, "0", false},
        {{}, "yes", false},
        {{L"--quiet"}, "0", true},
        // After "--" it is a project's name.
        {{L"--", L"--quiet"}, "", false},
    };
    for (const auto& c : cases) {
        const CommandLine got = parse(c.args);
        EXPECT_EQ(quiet_wanted(got, c.environment), c.quiet) << c.environment;
    }
}

// After --generate the parser reads no more options of its own: --force lands in the list beside
// the file names, in the order typed.
TEST(CommandLineTest, GenerateTakesEverythingAfterItAsUtf8)
{
    const CommandLine got = parse({L"--generate", L"p.qhv", L"Ördner", L"--force"});
    EXPECT_EQ(got.mode, CommandMode::generate);
    // Ö is U+00D6, which UTF-8 writes as the two bytes C3 96. The outer parentheses keep the macro
    // from splitting the braced list at its commas.
    EXPECT_EQ(got.generate_args, (std::vector<std::string>{"p.qhv", "\xC3\x96rdner", "--force"}));
    EXPECT_EQ(parse({L"--generate"}).generate_args, std::vector<std::string>{});
}

TEST(CommandLineTest, HelpAndVersionTexts)
{
    const std::string usage = usage_text();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this line.
    EXPECT_EQ(usage.rfind("Usage: quillhaven [--quiet] [PROJECT.qhv|DIAGRAM.puml|DIAGRAM.mmd|DIAGRAM.md]\n", 0), 0u);
    for (const char* option : {"--export", "--generate", "--quiet", "QUILLHAVEN_QUIET", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(version_text(), std::string("quillhaven ") + QH_VERSION + "\n");
    // An empty version would still pass the comparison above, since both sides would be built from
    // the same macro.
    EXPECT_STRNE(QH_VERSION, "");
}
