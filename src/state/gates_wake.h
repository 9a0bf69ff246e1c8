#pragma once
// The generation window's worker sleeps while its window is closed. Whoever
// gives it something to do (asks for the window, asks it to stop) changes the
// flag it reads first and then wakes it here. Safe to call from any thread.

#include <functional>

// Wakes the worker if it sleeps, so that it reads its flags again.
void wake_gates_worker();

// Sleeps until `ready()` holds; it is checked at once and after every wake.
void sleep_until_gates_woken(const std::function<bool()>& ready);
