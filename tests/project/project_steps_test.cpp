// The frame loop's save, new and open steps, with a fake dialog program on PATH.

#include "project_fixture.h"

#include "app/project_steps.h"
#include "project/pack.h"
#include "project/project_format.h"
#include "report/message_line.h"
#include "state/shared_state.h"

#include <cstdlib>
#include <fstream>
#include <future>
#include <memory>

namespace {

// Answers with FAKE_ANSWER and exits with FAKE_STATUS; leaves a mark when run.
const char* fake_zenity = R"(#!/bin/sh
: > "$FAKE_MARK"
[ "${FAKE_STATUS:-0}" = 0 ] && printf '%s\n' "$FAKE_ANSWER"
exit "${FAKE_STATUS:-0}"
)";

// Runs the steps against a shell script that stands in for the dialog program. Tests steer it
// through environment variables, set a request flag, call a step, then look at the files, the
// console text, the flags and whether the script left its mark.
class ProjectStepsTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        // The base fixture clears the mode flags but not these, and a request left by an earlier
        // test would start a step unasked.
        ui_flags.reset();
        std::filesystem::create_directories(dir / "bin");
        // The stream is a temporary, so the script is written out and closed by the end of this
        // statement, before anything can run it.
        std::ofstream(dir / "bin" / "zenity") << fake_zenity;
        // Without the execute permission the script could not be started as a program.
        std::filesystem::permissions(dir / "bin" / "zenity", std::filesystem::perms::owner_all);
        mark = dir / "dialog-ran";
        // The value is copied because the pointer from getenv may no longer be valid once setenv
        // changes PATH.
        old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        // PATH holds this folder alone, so a dialog program installed on the machine cannot be
        // found by mistake. The script names its shell by full path and uses only commands built
        // into it.
        setenv("PATH", (dir / "bin").c_str(), 1);
        setenv("FAKE_MARK", mark.c_str(), 1);
        setenv("FAKE_STATUS", "0", 1);
        canvas = new NodeView;
        doc = std::make_unique<DocumentSession>(dir / "state");
    }

    void TearDown() override
    {
        // The session goes before the canvas, and the base class comes last because it removes the
        // folder that holds the session's state and the script.
        doc.reset();
        delete canvas;
        // The environment belongs to the whole process, so PATH must be put back for the tests
        // that follow.
        setenv("PATH", old_path.c_str(), 1);
        ProjectTest::TearDown();
    }

    // The script inherits this variable and prints it as the chosen path. It is printed only while
    // FAKE_STATUS is 0.
    void answer(const std::filesystem::path& p) { setenv("FAKE_ANSWER", p.c_str(), 1); }

    // A link drag from the first class is under way, as when the button is released
    // over a panel button; a name edit of that class and a header drag run too.
    void start_edit_and_drags()
    {
        // Needs at least one class in the list, and a second one to give the link a target.
        // Pointers and keys are set straight on the canvas, without mouse events, to imitate work
        // cut short by a step.
        canvas->linking = true;
        canvas->link_target_set = true;
        canvas->pending_link = {class_list, 'R', class_list->next, 'L'};
        canvas->cursor = class_list;
        canvas->dragging = true;
        store_name(canvas->drag_key, class_list->PrimaryKey);
        canvas->name_editing = true;
        store_name(canvas->name_edit_key, class_list->PrimaryKey);
        mode_flags.set(Mode::skip_enter);
        input_buffer = name_of(class_list->UserName);
    }

    // The pointers matter most here: the records they named are freed by New and Open, so one left
    // behind would dangle in the next frame.
    void expect_edit_and_drags_ended()
    {
        EXPECT_FALSE(canvas->linking);
        EXPECT_FALSE(canvas->link_target_set);
        EXPECT_EQ(canvas->pending_link.from, nullptr);
        EXPECT_EQ(canvas->pending_link.to, nullptr);
        EXPECT_EQ(canvas->cursor, nullptr);
        EXPECT_FALSE(canvas->dragging);
        EXPECT_FALSE(canvas->name_editing);
        EXPECT_FALSE(mode_flags.test(Mode::skip_enter));
    }

    NodeView* canvas = nullptr;
    std::unique_ptr<DocumentSession> doc;
    FileDialog dialog;
    std::filesystem::path mark;
    std::string old_path;
};

TEST_F(ProjectStepsTest, NewFreesTheDiagramAndCountsItsLinks)
{
    // The links run both ways, so freeing the classes must cope with a cycle and with links that
    // point at a class from either end.
    ClassRecord* a = add_class("Class", "A");
    ClassRecord* b = add_class("Class(1)", "B");
    add_link(a, 'R', b, 'L');
    add_link(b, 'D', a, 'L');
    start_edit_and_drags();
    {
        ConsoleCapture capture;
        // The first call is made with no request flag set and must print nothing, so the text
        // checked below comes from the second call alone.
        new_step(*canvas, *doc);
        EXPECT_EQ(capture.out(), "") << "no request, nothing done";
    }
    ui_flags.set(Ui::new_request);
    ConsoleCapture capture;
    new_step(*canvas, *doc);
    // The name_user lines carry the keys, last class first, and not the names A and B. The closing
    // 2 matches the two links.
    EXPECT_EQ(capture.out(), "ative attributeEdite out rest\n"
                             "step1\nstep2\nname_user:Class(1)\nname_user:Class\nstep3\n0\n2\n");
    EXPECT_EQ(class_list, nullptr);
    EXPECT_EQ(link_list, nullptr);
    EXPECT_FALSE(ui_flags.test(Ui::new_request));
    expect_edit_and_drags_ended();
}

TEST_F(ProjectStepsTest, SaveWritesWhereTheDialogAnswers)
{
    add_class("Class", "Class", "", "", 300.f, 200.f);
    const auto file = dir / "saved here.qhv";
    answer(file);
    ui_flags.set(Ui::save_request);
    ConsoleCapture capture;
    save_step(dialog, *doc);
    // rfind with position 0 tests how the output begins: the chosen path, then the trace, whose
    // first byte is the unmasked C of "Class".
    EXPECT_EQ(capture.out().rfind(file.string() + "\nShare_value::Data_MCTS[0]:C\n", 0), 0u) << capture.out();
    // The entry takes 46 bytes (10 for key and name, 12 for separators, 24 for numbers), and the
    // marker adds 3.
    EXPECT_EQ(read_file(file).size(), 49u);
    EXPECT_FALSE(ui_flags.test(Ui::save_request));
}

TEST_F(ProjectStepsTest, CancelledSavePrintsTheMarkerAndKeepsThePackedBytes)
{
    add_class("Class", "Class");
    // Status 1 makes the script print no path, as when the user presses Cancel.
    setenv("FAKE_STATUS", "1", 1);
    ui_flags.set(Ui::save_request);
    ConsoleCapture capture;
    save_step(dialog, *doc);
    EXPECT_EQ(capture.out(), "X$%\nempty\n");
    EXPECT_EQ(Share_value::Data_MCTS.size(), 49u) << "the project is packed before the dialog";
    EXPECT_FALSE(ui_flags.test(Ui::save_request));
}

// The separator inside a name would be read back as the end of the field. The step therefore has
// to refuse before it asks for a path, and the absent mark proves that it did.
TEST_F(ProjectStepsTest, DiagramTheFormatCannotHoldIsNotSaved)
{
    add_class("Class", "Bad\\_$Name");
    ui_flags.set(Ui::save_request);
    ConsoleCapture capture;
    save_step(dialog, *doc);
    EXPECT_EQ(capture.err(), "Cannot save the project: the name of class \"Bad\\_$Name\" holds \"\\_$\", "
                             "which a project file cannot store\n");
    EXPECT_FALSE(std::filesystem::exists(mark)) << "no dialog for a project that cannot be saved";
    EXPECT_FALSE(ui_flags.test(Ui::save_request));
}

// An imported diagram may hold names longer than a project file keeps: the
// save goes ahead, and says which name the file holds cut.
TEST_F(ProjectStepsTest, SavingANameLongerThanTheFileKeepsSaysSo)
{
    const std::string long_name = "AVeryLongClassNameThatGoesOnAndOn_One"; // 37 bytes
    add_class("Class", long_name);
    // Two names are too long, at 37 and 41 bytes, and one is short. The notice must quote the
    // first, cut to 32 bytes, and count the other as "1 more".
    add_class("Class(1)", long_name + "_Two");
    add_class("Class(2)", "Short");
    const auto file = dir / "long.qhv";
    answer(file);
    ui_flags.set(Ui::save_request);
    ConsoleCapture capture;
    save_step(dialog, *doc);
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string notice = "Saved long.qhv, but a project file keeps only the first 32 bytes of a class name: "
                               "\"" + long_name + "\" is kept as \"" + long_name.substr(0, 32) +
                               "\" (and 1 more); shorten the names to keep them whole";
    EXPECT_NE(capture.err().find(notice), std::string::npos) << capture.err();
    const std::optional<ShownMessage> shown = shown_message();
    ASSERT_TRUE(shown);
    // The file is written and yet the message is a problem, since the saved copy differs from what
    // is on screen.
    EXPECT_EQ(shown->kind, MessageKind::problem);
    EXPECT_EQ(shown->text, notice);
}

TEST_F(ProjectStepsTest, CommandLinePathOpensWithoutADialog)
{
    add_class("Saved", "Saved");
    const auto file = dir / "argument.qhv";
    // The file is made straight from the packing and masking functions, so this test does not
    // depend on the save step.
    write_file(file, masked(pack_project(class_list, link_list)));
    free_diagram();
    add_link(add_class("Class", "A"), 'R', add_class("Class(1)", "B"), 'L');
    start_edit_and_drags();

    ui_flags.set(Ui::open_request);
    // This second flag makes the step take the path it is given; with open_request alone, as in
    // the tests below, it asks the dialog.
    ui_flags.set(Ui::open_from_argument);
    ConsoleCapture capture;
    open_step(*loader, *canvas, dialog, wide(file), *doc, {1200, 820});
    EXPECT_FALSE(std::filesystem::exists(mark));
    EXPECT_EQ(capture.err(), "");
    ASSERT_NE(class_list, nullptr);
    EXPECT_EQ(name_of(class_list->PrimaryKey), "Saved");
    // The old diagram had a link and the file has none, so an empty list shows that the old links
    // went with their classes.
    EXPECT_EQ(link_list, nullptr);
    EXPECT_FALSE(ui_flags.test(Ui::open_request));
    EXPECT_FALSE(ui_flags.test(Ui::open_from_argument));
    expect_edit_and_drags_ended();
}

// The project named on the command line is read on a thread of its own while
// the window is made; it opens in the first frame as if read there: the same
// traces, problems and diagram, for a whole file and for each way a file fails.
TEST_F(ProjectStepsTest, ProjectReadAheadOpensAsOneReadInTheFirstFrame)
{
    add_link(add_class("Class", "A", "x:int"), 'R', add_class("Class(1)", "B", "", "f():void"), 'L');
    const Bytes whole = masked(pack_project(class_list, link_list));
    free_diagram();
    const auto good = dir / "good.qhv", cut = dir / "cut.qhv", folder = dir / "folder.qhv",
               missing = dir / "missing.qhv";
    write_file(good, whole);
    // Half of the file is 62 of its 124 bytes, which ends inside the second class entry.
    write_file(cut, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)));
    std::filesystem::create_directories(folder);

    for (const auto& file : {good, cut, folder, missing}) {
        std::string out[2], err[2], message[2];
        DiagramValue diagram[2];
        // Index 0 holds the run that reads in the step and index 1 the run that reads ahead. Each
        // starts from the same one-class diagram, a new session and an empty message line, so that
        // any difference comes from the reading.
        for (int ahead = 0; ahead < 2; ++ahead) {
            free_diagram();
            add_class("Class", "Current");
            doc = std::make_unique<DocumentSession>(dir / "state");
            reset_message_line();
            std::future<ProjectFileRead> read;
            if (ahead) read = start_reading_project(wide(file));
            ui_flags.set(Ui::open_request);
            ui_flags.set(Ui::open_from_argument);
            ConsoleCapture capture;
            // In the first run the future is empty and the step must read the file itself. In the
            // second it holds the result, and taking that result leaves it invalid.
            open_step(*loader, *canvas, dialog, wide(file), *doc, {1200, 820}, &read);
            EXPECT_FALSE(read.valid()) << "the read is taken once";
            out[ahead] = capture.out();
            err[ahead] = capture.err();
            diagram[ahead] = diagram_value();
            const std::optional<ShownMessage> shown = shown_message();
            message[ahead] = shown ? shown->text : "";
        }
        SCOPED_TRACE(file.filename().string());
        // Guards the comparisons that follow: two silent runs would match without showing
        // anything.
        EXPECT_NE(out[0] + err[0], "");
        EXPECT_EQ(out[1], out[0]);
        EXPECT_EQ(err[1], err[0]);
        EXPECT_NE(message[0], "");
        EXPECT_EQ(message[1], message[0]);
        EXPECT_EQ(diagram[1], diagram[0]);
        EXPECT_EQ(err[0].empty(), file == good);
        // The good file brings two classes; after each failure the one class named Current
        // remains.
        EXPECT_EQ(diagram[0].classes.size(), file == good ? 2u : 1u);
    }
}

// A text diagram is laid out in the first frame: nothing reads it beforehand.
TEST_F(ProjectStepsTest, NoReadAheadOfATextDiagram)
{
    EXPECT_FALSE(start_reading_project(wide(dir / "design.puml")).valid());
    EXPECT_FALSE(start_reading_project(L"").valid());
}

TEST_F(ProjectStepsTest, OpenLoadsWhatTheDialogAnswersAndCancelKeepsTheDiagram)
{
    add_class("Saved", "Saved");
    const auto file = dir / "chosen.qhv";
    write_file(file, masked(pack_project(class_list, link_list)));
    free_diagram();
    add_class("Class", "Current");

    // The cancelled request comes first, while the old diagram is there to be lost. The mark shows
    // that the dialog did run and that the step did not simply skip the request.
    setenv("FAKE_STATUS", "1", 1);
    ui_flags.set(Ui::open_request);
    {
        ConsoleCapture capture;
        open_step(*loader, *canvas, dialog, L"", *doc, {1200, 820});
        EXPECT_EQ(capture.out(), "empty\n");
    }
    EXPECT_TRUE(std::filesystem::exists(mark));
    EXPECT_EQ(name_of(class_list->UserName), "Current");
    EXPECT_FALSE(ui_flags.test(Ui::open_request));

    setenv("FAKE_STATUS", "0", 1);
    answer(file);
    ui_flags.set(Ui::open_request);
    ConsoleCapture capture;
    open_step(*loader, *canvas, dialog, L"", *doc, {1200, 820});
    ASSERT_NE(class_list, nullptr);
    EXPECT_EQ(name_of(class_list->UserName), "Saved");
    EXPECT_EQ(class_list->next, nullptr);
}

TEST_F(ProjectStepsTest, CtrlSSavesToTheProjectsOwnFileAndAsksOnlyTheFirstTime)
{
    add_class("Class", "Class");
    const auto first = dir / "first.qhv";
    answer(first);
    ui_flags.set(Ui::quick_save_request);
    {
        ConsoleCapture quiet;
        save_step(dialog, *doc);
    }
    EXPECT_TRUE(std::filesystem::exists(mark)) << "an untitled project asks where";
    EXPECT_EQ(read_file(first).size(), 49u);
    // Saving must also tell the history that the diagram now matches its file, which the next part
    // relies on.
    EXPECT_FALSE(doc->history.modified());
    EXPECT_FALSE(ui_flags.test(Ui::quick_save_request));

    // The mark is deleted so that finding it again can only mean another dialog.
    std::filesystem::remove(mark);
    class_list->px = 5.f;
    // The position is changed behind the history's back, so commit is needed before it can see the
    // change.
    doc->history.commit();
    EXPECT_TRUE(doc->history.modified());
    ui_flags.set(Ui::quick_save_request);
    {
        ConsoleCapture capture;
        save_step(dialog, *doc);
        EXPECT_EQ(capture.out().rfind(first.string() + "\nShare_value::Data_MCTS[0]:C\n", 0), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(mark)) << "no dialog once the project has its file";
    EXPECT_EQ(read_file(first), masked(pack_project(class_list, link_list)));
    EXPECT_FALSE(doc->history.modified());

    // "Save" keeps its dialog: save as.
    const auto second = dir / "second.qhv";
    answer(second);
    ui_flags.set(Ui::save_request);
    {
        ConsoleCapture quiet;
        save_step(dialog, *doc);
    }
    EXPECT_TRUE(std::filesystem::exists(mark));
    // After saving under a second name, that file becomes the project's own and later quick saves
    // would go there.
    EXPECT_EQ(doc->history.path(), wide(second));
}

// Another program (a second window on the same project, a checkout) wrote the
// file since this one opened it: Ctrl+S asks before writing over that work,
// and a "No" keeps the file and the unsaved diagram.
TEST_F(ProjectStepsTest, CtrlSAsksBeforeReplacingAFileChangedSinceItWasOpened)
{
    add_class("Mine", "Mine");
    const auto file = dir / "shared.qhv";
    write_file(file, masked(pack_project(class_list, link_list)));
    answer(file);
    ui_flags.set(Ui::open_request);
    {
        ConsoleCapture quiet;
        // Opening through the step is what ties the session to this file; writing the file alone
        // would leave the project untitled.
        open_step(*loader, *canvas, dialog, L"", *doc, {1200, 820});
    }
    free_diagram();
    // The shared lists serve for a moment to make the other program's bytes, then are freed and
    // filled again with this program's edit. The two files differ in length too, 56 bytes against
    // 47, and not just in their time of writing.
    add_class("Theirs", "Theirs", "x:int");
    const Bytes theirs = masked(pack_project(class_list, link_list));
    write_file(file, theirs);
    free_diagram();
    add_class("Mine", "Mine", "y:int");
    doc->history.commit();
    ASSERT_TRUE(doc->history.modified());

    std::filesystem::remove(mark);
    // Status 1 now stands for a "No" to the question about replacing the file.
    setenv("FAKE_STATUS", "1", 1);
    ui_flags.set(Ui::quick_save_request);
    {
        ConsoleCapture capture;
        save_step(dialog, *doc);
        EXPECT_EQ(capture.err(), "Not saved: shared.qhv was changed by another program since it was opened or "
                                 "saved here; Save writes the diagram under another name\n");
    }
    EXPECT_TRUE(std::filesystem::exists(mark)) << "the user is asked";
    // Refusal has to keep both sides: the other program's bytes on disk, and the diagram still
    // marked as modified.
    EXPECT_EQ(read_file(file), theirs);
    EXPECT_TRUE(doc->history.modified());
    EXPECT_FALSE(ui_flags.test(Ui::quick_save_request));

    // The same request with status 0 counts as a "Yes" and writes over the file.
    setenv("FAKE_STATUS", "0", 1);
    ui_flags.set(Ui::quick_save_request);
    {
        ConsoleCapture quiet;
        save_step(dialog, *doc);
    }
    EXPECT_EQ(read_file(file), masked(pack_project(class_list, link_list)));
    EXPECT_FALSE(doc->history.modified());

    // The file is this program's own again: the next Ctrl+S asks nothing.
    std::filesystem::remove(mark);
    class_list->px = 5.f;
    doc->history.commit();
    ui_flags.set(Ui::quick_save_request);
    {
        ConsoleCapture quiet;
        save_step(dialog, *doc);
    }
    EXPECT_FALSE(std::filesystem::exists(mark));
    EXPECT_EQ(read_file(file), masked(pack_project(class_list, link_list)));
}

TEST_F(ProjectStepsTest, UndoAfterNewOrOpenBringsTheDiagramBack)
{
    add_class("Saved", "Saved");
    const auto file = dir / "chosen.qhv";
    write_file(file, masked(pack_project(class_list, link_list)));
    free_diagram();
    add_link(add_class("Class", "A", "x:int"), 'R', add_class("Class(1)", "B"), 'L');
    // Packed bytes serve as a snapshot that survives the freeing of the records. No commit is made
    // before New, so undo can only succeed if the step itself takes the current diagram into the
    // history.
    const Bytes unsaved = pack_project(class_list, link_list);
    ConsoleCapture quiet;

    ui_flags.set(Ui::new_request);
    new_step(*canvas, *doc);
    EXPECT_EQ(class_list, nullptr);
    EXPECT_FALSE(doc->history.modified()) << "a new project";
    doc->history.undo();
    EXPECT_EQ(pack_project(class_list, link_list), unsaved) << "unsaved changes and all";
    EXPECT_TRUE(doc->history.modified());

    answer(file);
    ui_flags.set(Ui::open_request);
    open_step(*loader, *canvas, dialog, L"", *doc, {1200, 820});
    EXPECT_EQ(name_of(class_list->PrimaryKey), "Saved");
    EXPECT_FALSE(doc->history.modified());
    EXPECT_EQ(doc->history.path(), wide(file));
    doc->history.undo();
    EXPECT_EQ(pack_project(class_list, link_list), unsaved);
    // Undo goes back over the path as well: the diagram from before the open had no file, and a
    // quick save must not write it over the opened one.
    EXPECT_EQ(doc->history.path(), L"");
    doc->history.redo();
    // Redo must bring the opened project back from the history, as no open request is set at this
    // point.
    EXPECT_EQ(name_of(class_list->PrimaryKey), "Saved");
}

} // namespace
