#pragma once
// A copy of every class's name and texts, taken under diagram_mutex, so that
// generation on the worker thread never reads a record the main thread may
// change or free meanwhile.

#include "codegen/class_source.h"

#include <vector>

std::vector<ClassSource> snapshot_classes();
