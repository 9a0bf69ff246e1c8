// No visible change, no frame: what each kind of input does to the look of the
// main window, and so whether the pass that handles it presents a frame.

#include "app/frame_look.h"
#include "app/message_bar.h"
#include "panel/panel_layout.h"
#include "report/message_line.h"
#include "state/diagram_revision.h"
#include "state/shared_state.h"
#include "support/console_capture.h"
#include "support/diagram_records.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The pointer positions in the tables are pixels of a window of this size; another size would move
// the buttons away from them.
const sf::Vector2u window_size{1200, 820};

// Public: the table's passes act on the fixture.
class FrameLookTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // The diagram, the flags and the view are globals, so what an earlier test left must go
        // before anything is built.
        reset_shared_state();
        reset_message_line();
        ASSERT_TRUE(title_font.loadFromFile(QH_BINARY_DIR "/font/RobotoCondensed-Bold.ttf"));
        // The global points into the fixture, so TearDown clears it before the font is destroyed.
        font_title = &title_font;
        // The empty wide literal joins the narrow one from the macro and makes the whole path
        // wide.
        exe_dir = L"" QH_BINARY_DIR "/";
        window.create(sf::VideoMode(window_size.x, window_size.y), "look", sf::Style::None);
        // Stands before the panel and the editor are made and lasts to the end of SetUp, so it
        // covers both constructions.
        ConsoleDiscard quiet;
        panel = std::make_unique<SidePanel>(window);
        editor = std::make_unique<NodeView>();
    }
    void TearDown() override
    {
        // The panel was built on the window, so it goes while the window still exists. The editor
        // goes before the diagram, as its selected link may point into the records.
        panel.reset();
        editor.reset();
        free_diagram();
        font_title = nullptr;
        exe_dir.clear();
        reset_message_line();
        reset_shared_state();
    }

    // A pass's hit test with the pointer at a window pixel.
    void pointer_at(int x, int y)
    {
        // Both forms of the position are set before layout_panel, which works out what lies under
        // the pointer. The canvas form depends on canvas_view, so a caller that changes the view
        // must do so first.
        mouse_window = {static_cast<float>(x), static_cast<float>(y)};
        mouse_canvas = pixel_to_canvas(canvas_view, window_size, {x, y});
        layout_panel(*panel);
    }

    // Returns a value, so one look can be taken before a pass and another after it, and the two
    // compared.
    FrameLook look() { return look_of(window, canvas_view, *editor, *panel); }

    sf::Font title_font;
    sf::RenderWindow window;
    std::unique_ptr<SidePanel> panel;
    std::unique_ptr<NodeView> editor;
};

} // namespace

// Each row takes a look, runs its pass and takes another look. The rows that want no frame change
// input state without changing what is shown, such as motion from one spot of a button to another.
TEST_F(FrameLookTest, APassPresentsAFrameOnlyWhenWhatItShowsChanged)
{
    struct Case {
        const char* input;
        sf::Vector2i pointer;  // where the pointer rests in the frame on screen
        // The fixture comes in as a parameter, because the table is built from lambdas that
        // capture nothing.
        std::function<void(FrameLookTest&)> pass;  // the pass's input and steps
        bool frame;
    } const cases[] = {
        {"pointer motion over empty canvas", {600, 400}, [](FrameLookTest& t) { t.pointer_at(640, 420); }, false},
        {"pointer motion into a class box", {600, 400}, [](FrameLookTest& t) { t.pointer_at(380, 190); }, false},
        {"pointer motion onto a window edge (the cursor alone changes)", {600, 400},
         [](FrameLookTest& t) {
             // The edge flags are raised as the hit test of a real pass would leave them. They
             // must not count in the look, or each touch of a window edge would cost a frame.
             ui_flags.set(Ui::hover_frame);
             ui_flags.set(Ui::hover_left_edge);
             t.pointer_at(2, 400);
         },
         false},
        {"a release that ends nothing", {600, 400},
         [](FrameLookTest& t) {
             // The flag alone is input, not something shown: with no drag to end, the look stays
             // the same.
             ui_flags.set(Ui::left_released);
             t.pointer_at(600, 400);
         },
         false},
        {"pointer motion within the Open button", {50, 745}, [](FrameLookTest& t) { t.pointer_at(70, 748); },
         false},
        {"pointer onto the Open button", {600, 400}, [](FrameLookTest& t) { t.pointer_at(50, 745); }, true},
        {"pointer off the Open button", {50, 745}, [](FrameLookTest& t) { t.pointer_at(600, 400); }, true},
        {"pointer from Open onto Save", {50, 745}, [](FrameLookTest& t) { t.pointer_at(50, 791); }, true},
        {"pointer onto \"+\"", {600, 400}, [](FrameLookTest& t) { t.pointer_at(1175, 775); }, true},
        {"pointer onto the close glyph", {600, 400}, [](FrameLookTest& t) { t.pointer_at(1185, 10); }, true},
        {"pointer from the close glyph onto maximise", {1185, 10}, [](FrameLookTest& t) { t.pointer_at(1160, 10); },
         true},
        {"a class dragged one unit", {600, 400}, [](FrameLookTest&) { class_list->px += 1.f; }, true},
        {"a class's attributes typed", {600, 400},
         [](FrameLookTest&) { store_text(*class_list->AD, "x:int\ny:int"); }, true},
        {"a link added", {600, 400},
         [](FrameLookTest&) { append_link_record(class_list->next, 'R', class_list, 'L'); }, true},
        {"a class selected", {600, 400},
         [](FrameLookTest& t) {
             // A selection is a flag with a key beside it, so the row sets both to stand for class
             // A.
             t.editor->active = true;
             store_name(t.editor->active_key, "A");
         },
         true},
        {"a section edited", {600, 400},
         [](FrameLookTest& t) {
             t.editor->attr_editing = true;
             store_name(t.editor->attr_edit_key, "A");
         },
         true},
        {"a link selected", {600, 400},
         [](FrameLookTest& t) { t.editor->selected_link = link_list; },
         true},
        {"the chooser offered", {600, 400},
         [](FrameLookTest& t) {
             // An open chooser that belongs to a class needs both flags and the key of that class.
             t.editor->chooser_open = t.editor->chooser_for_class = true;
             store_name(t.editor->chooser_class_key, "A");
         },
         true},
        {"the canvas panned", {600, 400}, [](FrameLookTest&) { canvas_view.move(0.f, 13.f); }, true},
        {"the canvas zoomed", {600, 400}, [](FrameLookTest&) { canvas_view.zoom(1.1f); }, true},
        {"a message posted", {600, 400}, [](FrameLookTest&) { post_message(MessageKind::info, "Saved a.qhv"); },
         true},
        {"a change the records do not hold", {600, 400}, [](FrameLookTest&) { diagram_changed(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The passes change globals that outlast their row, so each row rebuilds its start.
        // Emptying the diagram first makes A the head of class_list and B the one after it, which
        // the passes rely on.
        free_diagram();
        ui_flags.reset();
        reset_message_line();
        editor->active = editor->attr_editing = editor->chooser_open = editor->chooser_for_class = false;
        // The link selected by an earlier row has just been freed, so the pointer must be cleared
        // before a look is taken.
        editor->selected_link = nullptr;
        mode_flags.set(Mode::draw_classes);
        // The view is as large as the window, so one canvas unit is one pixel and the tables can
        // use the same numbers for both.
        canvas_view = sf::View(sf::FloatRect(0.f, 0.f, 1200.f, 820.f));
        // A covers x 300 to 550 and y 150 to 245, so the pointer at (380, 190) is inside it, while
        // (600, 400) and (640, 420) lie on empty canvas below both boxes.
        append_filled_class("A", "A", "x:int", "f():void", 300.f, 150.f, 250.f, 95.f);
        append_filled_class("B", "B", "", "", 700.f, 150.f, 250.f, 95.f);
        // Gives the row that selects a link something for link_list to point to.
        append_link_record(class_list, 'R', class_list->next, 'L');
        // Comes after the view is set, since the canvas position is worked out through it.
        pointer_at(c.pointer.x, c.pointer.y);
        const FrameLook shown = look();

        c.pass(*this);
        // The empty braces leave the three other reasons for a frame false, so the two looks alone
        // decide.
        EXPECT_EQ(frame_wanted(shown, look(), {}), c.frame);
    }
}

TEST_F(FrameLookTest, SomePassesDrawWhateverTheLook)
{
    pointer_at(600, 400);
    const FrameLook shown = look();
    // The base case: equal looks and no other reason give no frame. Each line below changes one
    // argument only, which shows that each reason is enough by itself.
    EXPECT_FALSE(frame_wanted(shown, look(), {}));
    EXPECT_TRUE(frame_wanted(std::nullopt, look(), {})) << "nothing drawn yet";
    EXPECT_TRUE(frame_wanted(shown, look(), {true, false, false})) << "the window uncovered";
    EXPECT_TRUE(frame_wanted(shown, look(), {false, true, false})) << "the resting window's safety redraw";

    // The drawing pass itself moves a dragged link's end and blinks a caret.
    EXPECT_FALSE(live_drawing(*editor));
    // Each flag is raised alone and lowered again, so a true result can come only from the flag
    // under test.
    editor->linking = true;
    EXPECT_TRUE(live_drawing(*editor));
    editor->linking = false;
    editor->method_editing = true;
    EXPECT_TRUE(live_drawing(*editor));
    editor->method_editing = false;
    // A chooser offered again at the same place is laid out again.
    editor->chooser_open = true;
    // An open chooser counts as live only until its layout is stored; after that it stands still
    // and needs no frames of its own.
    EXPECT_TRUE(live_drawing(*editor));
    editor->chooser_layout = chooser_layout({100.f, 100.f}, 3, {1200.f, 820.f});
    EXPECT_FALSE(live_drawing(*editor));
}

// overlay_damage has three kinds of answer: no value means draw everywhere, an empty rectangle
// means draw nothing, and any other rectangle limits the drawing to itself. Mixing up the first
// two would either redraw the whole window for nothing or leave a change unseen.
TEST_F(FrameLookTest, AFrameOverAnUnchangedCanvasDrawsOnlyWhatChanged)
{
    // True also when edges touch. An sf::IntRect can itself test only a point or an overlap, and
    // an overlap would accept a region that misses part of the change.
    const auto contains = [](const sf::IntRect& outer, const sf::IntRect& inner) {
        return inner.left >= outer.left && inner.top >= outer.top &&
               inner.left + inner.width <= outer.left + outer.width &&
               inner.top + inner.height <= outer.top + outer.height;
    };
    // The casts drop fractions, so 10.6 becomes 10; the looks and the damage are in whole pixels.
    const auto pixels = [](const sf::FloatRect& r) {
        return sf::IntRect(static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width),
                           static_cast<int>(r.height));
    };
    struct Case {
        const char* input;
        sf::Vector2i pointer;
        std::function<void(FrameLookTest&)> pass;
        // What the region must hold, read from the looks before and after; none: everywhere.
        std::function<std::optional<sf::IntRect>(const FrameLook&, const FrameLook&)> holds;
    } const cases[] = {
        {"pointer onto the Open button", {600, 400}, [](FrameLookTest& t) { t.pointer_at(50, 745); },
         [](const FrameLook&, const FrameLook& now) { return std::optional(now.button_pixels); }},
        {"pointer from Open onto Save", {50, 745}, [](FrameLookTest& t) { t.pointer_at(50, 791); },
         [](const FrameLook& shown, const FrameLook& now) { return std::optional(join(shown.button_pixels, now.button_pixels)); }},
        {"pointer off the Open button", {50, 745}, [](FrameLookTest& t) { t.pointer_at(600, 400); },
         [](const FrameLook& shown, const FrameLook&) { return std::optional(shown.button_pixels); }},
        {"pointer onto \"+\"", {600, 400}, [](FrameLookTest& t) { t.pointer_at(1175, 775); },
         [](const FrameLook&, const FrameLook& now) { return std::optional(now.title_pixels); }},
        {"pointer from the close glyph onto maximise", {1185, 10}, [](FrameLookTest& t) { t.pointer_at(1160, 10); },
         [](const FrameLook& shown, const FrameLook& now) { return std::optional(join(shown.title_pixels, now.title_pixels)); }},
        {"a message posted", {600, 400}, [](FrameLookTest&) { post_message(MessageKind::info, "Saved a.qhv"); },
         [&](const FrameLook&, const FrameLook&) {
             // A new message shows in both areas, so the region must reach over both.
             return std::optional(join(pixels(message_area(window_size)), pixels(notice_area(window_size))));
         }},
        {"a class dragged one unit", {600, 400}, [](FrameLookTest&) { class_list->px += 1.f; },
         [](const FrameLook&, const FrameLook&) { return std::optional<sf::IntRect>(); }},
        {"the canvas panned", {600, 400}, [](FrameLookTest&) { canvas_view.move(0.f, 13.f); },
         [](const FrameLook&, const FrameLook&) { return std::optional<sf::IntRect>(); }},
        {"a text typed", {600, 400}, [](FrameLookTest&) { input_buffer = "x"; },
         [](const FrameLook&, const FrameLook&) { return std::optional<sf::IntRect>(); }},
        {"the caret moved", {600, 400}, [](FrameLookTest&) { input_caret.at = 1; },
         [](const FrameLook&, const FrameLook&) { return std::optional<sf::IntRect>(); }},
    };
    const sf::IntRect class_box(300, 150, 250, 95);  // class A's box in window pixels, at zoom 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The editor is not reset here, because no pass in this table touches it.
        free_diagram();
        ui_flags.reset();
        reset_message_line();
        // The rows that type a text and move the caret change these two globals. Left over, they
        // would already be in the first look of a later row and hide its change.
        input_buffer.clear();
        input_caret = EditCaret{};
        mode_flags.set(Mode::draw_classes);
        canvas_view = sf::View(sf::FloatRect(0.f, 0.f, 1200.f, 820.f));
        append_filled_class("A", "A", "x:int", "f():void", 300.f, 150.f, 250.f, 95.f);
        pointer_at(c.pointer.x, c.pointer.y);
        const FrameLook shown = look();
        c.pass(*this);
        const FrameLook now = look();
        // Damage has a meaning only for a pass that draws, so a row whose looks are equal stops
        // here.
        ASSERT_TRUE(frame_wanted(shown, now, {}));

        const std::optional<sf::IntRect> damage = overlay_damage(shown, now);
        // Pointer moves need the old place, the new one or both: going from Open to Save must
        // clear one highlight and draw the other, while leaving a button needs only the place
        // left.
        const std::optional<sf::IntRect> holds = c.holds(shown, now);
        // Rows that move the canvas or change the diagram or the edited text want the whole window
        // drawn, so there is no rectangle to check.
        if (!holds) {
            EXPECT_FALSE(damage) << "drawn everywhere";
            continue;
        }
        ASSERT_TRUE(damage);
        // An empty rectangle could pass the next check without proving anything, for instance if a
        // look had recorded no button.
        EXPECT_GT(holds->width * holds->height, 0);
        // The damage may be larger than the change but not smaller. The check after it sets the
        // limit from the other side: it must stay off class A's box.
        EXPECT_TRUE(contains(*damage, *holds));
        EXPECT_FALSE(damage->intersects(class_box)) << "the canvas is not drawn again";
    }
    // A missing value would differ from the empty rectangle, so this also rules out an answer of
    // "everywhere" for equal looks.
    EXPECT_EQ(overlay_damage(look(), look()), sf::IntRect()) << "nothing changed, nothing drawn";
}
