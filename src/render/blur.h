#pragma once

#include "render/surface.h"

namespace vorrand {

/// Blurs an alpha-only surface in place, then multiplies it by `strength`.
void blurAlpha(const Surface& mask, double sigma, double strength);

}  // namespace vorrand
