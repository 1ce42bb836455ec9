#pragma once
// Static state of the game lasts for the process. A runtime reset stands for a relaunch inside one
// test process, so each holder of such state registers how to drop it.

#include <functional>

namespace StaticState {

// Runs `drop` at every runtime reset from now on. Register once per holder.
void OnReset(std::function<void()> drop);

}  // namespace StaticState
