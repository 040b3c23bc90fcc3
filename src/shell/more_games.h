#pragma once

#include "shell/services.h"
#include "shell/settings.h"

namespace vorrand {

/// Wires a freshly created more-games panel: its scrolling list of links and its close button.
void wireMoreGames(const Clip& panel, Tweens& tweens, Links& links, const Settings& settings);

}  // namespace vorrand
