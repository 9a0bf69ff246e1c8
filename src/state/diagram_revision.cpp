/*
 * Raises the count before requesting the frame, so that frame can see the change.
 */
#include "state/diagram_revision.h"

#include "state/frame_requests.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> revision{0};

} // namespace

void diagram_changed()
{
    revision.fetch_add(1);
    request_frame();
}

std::uint64_t diagram_revision() { return revision.load(); }
