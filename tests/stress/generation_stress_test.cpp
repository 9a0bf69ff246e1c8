// The worker copies the diagram and generates from the copy over and over
// while the main thread adds, edits, links, deletes and clears classes. Built with
// ThreadSanitizer in the test script: any unguarded access is reported there.

#include "codegen/generate.h"
#include "diagram/class_snapshot.h"
#include "diagram/interaction.h"
#include "diagram/node_view.h"
#include "platform/platform.h"
#include "state/shared_state.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every class the main thread writes carries a number in its name and texts,
// all set under one lock, so a copy taken mid-change would not match itself.
std::string name_for(int n) { return "C" + std::to_string(n); }
std::string attributes_for(int n) { return "a" + std::to_string(n) + ":int\nb:float"; }
std::string methods_for(int n) { return "m" + std::to_string(n) + "():void\n"; }

bool consistent(const ClassSource& c)
{
    if (c.name.size() < 2 || c.name[0] != 'C') return false;
    const int n = std::atoi(c.name.c_str() + 1);
    return c.name == name_for(n) && c.attributes == attributes_for(n) && c.methods == methods_for(n);
}

// A link's object end carries a number in its multiplicity and the same in
// its role, set under one lock with its kind.
void mark_link(LinkRecord& l, std::mt19937& rng)
{
    l.kind = static_cast<LinkKind>(1 + rng() % (link_kind_count - 1));
    const std::string n = std::to_string(rng() % 9 + 1);
    std::memset(l.to_mult, 0, sizeof l.to_mult);
    std::memset(l.to_role, 0, sizeof l.to_role);
    std::memcpy(l.to_mult, n.data(), n.size());
    std::memcpy(l.to_role, ("r" + n).data(), n.size() + 1);
}

bool consistent(const RelationSource& r, std::size_t classes)
{
    return r.subject < classes && r.object < classes && r.kind != LinkKind::plain &&
           r.object_role == "r" + r.object_multiplicity;
}

std::size_t link_count()
{
    std::size_t n = 0;
    for (LinkRecord* l = link_list; l; l = l->next) ++n;
    return n;
}

std::size_t class_count()
{
    std::size_t n = 0;
    for (ClassRecord* r = class_list; r; r = r->next) ++n;
    return n;
}

ClassRecord* class_at(std::size_t i)
{
    ClassRecord* r = class_list;
    while (r && i--) r = r->next;
    return r;
}

// One editing operation of the main thread, under the lock as the frame loop
// takes it: add, rename and retext, link, change a link's kind and end,
// delete, or clear.
void edit_once(NodeView& view, std::mt19937& rng, int& next_number)
{
    const int action = static_cast<int>(rng() % 100);
    std::lock_guard<std::mutex> lock(diagram_mutex);
    const std::size_t count = class_count();
    if (count == 0 || (action < 35 && count < 30)) {
        const int n = next_number++;
        copy_data(view, name_for(n), false, 0.f, 0.f);
        ClassRecord* r = class_at(count);
        store_text(*r->AD, attributes_for(n));
        store_text(*r->MD, methods_for(n));
    } else if (action < 65) {
        ClassRecord* r = class_at(rng() % count);
        const int n = next_number++;
        store_name(r->UserName, name_for(n));
        store_text(*r->AD, attributes_for(n));
        store_text(*r->MD, methods_for(n));
    } else if (action < 75) {
        LinkRecord* l = new_link_record(class_at(rng() % count), 'R', class_at(rng() % count), 'L');
        mark_link(*l, rng);
        append_link(l);
    } else if (action < 85) {
        LinkRecord* l = link_list;
        for (std::size_t i = link_count() ? rng() % link_count() : 0; l && i > 0; --i) l = l->next;
        if (l) mark_link(*l, rng);
    } else if (action < 98) {
        std::strcpy(view.active_key, class_at(rng() % count)->PrimaryKey);
        view.active = true;
        delete_active(view);
    } else {
        free_diagram();
    }
}

struct ScratchFolder {
    fs::path previous = fs::current_path();
    fs::path path;
    ScratchFolder()
    {
        char pattern[] = "/tmp/qh-stress.XXXXXX";
        path = mkdtemp(pattern);
        fs::current_path(path);
    }
    ~ScratchFolder()
    {
        fs::current_path(previous);
        fs::remove_all(path);
    }
};

} // namespace

TEST(GenerationStress, SnapshotsAndGenerationNeverSeeAHalfChangedClass)
{
    ScratchFolder scratch;
    NodeView view;

    const fs::path chosen_path = scratch.path / "chosen";
    fs::create_directory(chosen_path);
    const std::wstring chosen = platform::from_utf8(chosen_path.string() + "/");

    std::atomic<bool> stop{false};
    std::atomic<int> generations{0};
    std::atomic<int> torn{0};
    int edits = 0;
    {
        ConsoleDiscard quiet; // the traces of thousands of generations
        std::thread worker([&] {
            while (!stop.load()) {
                const DiagramSource diagram = snapshot_diagram();
                for (const ClassSource& c : diagram.classes)
                    if (!consistent(c)) ++torn;
                for (const RelationSource& r : diagram.relations)
                    if (!consistent(r, diagram.classes.size())) ++torn;
                generate_files(diagram, generations.load() % 2 ? data_folder() : chosen);
                ++generations;
            }
        });

        std::mt19937 rng(7);
        int next_number = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end || generations.load() < 20) {
            edit_once(view, rng, next_number);
            ++edits;
            // The real main thread leaves the lock between frames; so does this one.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        stop.store(true);
        worker.join();
    }

    EXPECT_EQ(torn.load(), 0);
    EXPECT_GE(generations.load(), 20);
    EXPECT_GT(edits, 100);
    std::cerr << generations.load() << " generations against " << edits << " edits\n";
    free_diagram();
}
