// Level 8: an observatory at midnight.
//
// The telescope's screen gives the number of the chest, and the chest the wheel of the safe. What
// the safe holds leads two ways, to the two halves of the combination that guards the door's key:
// the hourglass to a chart of the planets, and the mallet to the lamp that shows the comet box.
#include "puzzles/lit_cell_board.h"
#include "puzzles/timing_chain.h"
#include "puzzles/wheel_lock.h"

namespace vorrand::rooms {
namespace {

enum Item {
    screwdriver = 1,
    handwheel,
    hourglass,
    mallet,
    cog,
    lens,
    chart,
    cometMedal,
    doorKey,
};

enum Progress {
    ap,      // moon map swung aside
    vt,      // the lever pulled that rolls the screen's shutter up
    rti,     // chart unrolled
    cgu,     // the pier's locker opened
    dlk,     // chest unlocked
    bc,      // orrery solved
    brn,     // the orrery's first moon caught
    kkh,     // star board solved
    ggcout,  // hits on the star board
};

const Step freefun1 = takeAway(chart);

// The stars of the four constellations on the telescope's screen, counted.
const WheelLock nupz{.wheels = {{"s", 10, {3, 10, 6, 4}}}, .reward = {{set(dlk), show("s21")}}};

// The chart's planets from the sun outwards, over the ways in which the box's comets fly.
const WheelLock chair{.wheels = {{"s", 4, {3, 2, 4, 1}}, {"l", 4, {2, 1, 3, 4}}},
                      .needs = rti,
                      .reward = {{set(cgu), freefun1, show("s19")}},
                      .staysLive = true};

// The orrery: on each of these frames a moon passes through its orbit's gate.
const TimingChain run{.moments = {{3, 38, 44, 80}, {12, 28, 53, 70}, {7, 32, 49, 75}, {18, 58, 64}},
                      .resetSpots = 12,
                      .underWay = brn,
                      .solved = bc,
                      .reward = {.effect = {show("s5")}, .delay = 0ms, .advert = false}};

const LitCellBoard dr2{
    .cells = 10,
    .period = 500ms,
    .item = mallet,
    .targetStem = "hitobj",
    .firstTarget = 8,
    .hits = ggcout,
    .countText = "butt_txt",
    .struckMark = "done",
    .reward = {.effect = {takeAway(mallet), set(kkh), show("s9")}, .delay = 0ms, .advert = false}};

/// A way further in, which is gone once there is nothing left to do there.
Step linkUntil(Flag done, const std::string& hotSpot, const std::string& view) {
    return inOrder({link(hotSpot, view), hiddenIf(done, hotSpot)});
}

std::vector<View> views() {
    const Step btonfn = button("bton", {set(ap), send("bton", 2), send("brd", 2)});
    return {
        {"bg1",
         "",
         {hotSpots({"s1", "s3", "s5", "s7", "s9", "s11", "s21", "s23", "s19"}), target("hitobj4")}},
        {"s1", "bg1", {btonfn}},
        {"s2", "s1"},
        {"s3", "bg1", {linkUntil(vt, "hita2", "s4")}},
        {"s4", "s3", {target("hitobj1")}},
        {"s5", "bg1", {linkUntil(bc, "hita3", "s6")}},
        {"s6", "s5"},
        {"s7", "bg1", {link("hita4", "s8")}},
        {"s8", "s7", {target("hitobj2")}},
        {"s9", "bg1", {linkUntil(kkh, "hita5", "s10")}},
        {"s10", "s9"},
        {"s11", "bg1", {target("hitobj3"), link("hita8", "s17")}},
        {"s15", "bg1", {target("hitobj6")}},
        {"s17", "s11", {target("hitobj5")}},
        {"s19", "bg1", {linkUntil(cgu, "hita12", "s20")}},
        {"s20", "s19"},
        {"s21", "bg1", {linkUntil(dlk, "hita10", "s22")}},
        {"s22", "s21"},
        {"s23", "bg1", {linkUntil(use[7], "hita11", "s24")}},
        {"s24", "s23", {target("hitobj7")}},
    };
}

std::vector<Look> looks() {
    return {
        {{"frmb", "brd", "bgo"}, {frameIf(ap, 2)}},
        {{"tvs", "tv", "tv1"}, {frameIf(use[1], 10), frameIf(vt, 11), frameIf(cgu, "jaw", 2)}},
        {{"tlvs"}, {frameIf(cgu, "hh", 2)}},
        {{"wpz", "wn"}, {frameIf(bc, 2)}},
        {{"blbx", "blk"}, {frameIf(dlk, 2)}},
        {{"irpz", "loc"}, {frameIf(use[2], 6)}},
        {{"swwa", "swp1"}, {frameIf(kkh, 2)}},
        {{"gmp"}, {frameIf(use[3], 4)}},
        {{"tbp"}, {frameIf(use[3], 2)}},
        {{"blcn", "clnk", "cln"}, {frameIf(use[5], 5)}},
        {{"lght"}, {when(use[4], {reveal("lens"), send(itself, 3)}), frameIf(use[6], "loy", 5)}},
        {{"lightSwitch"}, {frameIf(use[4], 2)}},
        {{"pbx"}, {frameIf(use[6], 5)}},
        {{"gloom"}, {hiddenIf(use[4])}},
        {{"beam"}, {hiddenIf(no(use[4]))}},
        {{"dor"}, {frameIf(use[7], 5)}},
    };
}

// Where a second class follows the first, it is the same object seen from afar.
std::vector<Object> objects() {
    return {
        {{"nupz"}, {{1, {nupz}}}},
        {{"chair"}, {{1, {chair}}}},
        {{"dr2"}, {{1, {dr2}}}},
        {{"run"}, {{1, {run}}}},
        // An orbit goes round without passing its resting frame; a flash plays once.
        {{"orbit1", "orbit2", "orbit3", "orbit4"}, {{92, {play(itself, 2)}}}},
        {{"gate", "sunrise"}, {{1, {stop()}}}},
        // A caught moon stays in its gate for the rest of the visit.
        {{"gate"}, {{24, {stop()}}}},

        // The moon map, and the niche behind it.
        {{"hjcopy23_2347"}, {{2, {link("hita1", "s2")}}}},
        {{"hjcopy23_2347", "moon-map"}, {{2, {hiddenIf(v[screwdriver], "scrw")}}}},
        {{"dghryduyo9copy_2352"}, {{2, {offer("object1")}}}},
        // The telescope's pier: the screen with its service hatch, and the locker.
        {{"kl_copy7_2362"},
         {{2, {animateTo(10)}},
          {10, {button("cut", {set(vt), send("cut", 2), send(itself, 11)})}},
          {11, {show("s3")}}}},
        {{"hgkjlcopy8_2214", "locker"}, {{2, {offer("object9")}}}},
        // The chest, the orrery's cupboard, the star board and the globe.
        {{"hgjklsdffscopy7_2366", "chest"}, {{2, {nupz.display(), offer("object2")}}}},
        {{"ghfjgkcopy12_2429", "dghfjtgufkcopy_2234"}, {{2, {offer("object8")}}}},
        {{"rtru7it8yocopy_2384", "dyhujtykjutkcopy_2297"}, {{2, {offer("object5")}}}},
        {{"Symbol1copy16_2402"}, {{2, {offer("object6")}}}},
        // The safe.
        {{"DGHJcopy6_2382"}, {{2, {animateTo(6)}}}},
        {{"DGHJcopy6_2382", "fdhgtrujhytjtu_2379", "fghjykjkjh_2290"},
         {{6, {offer("object3"), offer("object4")}}}},
        // The clock, and the winch beside it.
        {{"Symbol28copy11_2219"}, {{2, {animateTo(5)}}, {5, {offer("object7")}}}},
        {{"Symbol28copy10_2397"}, {{5, {hiddenIf(v[chart], "ulc")}}}},
        {{"Symbol1copy24_2415"}, {{2, {stepTo(4)}}}},
        // The lamp, its switch and the comet box. Without its lens the lamp only glows, and does
        // not stay lit.
        {{"HGHJcopy8_2259"},
         {{3,
           {link("hita7", "s15"), hiddenIf(no(use[4]), "focused"),
            hiddenIf(use[4], "unfocused")}}}},
        {{"dghtrdjfutjk_2261"},
         {{1, {button("son", {send(itself, 2), inRoom({send("lght", 3)})})}}}},
        {{"fgdhgfcopy_2420"}, {{2, {animateTo(5)}}}},

        {{"hjhkjcopy7_2444"}, {{2, {beginExit(), stepTo(5)}}, {5, {complete()}}}},
        // The chart, in its close-up.
        {{"dfghjklcopy_2342"}, {{1, {button("clu1", {set(rti), send(itself, 2)})}}}},
    };
}

std::vector<Use> uses() {
    const std::string hitobj = "hitobj";
    return {
        useOn(hitobj, 1, screwdriver, {send("tv1", 2)}),
        useOn(hitobj, 2, handwheel, {send("loc", 2)}),
        useOn(hitobj, 3, cog, {send("gmp", 2)}),
        useOn(hitobj, 4, lens, {reveal("lght.lens"), send("lght", 2), send("lightSwitch", 1)}),
        useOn(hitobj, 5, hourglass, {send("cln", 2)}),
        useOn(hitobj, 6, cometMedal, {send("pbx", 2)}),
        useOn(hitobj, 7, doorKey, {send("dor1", 2), advert()}),
    };
}

}  // namespace

Plan level8() {
    return {.className = "level8",
            .variant = levels7to10Variant(),
            .views = views(),
            .looks = looks(),
            .objects = objects(),
            .uses = uses(),
            .panels = {{.item = chart,
                        .name = "panel1_mc",
                        .closeButton = "close1",
                        .leavesWhen = v[doorKey],
                        .onClose = {when(rti, {iconLook(chart, 2)})}}}};
}

}  // namespace vorrand::rooms
