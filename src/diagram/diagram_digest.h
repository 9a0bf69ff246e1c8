#pragma once
// A digest of everything the drawing pass shows of the diagram: every class and
// link record, the editor's marks (the selected class or link, the section
// edited and the text typed into it, the chooser on offer) and
// diagram_revision(). Equal digests in two passes
// mean the same picture of the diagram at the same view; a difference means it
// must be drawn again. Reads class_list and link_list: call it under
// diagram_mutex, or on the main thread.

#include "diagram/node_view.h"

#include <cstdint>

std::uint64_t diagram_digest(const NodeView& view);
