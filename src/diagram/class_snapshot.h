#pragma once
// A copy of every class's name, kind and texts and of every link that means
// something to the code, taken under diagram_mutex, so that generation on the
// worker thread never reads a record the main thread may change or free
// meanwhile.

#include "codegen/class_source.h"

DiagramSource snapshot_diagram();
