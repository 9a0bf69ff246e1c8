#pragma once
// The frame loop's project steps: save, new and open, each acting on its request bit.

#include "app/app_context.h"

void save_step(AppContext& app);
void new_step();
void open_step(AppContext& app);
