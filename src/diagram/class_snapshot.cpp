#include "diagram/class_snapshot.h"

#include "diagram/records.h"
#include "state/shared_state.h"

std::vector<ClassSource> snapshot_classes()
{
    std::vector<ClassSource> classes;
    std::lock_guard<std::mutex> lock(diagram_mutex);
    for (const ClassRecord* r = class_list; r; r = r->next) {
        ClassSource c;
        c.name = name_of(r->UserName);
        if (r->AD) c.attributes = text_of(*r->AD);
        if (r->MD) c.methods = text_of(*r->MD);
        classes.push_back(std::move(c));
    }
    return classes;
}
