#pragma once
// A document test starts from empty lists and frees whatever records it made;
// the program's traces are kept out of the test's output.

#include "diagram/node_view.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

ClassRecord* add_class(const std::string& key, float px = 0.f, float py = 0.f, const std::string& attributes = "",
                       const std::string& methods = "");
void add_link(ClassRecord* from, char from_side, ClassRecord* to, char to_side);
ClassRecord* find_class(const std::string& key);

// The plain bytes a save of the diagram would write.
Bytes packed();

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<NodeView> view;

private:
    std::optional<ConsoleCapture> quiet_;
};
