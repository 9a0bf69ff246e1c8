#pragma once
// A large diagram built with the program's own records, shared by the project
// benchmarks and the tool that writes the start-up project file.

#include <cstddef>

constexpr int big_class_count = 1000;

// Replaces class_list and link_list with `classes` classes whose attribute and
// method texts are about 1 KB each, laid out on a grid, and as many links, each
// class's right handle to the next class's left handle (the last to the first).
void build_big_project(int classes = big_class_count);

