// The project loader under libFuzzer: the input is the bytes of a project file,
// its UML section (kinds, end texts, labels) included.
// Whatever it holds, the loader must not crash or touch memory it does not own;
// a refused input leaves the diagram on screen as it was; an accepted one leaves
// links that point only at loaded classes, and saves again into a file that
// loads back with as many classes and links.

#include "diagram/node_view.h"
#include "project/load.h"
#include "project/pack.h"
#include "project/parse.h"
#include "project/project_format.h"
#include "support/console_capture.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool in_class_list(const ClassRecord* r)
{
    for (const ClassRecord* c = class_list; c; c = c->next)
        if (c == r) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The traces of millions of loads would only slow the run down.
    static ConsoleDiscard silence;
    static NodeView* loader = new NodeView;

    copy_data(*loader, "Keep", false, 1.f, 2.f);
    Share_value::Data_MCTS.assign(data, data + size);
    if (load_buffer(*loader, "fuzz input")) {
        std::size_t classes = 0;
        std::size_t links = 0;
        for (const ClassRecord* c = class_list; c; c = c->next) ++classes;
        for (const LinkRecord* l = link_list; l; l = l->next, ++links)
            if (!in_class_list(l->from) || !in_class_list(l->to)) std::abort();
        const std::vector<std::uint8_t> saved = pack_project(class_list, link_list);
        const ParseResult again = parse_project(saved.data(), saved.size());
        if (!again.problem.empty() || again.project.classes.size() != classes ||
            again.project.links.size() != links)
            std::abort();
    } else if (!class_list || class_list->next || !same_key(class_list->PrimaryKey, "Keep") || link_list) {
        std::abort();
    }
    free_diagram();
    return 0;
}
