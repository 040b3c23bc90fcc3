/*
 * Works out which placements a frame shows and in what pose, and finds clip classes by name. A
 * library looks among its own classes before it asks the shared one, so a folder can replace a
 * shared class under the same name.
 */
#include "clips/definition.h"

#include <algorithm>

namespace vorrand {

bool Placement::shownOn(int frame) const {
    return frames.empty() || std::ranges::any_of(frames, [frame](FrameRange range) {
               return frame >= range.first && frame <= range.last;
           });
}

// Between keyframes 1 and 5, frame 3 blends with a share of (3 - 1) / (5 - 1) = 0.5. Frames before
// the first or after the last keyframe take that keyframe's pose. The search needs the motion
// sorted by frame.
Pose Placement::poseOn(int frame) const {
    if (motion.empty()) return pose;
    const auto next = std::ranges::upper_bound(motion, frame, {}, &Keyframe::frame);
    if (next == motion.begin()) return next->pose;
    const Keyframe& previous = *(next - 1);
    if (next == motion.end()) return previous.pose;
    return blend(previous.pose, next->pose,
                 static_cast<double>(frame - previous.frame) / (next->frame - previous.frame));
}

// Looks through groups with neither name nor class, as Clip::find() does.
bool ClipDefinition::places(std::string_view name) const {
    return std::ranges::any_of(placements, [name](const Placement& placement) {
        const bool plainGroup = placement.name.empty() && placement.definition->className.empty();
        return placement.name == name || (plainGroup && placement.definition->places(name));
    });
}

const ClipDefinition& Library::add(ClipDefinition definition) {
    // A deque leaves its elements in place as it grows at the end, which the returned references
    // and the pointers in classes_ rely on. If a class name is added twice, lookups find the later
    // definition.
    const ClipDefinition& added = definitions_.emplace_back(std::move(definition));
    if (!added.className.empty()) classes_[added.className] = &added;
    return added;
}

const ClipDefinition* Library::find(std::string_view className) const {
    if (const auto found = classes_.find(className); found != classes_.end()) return found->second;
    return shared_ ? shared_->find(className) : nullptr;
}

const ClipDefinition& Library::at(std::string_view className) const {
    if (const ClipDefinition* definition = find(className)) return *definition;
    throw MissingArt("the art has no clip class '" + std::string(className) + "'");
}

}  // namespace vorrand
