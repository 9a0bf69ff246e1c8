#pragma once
// What the frame loop works with: the objects built at start-up and the state
// the loop keeps from one pass to the next.

#include "app/main_w.h"
#include "app/message_bar.h"
#include "app/window_geometry.h"
#include "app/zoom.h"
#include "diagram/node_view.h"
#include "panel/side_panel.h"
#include "platform/file_dialog.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <random>
#include <string>

struct FrameLoopState {
    ZoomState zoom;
    GeometrySnapshot snap{};
    MessageBar message_bar;
};

struct AppContext {
    sf::RenderWindow& window;
    MainW& main_w;
    std::mt19937& rng;
    std::wstring startup_path;
    NodeView& canvas_editor;
    NodeView& loader_editor;
    FileDialog& file_dialog;
    SidePanel& panel;
    FrameLoopState loop;
};

// One pass of the main window's frame loop.
void run_frame(AppContext& app);
