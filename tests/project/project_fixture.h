#pragma once
// Shared helpers for the project tests: building diagrams, comparing them, and
// a fixture that leaves the lists, the buffer and the flags empty around each test.

#include "diagram/node_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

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

// Collects what the program writes to std::cout and std::cerr while alive
// (the test's own reports go to stdio and stay visible).
class StreamCapture {
public:
    StreamCapture();
    ~StreamCapture();
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;
    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }

private:
    std::ostringstream out_;
    std::ostringstream err_;
    std::streambuf* old_out_;
    std::streambuf* old_err_;
};

class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path dir; // a fresh folder for this test's files
    NodeView* loader = nullptr;
};
