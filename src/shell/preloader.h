#pragma once

#include <functional>

#include "shell/services.h"

namespace vorrand {

/// Runs a `PreloaderClass` clip: it counts to 100, a step a frame and never ahead of the loading,
/// shows the count as its frame, and calls `done` a second after the end.
void runPreloader(Director& director, const Clip& preloader, Content& content,
                  std::function<void()> done);

}  // namespace vorrand
