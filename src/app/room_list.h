#pragma once

#include <map>

#include "rooms/common/plan.h"

namespace vorrand {

/// The built-in rooms by level. The art of level N is in `assets/levelN`.
const std::map<int, rooms::Plan (*)()>& roomList();

}  // namespace vorrand
