#include "diagram_fixture.h"
#include "literal_pass_fixture.h"

#include "diagram/box_geometry.h"
#include "diagram/draw_pass.h"
#include "state/shared_state.h"
#include "support/console_capture.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>

namespace {

const sf::Color canvas(63, 63, 63);

// These targets draw without multisampling unless asked, the window with it.
template <class Pass>
sf::Image render(NodeView& view, Pass pass, const sf::View* canvas_view = nullptr, unsigned samples = 0,
                 sf::Vector2u size = {600, 400})
{
    sf::RenderTexture rt;
    sf::ContextSettings settings;
    settings.antialiasingLevel = samples;
    EXPECT_TRUE(rt.create(size.x, size.y, settings));
    if (canvas_view) rt.setView(*canvas_view);
    rt.clear(canvas);
    view.caret_clock.restart();
    {
        ConsoleCapture quiet;
        pass(view, rt);
    }
    rt.display();
    return rt.getTexture().copyToImage();
}

sf::Image render(NodeView& view) { return render(view, draw_classes_pass); }

int largest_difference(const sf::Image& a, const sf::Image& b)
{
    EXPECT_EQ(a.getSize(), b.getSize());
    int largest = 0;
    const std::size_t n = a.getSize().x * a.getSize().y * 4;
    for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, std::abs(a.getPixelsPtr()[i] - b.getPixelsPtr()[i]));
    return largest;
}

unsigned changed_pixels(const sf::Image& a, const sf::Image& b)
{
    unsigned n = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x) n += a.getPixel(x, y) != b.getPixel(x, y);
    return n;
}

// Pixels where two drawings of the same links differ further than links drawn
// a little apart can: a link's pixel with none of the other drawing's within
// two pixels, or a change with no link pixel next to it in either drawing.
// Given the two drawings without their links, pixels where those differ are
// left out.
unsigned strays(const sf::Image& a, const sf::Image& b, const sf::Image* a_boxes = nullptr,
                const sf::Image* b_boxes = nullptr)
{
    const auto link_near = [](const sf::Image& img, int x, int y, int reach) {
        const int w = static_cast<int>(img.getSize().x), h = static_cast<int>(img.getSize().y);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h &&
                    img.getPixel(static_cast<unsigned>(nx), static_cast<unsigned>(ny)) == sf::Color::White)
                    return true;
            }
        return false;
    };
    unsigned n = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            const sf::Color ca = a.getPixel(x, y), cb = b.getPixel(x, y);
            if (std::abs(ca.r - cb.r) <= 1 && std::abs(ca.g - cb.g) <= 1 && std::abs(ca.b - cb.b) <= 1) continue;
            if (a_boxes && b_boxes && a_boxes->getPixel(x, y) != b_boxes->getPixel(x, y)) continue;
            const int ix = static_cast<int>(x), iy = static_cast<int>(y);
            const bool moved = (ca == sf::Color::White && !link_near(b, ix, iy, 2)) ||
                               (cb == sf::Color::White && !link_near(a, ix, iy, 2));
            n += moved || !(link_near(a, ix, iy, 1) || link_near(b, ix, iy, 1));
        }
    return n;
}

unsigned count(const sf::Image& img, sf::Color c)
{
    unsigned n = 0;
    for (unsigned y = 0; y < img.getSize().y; ++y)
        for (unsigned x = 0; x < img.getSize().x; ++x) n += img.getPixel(x, y) == c;
    return n;
}

std::string pass_output(NodeView& view)
{
    sf::RenderTexture rt;
    EXPECT_TRUE(rt.create(600, 400));
    ConsoleCapture console;
    draw_classes_pass(view, rt);
    return console.out();
}

TEST_F(DiagramTest, ALinksNotationIsKeptWhileItsLinkStaysAsItWas)
{
    ClassRecord* a = add_class("Car", 20, 40);
    ClassRecord* b = add_class("Wheel", 330, 220);
    LinkRecord* l = add_link(a, 'R', b, 'L');
    l->kind = LinkKind::composition;
    store_link_text(l->to_mult, "4");
    store_link_text(l->label, "rolls on");
    const sf::Image first = render(*view);
    ASSERT_EQ(view->link_pieces.size(), 1u);
    EXPECT_TRUE(view->link_pieces[0].built);
    const std::vector<sf::Vertex> kept = view->link_pieces[0].vertices;
    EXPECT_FALSE(kept.empty());

    // Drawn from what was kept: the same pixels.
    EXPECT_EQ(largest_difference(render(*view), first), 0);
    EXPECT_EQ(view->link_pieces[0].vertices.size(), kept.size());

    // A changed text, kind or end is built again, and shows.
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { store_link_text(l->to_mult, "0..*"); }, [&] { l->kind = LinkKind::aggregation; },
             [&] { b->py += 30.f; }}) {
        const sf::Image before = render(*view);
        change();
        const sf::Image after = render(*view);
        EXPECT_GT(changed_pixels(before, after), 0u);
        view->link_pieces[0].built = false;
        EXPECT_EQ(largest_difference(render(*view), after), 0) << "what was kept is what a fresh build draws";
    }
}

} // namespace

TEST_F(DiagramTest, NothingIsDrawnWithoutClasses)
{
    const sf::Image img = render(*view);
    EXPECT_EQ(count(img, canvas), 600u * 400u);
}

TEST_F(DiagramTest, BoxFrameHandlesAndCentredName)
{
    ClassRecord* r = add_class("Class", 100, 50);
    view->active = true;
    store_name(view->active_key, "Class");
    const sf::Image img = render(*view);
    const sf::Color white = sf::Color::White, outline(10, 10, 10);
    // The 250 x 95 box with its outline of 2 outside it, inside the active frame.
    EXPECT_EQ(img.getPixel(101, 60), white);
    EXPECT_EQ(img.getPixel(348, 143), white);
    for (unsigned x : {98u, 99u, 350u, 351u}) EXPECT_EQ(img.getPixel(x, 120), outline) << x;
    EXPECT_EQ(img.getPixel(200, 145), outline);
    EXPECT_EQ(img.getPixel(97, 120), sf::Color(100, 120, 100));
    EXPECT_EQ(img.getPixel(96, 120), sf::Color(75, 75, 75));
    EXPECT_EQ(img.getPixel(95, 120), canvas);
    // Handles: white circles centred one pixel inside their corner points.
    EXPECT_EQ(img.getPixel(99, 96), white);   // left, over the outline
    EXPECT_EQ(img.getPixel(351, 96), white);  // right
    EXPECT_EQ(img.getPixel(226, 146), white); // bottom
    // The header line 20 below the top, in (60,60,60).
    bool header = false;
    for (unsigned y = 69; y <= 71; ++y) header |= img.getPixel(200, y) == sf::Color(60, 60, 60);
    EXPECT_TRUE(header);
    // The name is centred on the box: its dark pixels lie evenly about x = 225.
    unsigned left = 600, right = 0;
    for (unsigned y = 50; y < 69; ++y)
        for (unsigned x = 101; x < 349; ++x)
            if (img.getPixel(x, y).r < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right);
    EXPECT_NEAR((left + right) / 2.0, 225.0, 2.0);
    EXPECT_EQ(r->height, 95.f);  // no edit: the height stays as created
}

TEST_F(DiagramTest, EditingSetsTheHeightAndFitsTheWidth)
{
    ClassRecord* r = add_class("Class", 100, 50, "x:int");
    view->attr_editing = true;
    store_name(view->attr_edit_key, "Class");
    render(*view);
    EXPECT_EQ(r->height, 97.f);
    EXPECT_EQ(r->width, 250.f);

    store_text(*r->AD, "a_rather_long_attribute_name:std::string\n\ry:int");
    r->attr_lines = count_lines(*r->AD);
    render(*view);
    const float grown = view->attr_layout.bounds.width + 61;
    EXPECT_GT(grown, 250.f);
    EXPECT_EQ(r->width, grown);
    EXPECT_EQ(r->height, (2 + 1) * 18 + 61.f);

    store_text(*r->AD, "x:int");
    render(*view);
    EXPECT_EQ(r->width, view->attr_layout.bounds.width + 61);
    EXPECT_LT(r->width, 250.f);

    // Editing the methods measures them against the attributes, and says how tall they are.
    view->attr_editing = false;
    view->method_editing = true;
    store_name(view->method_edit_key, "Class");
    store_text(*r->MD, "area():float");
    const std::string out = pass_output(*view);
    EXPECT_EQ(r->width, view->method_layout.bounds.width + 61);
    EXPECT_EQ(out, "textRect.height:" + testing::PrintToString(view->method_layout.bounds.height) + "\n");
}

TEST_F(DiagramTest, TheCaretStandsAtItsStopAndTheSelectionLiesBehindTheText)
{
    add_class("Class", 100, 50, "id:int\n\r");
    view->attr_editing = true;
    store_name(view->attr_edit_key, "Class");
    const float spacing = view->batch.atlas.line_spacing(*view->attr_text.getFont(), 14);
    input_caret.at = input_caret.anchor = 8;
    sf::Image img = render(*view);
    EXPECT_EQ(view->caret.getPosition(), sf::Vector2f(110, 75 + spacing)) << "after the break, at the line start";
    EXPECT_EQ(img.getPixel(110, static_cast<unsigned>(75 + spacing) + 8), sf::Color(200, 200, 200));

    // Where the library's own text puts the pen after "id".
    const float id = sf::Text("id", *view->attr_text.getFont(), 14).findCharacterPos(2).x;
    input_caret.at = input_caret.anchor = 2;
    img = render(*view);
    EXPECT_EQ(view->caret.getPosition().x, 110 + id);
    EXPECT_EQ(view->caret.getPosition().y, 75);

    input_caret.anchor = 0;
    img = render(*view);
    EXPECT_EQ(img.getPixel(111, 76), sf::Color(46, 92, 150)) << "selected";
    EXPECT_EQ(img.getPixel(static_cast<unsigned>(110 + id) + 4, 76), sf::Color(64, 64, 64)) << "not selected";
}

TEST_F(DiagramTest, NameEditEndsWhenEnterClearedTheFlag)
{
    add_class("Class", 100, 50);
    view->name_editing = true;
    store_name(view->name_edit_key, "Class");
    mode_flags.set(Mode::skip_enter);
    const std::string held = pass_output(*view);
    EXPECT_EQ(held.rfind(" draw name uesr\ntextRect.height:", 0), 0u) << held;
    EXPECT_TRUE(view->name_editing);
    mode_flags.clear(Mode::skip_enter);
    EXPECT_EQ(pass_output(*view).rfind("zero\n draw name uesr\n", 0), 0u);
    EXPECT_FALSE(view->name_editing);
}

TEST_F(DiagramTest, LinkDragEndsOnReleaseAndLinksOnlyOverATarget)
{
    ClassRecord* a = add_class("Class", 50, 50);
    ClassRecord* b = add_class("Class(1)", 350, 200);
    const auto start_drag = [&] {
        view->linking = true;
        view->pending_link = {a, 'R', b, 'L'};
        mouse_canvas = {350, 247.5f};
    };
    start_drag();
    view->link_target_set = true;
    ui_flags.set(Ui::left_down);
    EXPECT_EQ(pass_output(*view), "");
    EXPECT_TRUE(view->linking);
    EXPECT_EQ(link_list, nullptr);

    ui_flags.clear(Ui::left_down);
    EXPECT_EQ(pass_output(*view), "type_data_line:x\n");
    EXPECT_FALSE(view->linking);
    ASSERT_NE(link_list, nullptr);
    EXPECT_EQ(link_list->from, a);
    EXPECT_EQ(link_list->from_side, 'R');
    EXPECT_EQ(link_list->to, b);
    EXPECT_EQ(link_list->to_side, 'L');
    EXPECT_EQ(link_list->next, nullptr);

    start_drag();
    view->link_target_set = false;
    EXPECT_EQ(pass_output(*view), "type_data_line:x\n");
    EXPECT_FALSE(view->linking);
    EXPECT_EQ(link_list->next, nullptr);
}

TEST_F(DiagramTest, LinksAreDrawnOverEveryBox)
{
    ClassRecord* a = add_class("Class", 40, 40);
    ClassRecord* b = add_class("Class(1)", 300, 250);
    add_class("Class(2)", 150, 100);  // the last class, drawn over both others
    // The link from a's right handle to b's left one crosses the last box's
    // header line, which it whitens where it passes.
    const auto dark_header = [](const sf::Image& img) {
        unsigned n = 0;
        for (unsigned x = 150; x < 400; ++x)
            for (unsigned y = 118; y <= 122; ++y) n += img.getPixel(x, y) == sf::Color(60, 60, 60);
        return n;
    };
    const unsigned without = dark_header(render(*view));
    add_link(a, 'R', b, 'L');
    const unsigned with = dark_header(render(*view));
    EXPECT_GE(without, 250u);
    EXPECT_LT(with + 2, without);
}

TEST_F(DiagramTest, LinksOutOfSightAreNotBuilt)
{
    ClassRecord* a = add_class("Class", 40, 40);
    ClassRecord* b = add_class("Class(1)", 300, 250);
    ClassRecord* c = add_class("Class(2)", 5000, 4000);
    ClassRecord* d = add_class("Class(3)", 5400, 4300);
    add_link(a, 'R', b, 'L');
    add_link(c, 'R', d, 'D');
    render(*view);
    EXPECT_EQ(view->connector.curves_built(), 1u);
    const sf::View there(sf::FloatRect(4900.f, 3900.f, 600, 400));
    const sf::Image far_link = render(*view, draw_classes_pass, &there);
    EXPECT_EQ(view->connector.curves_built(), 2u);
    EXPECT_EQ(largest_difference(render(*view, draw_classes_pass_per_record, &there), far_link), 0);
}

TEST_F(DiagramTest, BatchedPassGivesThePixelsOfThePassDrawnPieceByPiece)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> px(-60, 480), py(-40, 330);
    const char sides[] = {'L', 'R', 'D', 'Q'};
    struct Scene {
        int classes, links;
        bool edit, drag;
    } const scenes[] = {{3, 3, true, false}, {6, 10, false, true}, {12, 25, true, true}};
    for (const Scene& s : scenes) {
        free_diagram();
        std::vector<ClassRecord*> rs;
        for (int i = 0; i < s.classes; ++i)
            rs.push_back(add_class(unique_name(), px(rng), py(rng), i % 2 ? "x:int\n\ry:float" : "id:int",
                                   "area():float"));
        // Between two classes: the pass drawn piece by piece knows no loops.
        for (int i = 0; i < s.links; ++i) {
            const std::size_t from = rng() % rs.size();
            const char from_side = sides[rng() % 4];
            std::size_t to = rng() % rs.size();
            if (to == from) to = (to + 1) % rs.size();
            add_link(rs[from], from_side, rs[to], sides[rng() % 3]);
        }
        view->active = true;
        store_name(view->active_key, rs[1]->PrimaryKey);
        view->attr_editing = s.edit;
        store_name(view->attr_edit_key, rs[0]->PrimaryKey);
        view->linking = s.drag;
        view->pending_link = {rs[1], 'D', nullptr, 0};
        mouse_canvas = {300, 200};
        ui_flags.set(Ui::left_down);
        // The first frame of an edit writes the box's size back; both passes
        // then start from the same records.
        render(*view);
        // At the window's own scale, zoomed in, and zoomed out, panned by fractions.
        const sf::View zoomed_in(sf::FloatRect(37.3f, 21.9f, 600 / 1.7f, 400 / 1.7f));
        const sf::View zoomed_out(sf::FloatRect(-101.6f, -58.2f, 600 / 0.6f, 400 / 0.6f));
        // Zoomed out until a handle is a few pixels wide, and until it is
        // hardly more than three and a link one strip.
        const sf::View far(sf::FloatRect(-400.f, -300.f, 600 / 0.4f, 400 / 0.4f));
        const sf::View farther(sf::FloatRect(-500.f, -350.f, 600 / 0.3f, 400 / 0.3f));
        for (const sf::View* v : {static_cast<const sf::View*>(nullptr), &zoomed_in}) {
            const sf::Image literal = render(*view, draw_classes_pass_per_record, v);
            const sf::Image once = render(*view, draw_classes_pass, v);
            // Scaled glyphs are sampled between texels, from an atlas of another
            // size than the font's page: a level of rounding apart at most.
            EXPECT_LE(largest_difference(literal, once), v ? 1 : 0)
                << s.classes << " classes, view " << (v ? v->getSize().x : 600);
            EXPECT_GT(count(once, sf::Color::White), 10000u);
        }
        // Zoomed out, links are drawn with fewer segments: the boxes, texts and
        // handles alone are compared as above, and then with the links, which
        // may lie a pixel or two away from where the full curves lie.
        LinkRecord* const links = link_list;
        link_list = nullptr;
        const sf::Image boxes = render(*view, draw_classes_pass, &zoomed_out);
        EXPECT_LE(largest_difference(render(*view, draw_classes_pass_per_record, &zoomed_out), boxes), 1);
        // Handles take fewer points: a pixel or two along their rims may change.
        const sf::Image far_boxes = render(*view, draw_classes_pass, &far);
        EXPECT_LE(changed_pixels(render(*view, draw_classes_pass_per_record, &far), far_boxes),
                  2u * 3u * static_cast<unsigned>(s.classes));  // two pixels a handle
        // Farther, texts are bars and handles squares.
        const sf::Image farther_boxes = render(*view, draw_classes_pass, &farther);
        const sf::Image farther_literal_boxes = render(*view, draw_classes_pass_per_record, &farther);
        link_list = links;
        // The links lie a pixel or two away at most, where the boxes alone agree.
        for (const auto& [v, without_links] : {std::pair(&zoomed_out, &boxes), std::pair(&far, &far_boxes),
                                               std::pair(&farther, &farther_boxes)}) {
            const sf::Image literal = render(*view, draw_classes_pass_per_record, v);
            const sf::Image once = render(*view, draw_classes_pass, v);
            const sf::Image* literal_boxes = v == &farther ? &farther_literal_boxes : nullptr;
            EXPECT_EQ(strays(literal, once, literal_boxes, without_links), 0u)
                << s.classes << " classes, view " << v->getSize().x;
            EXPECT_GT(changed_pixels(*without_links, once), 30u);  // the links do show
        }
        EXPECT_EQ(view->linking, s.drag);
    }
}

TEST_F(DiagramTest, SquareHandlesLightMostlyThePixelsOfRoundOnes)
{
    std::vector<ClassRecord*> rs;
    for (int i = 0; i < 12; ++i)
        rs.push_back(add_class(unique_name(), 40.f + (i % 4) * 400 + i * 0.37f, 60.f + (i / 4) * 400 + i * 0.61f,
                               "x:int", "area():float"));
    const float scale = 0.3f;
    const sf::View farther(sf::FloatRect(0.f, 0.f, 600 / scale, 400 / scale));
    ASSERT_EQ(detail_at(scale, 16, 14).handles, HandleDetail::square);
    const sf::Image squares = render(*view, draw_classes_pass, &farther);
    const sf::Image round = render(*view, draw_classes_pass_per_record, &farther);
    unsigned all_changed = 0;
    for (const ClassRecord* r : rs) {
        const BoxGeometry g = box_geometry(*r);
        for (sf::Vector2f corner : {g.handle_left, g.handle_right, g.handle_bottom}) {
            const sf::Vector2f centre = (corner + sf::Vector2f(4, 4)) * scale;
            unsigned changed = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const unsigned x = static_cast<unsigned>(static_cast<int>(centre.x) + dx),
                                   y = static_cast<unsigned>(static_cast<int>(centre.y) + dy);
                    changed += squares.getPixel(x, y) != round.getPixel(x, y);
                }
            EXPECT_LE(changed, 4u) << r->UserName << " handle at " << corner.x << "," << corner.y;
            all_changed += changed;
        }
    }
    EXPECT_GT(all_changed, 0u);  // they are squares
}

TEST_F(DiagramTest, PiecesKeptFromEarlierFramesFollowEveryChange)
{
    ClassRecord* a = add_class("Class", 40, 40, "x:int", "f():void");
    ClassRecord* b = add_class("Class(1)", 300, 200, "y:float");
    add_class("Class(2)", 120, 250);
    add_link(a, 'R', b, 'L');
    render(*view);

    const auto same_as_fresh = [&](const sf::View* v) {
        const sf::Image kept = render(*view, draw_classes_pass, v);
        NodeView fresh;
        fresh.active = view->active;
        store_name(fresh.active_key, name_of(view->active_key));
        return largest_difference(kept, render(fresh, draw_classes_pass, v)) == 0;
    };
    // Every change a frame can bring: moved, renamed, retyped, resized,
    // selected, a class gone; then a view zoomed out until handles are small.
    const std::function<void()> changes[] = {
        [&] { a->px += 17.5f; },
        [&] { store_name(b->UserName, "Renamed"); },
        [&] { store_text(*a->AD, "x:int\n\rz:double"); a->attr_lines = 2; a->height = 115; },
        [&] { b->width = 320; },
        [&] { view->active = true; store_name(view->active_key, "Class(1)"); },
        [&] {  // the last class, which no link touches
            free_class_record(class_list->next->next);
            class_list->next->next = nullptr;
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_TRUE(same_as_fresh(nullptr)) << "change " << i;
    }
    const sf::View far(sf::FloatRect(-300.f, -200.f, 600 / 0.4f, 400 / 0.4f));
    EXPECT_TRUE(same_as_fresh(&far));
    EXPECT_TRUE(same_as_fresh(nullptr));
}

// Classes whose kept texts have their pictures: drawn from them where pictures fit.
unsigned pictured_classes(const NodeView& view)
{
    unsigned n = 0;
    for (const ClassPieces& p : view.pieces)
        n += p.pictured.generation == view.batch.atlas.picture_generation() &&
             p.pictured.vertices.size() < p.marks.size();
    return n;
}

TEST_F(DiagramTest, TextsKeptAsPicturesGiveThePixelsOfTheirGlyphs)
{
    // On whole units: boxes that overlap, texts that run past their box and
    // under the next one, a kind's mark above a name, a selected class; one
    // class off the whole units, whose texts cannot be pictured. Drawn twice
    // in one view, a class is drawn from pictures the second time.
    ClassRecord* a = add_class("Shape", 40, 40, "x:int\n\ry:float\n\rlabel:std::string_and_then_some_more",
                               "area():float\n\rmove(dx:int,dy:int):void");
    a->kind = ClassKind::interface_class;
    add_class("Circle", 200, 90, "r:double\n\rfill:Colour", "area():float");
    add_class("Off", 330.5f, 210.25f, "w:int", "f():void");
    view->active = true;
    store_name(view->active_key, "Circle");
    render(*view);  // built: the pictures come with the kept pieces

    const sf::View whole_pan(sf::FloatRect(-23.f, 17.f, 600, 400));
    const sf::View part_pan(sf::FloatRect(-23.5f, 17.25f, 600, 400));
    const sf::View zoomed(sf::FloatRect(37.3f, 21.9f, 600 / 1.7f, 400 / 1.7f));
    const struct {
        const sf::View* view;
        unsigned pictured;
        unsigned samples;
    } cases[] = {{nullptr, 2, 0}, {&whole_pan, 2, 0}, {&part_pan, 0, 0}, {&zoomed, 0, 0}, {nullptr, 2, 0},
                 {nullptr, 2, 4}, {&whole_pan, 2, 4}};
    for (const auto& c : cases) {
        const sf::Image kept = render(*view, draw_classes_pass, c.view, c.samples);
        EXPECT_EQ(view->batch.pictures_fit(), c.pictured > 0);
        if (c.pictured) {
            EXPECT_EQ(pictured_classes(*view), c.pictured);
        }
        // A view's first frame draws every text glyph by glyph.
        NodeView fresh;
        fresh.active = true;
        store_name(fresh.active_key, "Circle");
        EXPECT_EQ(largest_difference(render(fresh, draw_classes_pass, c.view, c.samples), kept), 0)
            << "view " << (c.view ? c.view->getCenter().x : 300) << ", " << c.samples << " samples";
    }
}

TEST_F(DiagramTest, ManyTextsKeptAsPicturesGiveThePixelsOfTheirGlyphsWhereverAPanLeavesThem)
{
    // Forty classes of every kind with texts of every sort of glyph, in a
    // window-sized target, panned by whole pixels, with and without multisampling.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> px(-100, 1100), py(-100, 700);
    const char* const words[] = {"x:int", "label:std::string", "items:std::vector<Item*>", "fjord:ff", "w:W",
                                 "area():float", "move(dx:int,dy:int):void", "~Shape()",
                                 "operator==(o:Shape&):bool", "_q{}[]|", "\xC3\x84\xC3\x96:\xE2\x82\xAC"};
    const auto lines = [&](int most) {
        std::string text;
        for (int k = 0, n = 1 + static_cast<int>(rng() % static_cast<unsigned>(most)); k < n; ++k)
            text += (k ? "\n\r" : "") + std::string(words[rng() % std::size(words)]);
        return text;
    };
    for (int i = 0; i < 40; ++i) {
        const std::string attributes = lines(5), methods = lines(3);
        ClassRecord* r = add_class(unique_name(), static_cast<float>(px(rng)), static_cast<float>(py(rng)),
                                   attributes, methods);
        r->kind = static_cast<ClassKind>(rng() % class_kind_count);
    }
    // A target as big as the window.
    const auto draw = [](NodeView& v, const sf::View* canvas_view, unsigned samples) {
        return render(v, draw_classes_pass, canvas_view, samples, {1200, 820});
    };
    draw(*view, nullptr, 0);
    for (int i = 0; i < 12; ++i) {
        const sf::View pan(sf::FloatRect(static_cast<float>(px(rng) / 3), static_cast<float>(py(rng) / 3), 1200, 820));
        const unsigned samples = i % 2 ? 4 : 0;
        const sf::Image kept = draw(*view, &pan, samples);
        EXPECT_GE(pictured_classes(*view), 30u);
        NodeView fresh;
        const sf::Image glyphs = draw(fresh, &pan, samples);
        EXPECT_EQ(largest_difference(glyphs, kept), 0)
            << "pan " << i << ": " << changed_pixels(glyphs, kept) << " pixels differ";
    }
}

TEST_F(DiagramTest, TextBarsSpanEachLineOfGlyphs)
{
    TextLayout t;
    layout_text(view->batch.atlas, view->attr_text.getFont(), 14, "x:int\n\r\n\r  y:float", t);
    ASSERT_EQ(t.bars.size(), 2u);  // the empty line has none
    ASSERT_EQ(t.quads.size(), (5u + 7u) * 6u);
    // Each glyph's quad reaches a pixel past it on either side.
    const auto left = [&](std::size_t glyph) { return t.quads[glyph * 6].position.x + 1; };
    const auto right = [&](std::size_t glyph) { return t.quads[glyph * 6 + 5].position.x - 1; };
    EXPECT_FLOAT_EQ(t.bars[0].left, left(0));
    EXPECT_FLOAT_EQ(t.bars[0].left + t.bars[0].width, right(4));
    EXPECT_FLOAT_EQ(t.bars[1].left, left(5));  // after the two spaces
    EXPECT_FLOAT_EQ(t.bars[1].left + t.bars[1].width, right(11));
    // Over the middle of the lower-case letters of each line, two spacings apart.
    const float spacing = view->batch.atlas.line_spacing(*view->attr_text.getFont(), 14);
    EXPECT_FLOAT_EQ(t.bars[0].top, 14 - 7.f);
    EXPECT_FLOAT_EQ(t.bars[0].height, 14 * 0.4f);
    EXPECT_FLOAT_EQ(t.bars[1].top, 14 + 2 * spacing - 7.f);
}

TEST_F(DiagramTest, ALayoutIsKeptWhileItsTextAndFaceStayTheSame)
{
    GlyphAtlas& atlas = view->batch.atlas;
    const sf::Font* font = view->attr_text.getFont();
    TextLayout t;
    layout_text(atlas, font, 14, "x:int", t);
    const TextLayout first = t;
    // A mark no layout makes: it survives only while the layout is kept.
    t.quads[0].color = sf::Color::Red;
    layout_text(atlas, font, 14, "x:int", t);
    EXPECT_EQ(t.quads[0].color, sf::Color::Red) << "the same text in the same face was laid out again";

    layout_text(atlas, font, 14, "x:int8", t);
    EXPECT_EQ(t.quads.size(), 6u * 6u);
    EXPECT_EQ(t.quads[0].color, first.quads[0].color);
    layout_text(atlas, font, 14, "x:int", t);
    EXPECT_EQ(t.quads.size(), first.quads.size());
    EXPECT_EQ(t.bounds, first.bounds);
    layout_text(atlas, font, 20, "x:int", t);
    EXPECT_GT(t.bounds.width, first.bounds.width) << "a new size is laid out anew";
    layout_text(atlas, view->name_text.getFont(), 14, "x:int", t);
    EXPECT_NE(t.bounds, first.bounds) << "a new font is laid out anew";
}

TEST_F(DiagramTest, FarOutTextsAreDrawnAsBarsOfTheirColour)
{
    add_class("Class", 100, 50, "x:int\n\ry:float", "area():float");
    const float scale = 0.3f;
    const sf::View far(sf::FloatRect(0.f, 0.f, 600 / scale, 400 / scale));
    const auto ink_in_bar = [&](const sf::Image& img, const TextLayout& layout, const sf::Text& text,
                                std::size_t line) {
        const sf::FloatRect bar = layout.bars.at(line);
        const sf::Vector2f at = text.getPosition();
        const unsigned y = static_cast<unsigned>((at.y + bar.top + bar.height / 2) * scale);
        unsigned n = 0;
        for (float x = bar.left + 4; x < bar.left + bar.width - 4; x += 4)
            n += img.getPixel(static_cast<unsigned>((at.x + x) * scale), y) == sf::Color(60, 60, 60);
        return n;
    };
    const sf::Image bars = render(*view, draw_classes_pass, &far);
    ASSERT_EQ(view->attr_layout.bars.size(), 2u);
    for (std::size_t line : {0u, 1u}) EXPECT_GE(ink_in_bar(bars, view->attr_layout, view->attr_text, line), 5u);
    EXPECT_GE(ink_in_bar(bars, view->method_layout, view->method_text, 0), 5u);
    EXPECT_GE(ink_in_bar(bars, view->name_layout, view->name_text, 0), 3u);
}
