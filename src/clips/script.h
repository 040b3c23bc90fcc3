#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "clips/clip.h"

namespace vorrand {

class Stage;

using FrameAction = std::function<void(const Clip&)>;

/// The frame actions of one director, shared with every clip that it has made.
struct Script {
    Stage& stage;
    std::map<std::pair<const ClipDefinition*, int>, std::vector<FrameAction>> actions;
};

}  // namespace vorrand
