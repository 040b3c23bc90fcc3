// The four kinds of room share one machinery. These are all the ways in which they differ.
#pragma once

#include <optional>
#include <string>

#include "clips/clip.h"
#include "rooms/common/flags.h"

namespace vorrand::rooms {

/// The mark of a selected slot, and of a puzzle's finished step.
inline constexpr Glow markGlow{.blur = 7, .strength = 5, .quality = 5};

struct BarStyle {
    std::string name;
    std::string slotStem = "pos";
    std::string iconStem = "obj";
    int slots = 30;
    Point parkPoint{0.45, -428.6};  ///< Out of sight: earlier pages and icons not yet found.
    std::string nextArrow = "next_inv";
    std::string previousArrow = "prev_inv";
    std::string nextBlocker = "nhit";
    std::string previousBlocker = "phit";
    double dimAtStart = 0.5;     ///< Of both arrows.
    double dim = 0.5;            ///< Of a disabled arrow.
    double dimOnFarPages = 0.5;  ///< Of the next arrow after it has led to page 2 or beyond.
    Glow iconGlow{.blur = 5, .strength = 4, .quality = 4};
    Glow slotGlow = markGlow;
};

struct Slide {
    Point to;
    Millis duration;
};

struct Variant {
    BarStyle bar;
    FlagFamily taken;

    std::string backButton = "back_btn";
    /// Covers the views while a close-up panel is open. Its frame 1 is clear, its frame 2 a shade.
    std::string roomBlocker;
    /// Covers the views while an object moves. It may be the room blocker, or empty for none.
    std::string animationBlocker;
    /// Whether every room start lifts the blockers, or only the first.
    bool everyStartUnblocks = true;

    /// From showing the first view to the room start; none for at once.
    std::optional<Millis> startDelay;
    Millis animationStep = 300ms;
    Millis puzzleStartDelay = 300ms;

    /// What icons, arrows, pick-ups, targets and an object's buttons react to.
    Gesture gesture = Gesture::press;
    Gesture closeGesture = Gesture::click;
    Slide panelIn;
    Slide panelOut;

    bool panelsKeepSelection = false;
    /// A use that fails changes nothing at all, and one that succeeds only ends the glow.
    bool usesKeepSelection = false;
};

Variant level1Variant();
Variant levels2to5Variant();
/// Levels 2 to 5's, with panels that come from the side and one blocker for both purposes.
Variant level4Variant();
Variant level6Variant();
Variant levels7to10Variant();

}  // namespace vorrand::rooms
