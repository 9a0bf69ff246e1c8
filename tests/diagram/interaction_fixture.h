#pragma once
// A small diagram built in code and driven frame by frame through the shared
// state, the way the frame loop drives the interaction pass.

#include "diagram/interaction.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

class InteractionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new class keyed `key` (as the add button makes one) at (x, y).
    ClassRecord* add_class(const std::string& key, float x, float y);
    void add_link(ClassRecord* from, char from_side, ClassRecord* to, char to_side);
    std::size_t link_count() const;
    bool has_link(const ClassRecord* from, char from_side, const ClassRecord* to, char to_side) const;

    // One interaction pass with the pointer at (x, y); the button state is
    // whatever the last press or release left.
    void frame(float x, float y);
    void press(float x, float y);    // the left button goes down: held and pending
    void release(float x, float y);  // the left button comes up

    // Everything written to standard output since the last call.
    std::string traces();

    std::unique_ptr<NodeView> view;

private:
    std::ostringstream out_;
    std::streambuf* saved_cout_ = nullptr;
};

// Frees every class and link record and empties both lists (diagram_fixture.cpp).
void free_diagram();
