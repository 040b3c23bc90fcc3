/*
 * Fills in one Variant for each kind of room and returns it by value. A field that is not named
 * here keeps its default from the header, so changing a default there also changes every kind that
 * leaves it out. The designated initializers must follow the order in which the fields are
 * declared.
 */
#include "rooms/common/variant.h"

namespace vorrand::rooms {

// Panels jump instead of sliding, as both durations are zero; their two places differ only in
// height, by 1000. With animationStep left at 300ms, stepping a clip from frame 2 to 4 takes
// 600ms.
Variant level1Variant() {
    return {.bar = {.name = "invantory",
                    .slots = 15,
                    .parkPoint = {84.75, -815.3},
                    .nextArrow = "Next_inv",
                    .nextBlocker = "nhit_mc",
                    .previousBlocker = "phit_mc",
                    .dimAtStart = 0.58,
                    .dim = 0.58},
            .taken = temp,
            .roomBlocker = "stop_mc",
            .everyStartUnblocks = false,
            .gesture = Gesture::click,
            .panelIn = {{593.25, 339.25}, 0ms},
            .panelOut = {{593.25, 1339.25}, 0ms},
            .panelsKeepSelection = true,
            .usesKeepSelection = true};
}

// Room and animation have separate blockers here. At 400ms a step, going from frame 1 to 4 takes
// 1200ms.
Variant levels2to5Variant() {
    return {.bar = {.name = "storagedevice",
                    .iconStem = "stobj",
                    .dimAtStart = 0.58,
                    .dimOnFarPages = 0.58},
            .taken = th,
            .roomBlocker = "panel_stop_mc",
            .animationBlocker = "stop_mc",
            .startDelay = 10ms,
            .animationStep = 400ms,
            .puzzleStartDelay = 100ms,
            .panelIn = {{557, 309}, 500ms},
            .panelOut = {{594.15, 1406.3}, 1000ms}};
}

Variant level4Variant() {
    // Starting from a copy means that edits to levels2to5Variant() reach level 4 too, except in
    // the fields set below.
    Variant variant = levels2to5Variant();
    variant.bar.dimOnFarPages = 0.5;
    // Copies the name as it is at this point; a roomBlocker assigned further down would leave the
    // two different.
    variant.animationBlocker = variant.roomBlocker;
    variant.panelIn = {{512, 309}, 500ms};
    variant.panelOut = {{-1037, 309}, 500ms};
    return variant;
}

// The back button's name is also written out in level 6's plan, which hides and reveals it by
// path, so both must change together. Leaving startDelay unset means no wait at all.
Variant level6Variant() {
    return {.bar = {.name = "panel_mc", .slotStem = "ref", .slots = 20},
            .taken = viewArray,
            .backButton = "bck_btn",
            .roomBlocker = "panelStop_mc",
            .animationBlocker = "panelStop_mc",
            .closeGesture = Gesture::press,
            .panelIn = {{500, 330}, 1000ms},
            .panelOut = {{-1037, 330}, 500ms},
            .panelsKeepSelection = true};
}

Variant levels7to10Variant() {
    // One glow serves both icons and slots, replacing two defaults that differ from each other.
    constexpr Glow glowVarh{.blur = 7, .strength = 7, .quality = 7};
    return {.bar = {.name = "invent",
                    .nextBlocker = "next_hit",
                    .previousBlocker = "prev_hit",
                    .dimOnFarPages = 0.58,
                    .iconGlow = glowVarh,
                    .slotGlow = glowVarh},
            .taken = v,
            .roomBlocker = "panel_stop",
            .animationBlocker = "panel_stop",
            .everyStartUnblocks = false,
            .startDelay = 0ms,
            .panelIn = {{500, 330}, 500ms},
            .panelOut = {{-1037, 330}, 500ms}};
}

}  // namespace vorrand::rooms
