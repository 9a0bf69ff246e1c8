#include "app/main_w.h"
#include "app/shared_state.h"

void MainW::events()
{
    frame_time = frame_clock.restart();
    frame_seconds = frame_time.asSeconds();
    pan_speed = frame_seconds * 800.f;
    while (window->pollEvent(event)) handle_event(*this, event);
}

void handle_event(MainW&, const sf::Event&) {}
