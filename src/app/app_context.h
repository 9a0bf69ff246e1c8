#pragma once
// What the frame loop works with: the objects built at start-up and the state
// the loop keeps from one pass to the next.

#include "app/canvas_picture.h"
#include "app/document_session.h"
#include "app/frame_look.h"
#include "app/frame_pace.h"
#include "app/kept_back_buffer.h"
#include "app/main_w.h"
#include "app/message_bar.h"
#include "app/window_geometry.h"
#include "app/zoom.h"
#include "diagram/node_view.h"
#include "panel/side_panel.h"
#include "platform/file_dialog.h"
#include "project/load.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <future>
#include <optional>
#include <random>
#include <string>

struct FrameLoopState {
    ZoomState zoom;
    GeometrySnapshot snap{};
    MessageBar message_bar;
    bool input_before = false;  // the previous pass had input
    bool unrecorded = false;    // a drag or edit under way has changed the diagram
    unsigned edits_seen = 0;    // the canvas's count of ended edits at the last pass
    // When the recovery copy wants a pass of its own, even if nothing else happens.
    std::optional<RecoveryKeeper::Clock::time_point> recovery_due;
    FramePace pace;
    std::string project_title;  // what the title strip says
    std::optional<FrameLook> shown;  // the look of the frame on screen; none before the first
    FrameClock::time_point shown_at{};
    bool look_changed = false;  // the last pass changed what the window shows
    CanvasPicture picture;      // the canvas of a frame, for frames that change only what lies over it
    KeptBackBuffer kept;        // whether the window's buffer still holds the frame on screen
    std::optional<sf::IntRect> caret_pixels;  // where the frame on screen has the edited text's caret
};

struct AppContext {
    sf::RenderWindow& window;
    MainW& main_w;
    std::mt19937& rng;
    std::wstring startup_path;
    std::future<ProjectFileRead> startup_read;  // startup_path, read while the window was made
    NodeView& canvas_editor;
    NodeView& loader_editor;
    FileDialog& file_dialog;
    SidePanel& panel;
    DocumentSession& document;
    FrameLoopState loop;
};

// One pass of the main window's frame loop.
void run_frame(AppContext& app);
