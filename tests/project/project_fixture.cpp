/*
 * Builds diagrams and project bytes for the tests and turns the live diagram into values that can
 * be compared. The byte helpers put a file together field by field without calling the program's
 * packing code, so a mistake there cannot hide itself in the expected bytes. The fixture wraps
 * each test in a clean set of shared lists, buffer, flags and message line, plus a folder of its
 * own.
 */
#include "project_fixture.h"

#include "platform/utf8.h"
#include "project/project_format.h"
#include "report/message_line.h"
#include "state/shared_state.h"
#include "support/diagram_records.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>

#include <unistd.h>

ClassRecord* add_class(const std::string& key, const std::string& name, const std::string& attributes,
                       const std::string& methods, float px, float py, float width, float height)
{
    return append_filled_class(key, name, attributes, methods, px, py, width, height);
}

void add_link(ClassRecord* from, char from_side, ClassRecord* to, char to_side)
{
    append_link_record(from, from_side, to, to_side);
}

Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The extern declarations in the header give these const objects external linkage. They are built
// at run time, so another file's global initialisers must not depend on them.
const Bytes sep{'\\', '_', '$'};
const Bytes marker{'.', '^', '$'};

Bytes numbers(float width, float height, float px, float py)
{
    Bytes out;
    // Copying the bits and shifting them out gives low byte first on any host: 250.f is 0x437A0000
    // and becomes 00 00 7A 43. Four floats and two counts make 24 bytes.
    for (float f : {width, height, px, py}) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        for (int s = 0; s < 32; s += 8) out.push_back(static_cast<std::uint8_t>(bits >> s));
    }
    for (int i = 0; i < 2; ++i) out.insert(out.end(), {1, 0, 0, 0});
    return out;
}

// Nothing is checked or shortened here, so a test can ask for fields that are too long or hold a
// NUL.
Bytes class_entry(const std::string& key, const std::string& name, const std::string& attributes,
                  const std::string& methods)
{
    return text(key) + sep + text(name) + sep + text(attributes) + sep + text(methods) + sep + numbers();
}

Bytes link_entry(const std::string& from, const std::string& to, const std::string& sides)
{
    return text(from) + sep + text(to) + sep + text(sides);
}

// Floats are compared exactly, so a NaN in a record would make a diagram differ from itself.
bool ClassValue::operator==(const ClassValue& o) const
{
    return key == o.key && name == o.name && attributes == o.attributes && methods == o.methods &&
           width == o.width && height == o.height && px == o.px && py == o.py &&
           attr_lines == o.attr_lines && method_lines == o.method_lines;
}

bool LinkValue::operator==(const LinkValue& o) const
{
    return from == o.from && to == o.to && from_side == o.from_side && to_side == o.to_side;
}

// GoogleTest uses this to print a failed comparison. Texts appear as sizes, and the side bytes
// print as letters, as in "link 0R -> 1L".
std::ostream& operator<<(std::ostream& os, const DiagramValue& d)
{
    for (const ClassValue& c : d.classes)
        os << "\n  class [" << c.key << "] [" << c.name << "] attrs " << c.attributes.size() << "B methods "
           << c.methods.size() << "B " << c.width << "x" << c.height << " at " << c.px << "," << c.py
           << " lines " << c.attr_lines << "/" << c.method_lines;
    for (const LinkValue& l : d.links)
        os << "\n  link " << l.from << l.from_side << " -> " << l.to << l.to_side;
    return os;
}

DiagramValue diagram_value()
{
    DiagramValue d;
    std::vector<const ClassRecord*> order;
    // The order of this walk gives each class the position by which links name it, so classes must
    // be gathered before links. Both text pointers of each record must be set.
    for (const ClassRecord* r = class_list; r; r = r->next) {
        order.push_back(r);
        d.classes.push_back({name_of(r->PrimaryKey), name_of(r->UserName), text_of(*r->AD), text_of(*r->MD),
                             r->width, r->height, r->px, r->py, r->attr_lines, r->method_lines});
    }
    auto index = [&](const ClassRecord* r) {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] == r) return i;
        // The failure does not stop the test; the index returned is one past the last class, which
        // no real link can have.
        ADD_FAILURE() << "a link points outside class_list";
        return order.size();
    };
    for (const LinkRecord* l = link_list; l; l = l->next)
        d.links.push_back({index(l->from), index(l->to), l->from_side, l->to_side});
    return d;
}

Bytes masked(Bytes plain)
{
    mask_bytes(plain);
    return plain;
}

// A file that cannot be opened reads as empty, so a size or content check is what reveals it.
Bytes read_file(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const std::filesystem::path& p, const Bytes& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::wstring wide(const std::filesystem::path& p)
{
    return utf8::decode(p.string());
}

void ProjectTest::SetUp()
{
    free_diagram();
    Share_value::Data_MCTS.clear();
    mode_flags.reset();
    reset_message_line();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // A slash, as in the names of parameterised tests, would split the folder name into several
    // levels.
    for (char& c : name)
        if (c == '/') c = '_';
    // The process number keeps test programs running side by side out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("qh-project-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    loader = new NodeView;
}

void ProjectTest::TearDown()
{
    delete loader;
    free_diagram();
    Share_value::Data_MCTS.clear();
    std::error_code ec;
    // The error code overload keeps a failed clean-up from throwing out of TearDown.
    std::filesystem::remove_all(dir, ec);
}
