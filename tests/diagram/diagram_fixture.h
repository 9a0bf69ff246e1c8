#pragma once
// A diagram test starts from empty lists and fresh shared state, with the
// program's fonts loaded, and frees whatever records it made.

#include "diagram/node_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class DiagramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A class appended as the add button makes one, then given its texts.
    ClassRecord* add_class(const std::string& key, float x, float y, const std::string& attributes = "",
                           const std::string& methods = "");
    LinkRecord* add_link(ClassRecord* from, char from_side, ClassRecord* to, char to_side);

    std::unique_ptr<NodeView> view;
};
