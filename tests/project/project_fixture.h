#pragma once
// Shared helpers for the project tests: building diagrams, comparing them, and
// a fixture that leaves the lists, the buffer and the flags empty around each test.

#include "diagram/node_view.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A project file's plain bytes written by hand, apart from the program's packing.
Bytes text(const std::string& s);
Bytes operator+(Bytes a, const Bytes& b);
extern const Bytes sep;    // ends each field
extern const Bytes marker; // ends the class entries
// A class entry's six numbers: these four floats, low byte first, then both line counts 1.
Bytes numbers(float width = 250.f, float height = 95.f, float px = 10.f, float py = 20.f);
// A class entry with these fields and the numbers' defaults.
Bytes class_entry(const std::string& key, const std::string& name = "N", const std::string& attributes = "",
                  const std::string& methods = "");
Bytes link_entry(const std::string& from, const std::string& to, const std::string& sides = "RL");

// Appends a class record with these fields; line counts follow the texts.
ClassRecord* add_class(const std::string& key, const std::string& name, const std::string& attributes = "",
                       const std::string& methods = "", float px = 0.f, float py = 0.f,
                       float width = 250.f, float height = 95.f);
void add_link(ClassRecord* from, char from_side, ClassRecord* to, char to_side);

// Everything a diagram holds, by value, with links as positions in class_list.
struct ClassValue {
    std::string key, name, attributes, methods;
    float width, height, px, py;
    std::uint32_t attr_lines, method_lines;
    bool operator==(const ClassValue& o) const;
};
struct LinkValue {
    std::size_t from, to;
    std::uint8_t from_side, to_side;
    bool operator==(const LinkValue& o) const;
};
struct DiagramValue {
    std::vector<ClassValue> classes;
    std::vector<LinkValue> links;
    bool operator==(const DiagramValue& o) const { return classes == o.classes && links == o.links; }
};
std::ostream& operator<<(std::ostream& os, const DiagramValue& d);
DiagramValue diagram_value();

Bytes masked(Bytes plain);
Bytes read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, const Bytes& bytes);
std::wstring wide(const std::filesystem::path& p);

class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path dir; // a fresh folder for this test's files
    NodeView* loader = nullptr;
};
