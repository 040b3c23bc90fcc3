// Level 6: a living room of the seventies, at night.
//
// The front door takes the two halves of one key. The mirrors tell how to get the first. The way to
// the second leads from the window through the sideboard, the television, the wall cabinet, the
// toolbox and the loudspeaker to the fish tank.
#include "puzzles/wheel_lock.h"

namespace vorrand::rooms {
namespace {

enum Item {
    glassSun = 1,
    glassLeaf,
    smallKey,
    torch,
    firstBattery,
    secondBattery,
    remote,
    scissors,
    orangeHalfKey,
    screwdriver,
    magnet,
    greenHalfKey,
};

enum Progress {
    hit1,  // sun set in the window
    hit2,  // leaf set in the window
    h7,    // sideboard's left door open
    h6,    // sideboard's right door open
    p1,    // first battery in the remote
    p2,    // second battery in the remote
    h9,    // television on
    h19,   // wall cabinet open
    h17,   // toolbox's cord cut
    h22,   // loudspeaker unscrewed
    h23,   // magnet hung over the tank
    h30,   // half key no longer lies on the gravel
    h11,   // left mirror lit
    h12,   // right mirror lit
    swn,   // the big orange open
    h21,   // orange half key in the door
    h24,   // green half key in the door
};

// Taken.
constexpr Flag w3 = viewArray[smallKey];
constexpr Flag w6 = viewArray[torch];
constexpr Flag h1 = viewArray[firstBattery];
constexpr Flag h2 = viewArray[secondBattery];
constexpr Flag w11 = viewArray[scissors];
constexpr Flag w12 = viewArray[orangeHalfKey];
constexpr Flag w13 = viewArray[screwdriver];
constexpr Flag h32 = viewArray[magnet];
constexpr Flag h26 = viewArray[greenHalfKey];

const Condition windowMended = allOf({hit1, hit2});
const Condition torchEmptied = allOf({h1, h2});
const Condition remoteLoaded = allOf({p1, p2});
// The emptied torch leaves the bar as its panel closes, and goes back to its cubby.
const Condition torchPutBack = [](const Room& room) {
    return room.has(torchEmptied) && !room.panelOpen(torch);
};

// The petals of the window's four flowers.
const WheelLock bwpz{.wheels = {{"s", 10, {5, 7, 3, 4}}}, .reward = {{show("s8")}}};
// The letters that the television shows on its star, planet, moon and comet.
const WheelLock bmm{.wheels = {{"s", 26, {2, 15, 15, 13}}}, .reward = {{show("s23")}}};
// The year that stands backwards in the two mirrors.
const WheelLock clz{.wheels = {{"s", 9, {8, 9, 1, 7}}}, .reward = {{set(swn), show("s21")}}};

/// A link to one view until something is open, and to another from then on.
Step linkBy(Flag open, const std::string& path, const std::string& before,
            const std::string& afterwards) {
    return button(path, {when(open, {show(afterwards)}, {show(before)})});
}

/// A pick-up that lies in an object of the room, which is drawn without it once it is taken.
Step offerFrom(const std::string& holder, const std::string& path, Item item) {
    return inOrder({restore(holder), offer(path, item, {restore(holder)})});
}

// The loudspeaker and the tank keep the player until they have given up their item.
Step holdUntil(Flag taken) {
    return hiddenIf(no(taken), "bck_btn");
}
const Step releasePlayer = inRoom({reveal("bck_btn")});

std::vector<View> views() {
    const Step switchfun2 = button(
        "switch2_mc", {set(h11), restore("mirror_mc"), restore("light_mc"), restore("switch2_mc")});
    const Step switchfun3 = button("switch3_mc", {set(h12), restore("mirror1_mc"),
                                                  restore("light1_mc"), restore("switch3_mc")});
    return {
        {"s1",
         "",
         {link("forw_btn", "s2"), link("s1hit1", "s3"), link("s1hit2", "s4"), link("s1hit3", "s5"),
          linkBy(swn, "orange_mc", "s20", "s21"), linkBy(h19, "alpa_mc", "s22", "s23"),
          link("tv1_mc", "s18"), when(no(h32), {linkBy(h22, "speaker1_mc", "s25", "s26")})}},
        {"s5", "s1", {target("hitt1"), target("hitt2"), when(windowMended, {show("s6")})}},
        {"s21", "s1", {offerFrom("orange_mc", "sObj12", orangeHalfKey)}},
        {"s23", "s1", {set(h19), offerFrom("alpa_mc", "sObj11", scissors)}},
        {"s25", "s1", {target("hitt7")}},
        {"s26", "s1", {holdUntil(h32), link("magnets_mc", "s28")}},
        {"s28",
         "s1",
         {holdUntil(h32), offer("sObj15", magnet, {restore("speaker1_mc"), releasePlayer})}},

        {"s2",
         "",
         {link("prev_btn", "s1"), linkBy(h7, "table_mc", "s7", "s8"),
          linkBy(h6, "lock_mc", "s9", "s10"), link("switch_mc", "s19"),
          linkBy(h17, "box_mc", "s231", "s24"), link("maindoor1_mc", "s29"),
          link("finalkey_mc", "s33")}},
        {"s7", "s2"},
        {"s8", "s2", {set(h7), offerFrom("locker1_mc", "tab_mc.sObj3", smallKey)}},
        {"s9", "s2", {target("hitt3")}},
        {"s10", "s2", {offerFrom("locker1_mc", "sObj4", torch)}},
        {"s19", "s2", {switchfun2, switchfun3}},
        {"s231", "s2", {target("hitt5")}},
        {"s24", "s2", {offerFrom("box_mc", "box1_mc.sObj13", screwdriver)}},
        {"s29", "s2", {target("hitt6")}},
        {"s33", "s2", {target("hitt8")}},
        {"s35", "s2", {beginExit(), after(1000ms, {show("s36")})}},
        {"s36", "s2", {play("overdoor_mc.overdoor1_mc", 2)}},
    };
}

std::vector<Look> looks() {
    return {
        {{"sObj1"}, {offer(itself, glassSun)}},
        {{"sObj2"}, {offer(itself, glassLeaf)}},
        {{"sObj7"}, {offer(itself, remote)}},
        {{"window_mc"}, {frameIf(hit1, 2), frameIf(hit2, 3), frameIf(windowMended, 4)}},
        {{"piece1"}, {frameIf(hit1, 2)}},
        {{"piece2"}, {frameIf(hit2, 2)}},
        {{"moonlight"}, {frameIf(windowMended, 2)}},
        {{"orange_mc"}, {when(swn, {send(itself, 2), hiddenIf(w12, "halfkey_mc")})}},
        {{"alpa_mc"}, {when(h19, {send(itself, 2), hiddenIf(w11, "scissors")})}},
        {{"tv1_mc"}, {frameIf(h9, 2)}},
        {{"tv_mc"}, {frameIf(h9, 15)}},
        {{"speaker1_mc"}, {frameIf(h22, 2), frameIf(h32, 3)}},

        {{"locker1_mc"},
         {within("locker_mc", {frameIf(h7, "door_mc", 2), frameIf(w3, "door_mc", 3),
                               frameIf(h6, "lock1_mc", 2), frameIf(w6, "lock1_mc", 3),
                               when(torchPutBack, {reveal("lock1_mc.spent_torch")})})}},
        {{"mirror_mc"}, {frameIf(h11, 10)}},
        {{"mirror1_mc"}, {frameIf(h12, 10)}},
        {{"light_mc", "lights_mc", "switch2_mc"}, {frameIf(h11, 2)}},
        {{"light1_mc", "lights1_mc", "switch3_mc"}, {frameIf(h12, 2)}},
        {{"box_mc"}, {frameIf(h17, 2), frameIf(w13, 3)}},
        {{"maindoor_mc", "maindoor1_mc", "maindoor2_mc"}, {frameIf(h21, 2), frameIf(h24, 3)}},
        {{"finalkey_mc", "finalkey1_mc", "finalkeys_mc"},
         {when(h23, {send(itself, 2), send("magpage_mc", 20)})}},
        {{"aa_mc"}, {hiddenIf(h30)}},
    };
}

// The first press takes the cap off the torch. Each battery slides out when the one before is gone.
const Step turnfun1 = when(
    torchEmptied, {send(itself, 2)},
    {when(h1, {send("sObj5", 2), offer("sObj5", secondBattery)},
          {send("cap", 2), send("sObj4", 2), offer("sObj4", firstBattery), iconLook(torch, 2)})});

// The remote reaches the television only from close by.
const Step powerfun = when(allOf({inView("s18"), no(h9)}),
                           {set(h9), send("rem_mc.power_mc", 2), inRoom({play("tv_mc", 2)}),
                            closePanel(remote), takeAway(remote)});

std::vector<Object> objects() {
    return {
        {{"bwpz"}, {{1, {bwpz}}}},
        {{"bmm"}, {{1, {bmm}}}},
        {{"clz"}, {{1, {clz}}}},
        {{"fhdfhggdf_922", "fdgfdgdfg_1186"}, {{2, {clz.display()}}}},
        {{"television"}, {{15, {stop()}}}},
        // The window's buds open once, and the flowers stay.
        {{"blooming"}, {{40, {stop()}}}},

        // The rod over the tank, its twin, and the magnet on its line.
        {{"cvdfzgfdg_1207", "gfdsgfd_1184"},
         {{2, {offer("magpage_mc.sObj16", greenHalfKey, {releasePlayer})}}}},
        {{"gdsgfscopy_1209"}, {{2, {set(h30), restore("aa_mc")}}, {20, {stop()}}}},

        // The torch, the remote's panel, and the remote's battery compartment.
        {{"DGFSSGFDS_1031"}, {{1, {button(itself, {turnfun1})}}}},
        {{"kjhgfcdxz_1041"},
         {{1, {target("hitt4"), button("sObj9", {frameIf(remoteLoaded, 2)})}},
          {2, {button("rem_mc.power_mc", {powerfun}), iconLook(remote, 2)}}}},
        {{"Symbol25copy3_1042"}, {{2, {iconLook(remote, 3)}}}},

        // The front door, swinging open.
        {{"cvgx_1215"}, {{5, {stop(), complete()}}}},
    };
}

std::vector<Use> uses() {
    const Steps loadRemote = {
        when(remoteLoaded, {send("invent_mc.sObj9", 3), after(500ms, {send("invent_mc", 2)})},
             {send("invent_mc.sObj9", 2)})};
    return {
        {glassSun, "hitt1", hit1, {restore("piece1"), restore("moonlight")}},
        {glassLeaf, "hitt2", hit2, {restore("piece2"), restore("moonlight")}},
        {smallKey, "hitt3", h6, {show("s10"), advert()}},
        {firstBattery, "hitt4", p1, loadRemote},
        {secondBattery, "hitt4", p2, loadRemote},
        {scissors, "hitt5", h17, {show("s24"), advert()}},
        {orangeHalfKey,
         "hitt6",
         h21,
         {when(h24, {show("s35")}, {restore("maindoor_mc"), advert()})}},
        {greenHalfKey, "hitt6", h24, {when(h21, {show("s35")}, {restore("maindoor_mc")})}},
        // The blocker lifts as the grille's view is left.
        {screwdriver,
         "hitt7",
         h22,
         {hide("speaker1_mc"), within("test7", {reveal(itself), block(), play(itself, 2)}),
          after(3000ms, {show("s26")})}},
        {magnet,
         "hitt8",
         h23,
         {send("finalkeys_mc", 2), play("finalkeys_mc.magpage_mc", 2), advert(), holdUntil(h26)}},
    };
}

std::vector<Panel> panels() {
    return {
        {.item = torch,
         .name = "invent1_mc",
         .closeButton = "close1_mc",
         .leavesWhen = torchEmptied,
         .onClose = {restore("locker1_mc")}},
        {.item = remote, .name = "invent_mc", .closeButton = "close_mc", .opensOverOthers = true},
    };
}

}  // namespace

Plan level6() {
    return {.className = "level6",
            .variant = level6Variant(),
            .views = views(),
            .looks = looks(),
            .objects = objects(),
            .uses = uses(),
            .panels = panels()};
}

}  // namespace vorrand::rooms
