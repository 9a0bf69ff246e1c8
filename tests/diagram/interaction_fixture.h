#pragma once
// A small diagram built in code and driven frame by frame through the shared
// state, the way the frame loop drives the interaction pass.

#include "diagram_fixture.h"
#include "diagram/interaction.h"
#include "support/console_capture.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <memory>
#include <optional>
#include <string>

class InteractionTest : public DiagramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::size_t link_count() const;
    bool has_link(const ClassRecord* from, char from_side, const ClassRecord* to, char to_side) const;

    // From now on every frame also runs the drawing pass, which ends link drags.
    void draw_frames();

    // One interaction pass with the pointer at (x, y); the button state is
    // whatever the last press or release left.
    void frame(float x, float y);
    void press(float x, float y);    // the left button goes down: held and pending
    void release(float x, float y);  // the left button comes up

    // Everything written to standard output since the last call.
    std::string traces();

private:
    std::optional<ConsoleCapture> console_;
    std::unique_ptr<sf::RenderTexture> canvas_;
};
