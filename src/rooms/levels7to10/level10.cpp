// Level 10: an explorer's tower library at dawn.
//
// The telescope shows the way into the trunk, and so to a casket. The sea picture, the globe, the
// cabinet and the temple lead one to the next, and to the starfish that the casket lacks. In the
// casket is a locket, and in that the sun for the great doors.
#include "puzzles/sequence_puzzle.h"
#include "puzzles/swap_puzzle.h"
#include "puzzles/wheel_lock.h"

namespace vorrand::rooms {
namespace {

enum Item { casket = 1, shipsWheel, map, journal, starfish, locket, machete, sun };

enum Progress {
    dhan1,     // looked through the telescope
    blpz,      // trunk unlocked
    opendrag,  // sea picture put together
    aml,       // cabinet unlocked
    yoo,       // temple opened
    yoo1,      // casket opened
    yooo1,     // locket's sun risen
    aad,       // map unrolled
    yy,        // journal opened
    hhp,       // casket's shell lifted, or journal opened
    rrt,       // locket's lid lifted
};

constexpr FlagFamily jk{"jk"};      // the temple's steps
constexpr FlagFamily jkk{"jkk"};    // the casket's
constexpr FlagFamily jkkk{"jkkk"};  // the locket's

const std::string casketInPanel = "panel2_mc.object1";
const std::string locketInPanel = "panel1_mc.bb";

const Step freefun1 = takeAway(journal);
const Step freefun2 = takeAway(map);

// The gulls, balloons, ships and palms that the telescope shows.
const WheelLock cup{
    .wheels = {{"s", 10, {10, 3, 6, 5}}}, .needs = dhan1, .reward = {{set(blpz), show("s3")}}};

// The letters at five points of the compass inside the globe.
const WheelLock gnpz{
    .wheels = {{"s", 26, {8, 5, 16, 26, 9}}}, .needs = use[1], .reward = {{set(aml), show("s13")}}};

const DragSwap puzzleidrag{
    .pieces = {.stem = "c", .homes = framesFrom(1, 16), .reward = {{show("s8")}}},
    .board = "pusept1",
    .gapFrame = 17,
    .floatingClass = "addpuzzle",
    .sets = opendrag};

// Nine landmarks, along the trail on the map.
const FlagChain clrpz1{.stem = "s",
                       .length = 9,
                       .steps = jk,
                       .needs = aad,
                       .reward = {{set(yoo), freefun2, show("s15")}}};

// Four sea creatures, as the journal's sounding line passes them.
const FlagChain ckpz{.stem = "s",
                     .length = 4,
                     .steps = jkk,
                     .firstStepNeeds = yy,
                     .needs = yy,
                     .reward = {{set(yoo1), freefun1, send(casketInPanel, 2)}}};

// Three studs. Each right one lifts the locket's sun a little higher.
const FlagChain btnn{.stem = "s",
                     .length = 3,
                     .steps = jkkk,
                     .display = FlagChain::Display{"l", {4, 8, 11}},
                     .reward = {{set(yooo1), send(locketInPanel, 2)}}};

/// The way to a puzzle, for as long as it is unsolved.
Steps leadsTo(const std::string& hotSpot, const std::string& view, Flag solved) {
    return {link(hotSpot, view), hiddenIf(solved, hotSpot)};
}

std::vector<View> views() {
    return {
        {"bg1", "", {hotSpots({"s1", "s3", "s8", "s10", "s13", "s15", "s17", "s19", "s18"})}},
        {"s1", "bg1", {link("hita1", "s2")}},
        {"s2", "s1", {set(dhan1)}},
        {"s3", "bg1", leadsTo("hita2", "s4", blpz)},
        {"s4", "s3"},
        {"s8", "bg1", leadsTo("hita3", "s9", opendrag)},
        {"s9", "s8"},
        {"s10", "bg1", {target("hitobj1")}},
        {"s11", "s10"},
        {"s13", "bg1", leadsTo("hita4", "s14", aml)},
        {"s14", "s13"},
        {"s15", "bg1", leadsTo("hita5", "s16", yoo)},
        {"s16", "s15"},
        {"s19", "bg1", {link("hita6", "s20")}},
        {"s20", "s19", {target("hitobj3")}},
    };
}

// The first name of each is the thing itself; the rest are its copies in other views.
std::vector<Look> looks() {
    return {
        {{"bbl", "bbl1"}, {frameIf(blpz, 2)}},
        {{"blfrm", "blfm", "blfm4"}, {frameIf(opendrag, 2)}},
        {{"ld", "wof", "ld1"}, {frameIf(use[1], 3)}},
        {{"aax", "aml1", "aml2"}, {frameIf(aml, 2)}},
        {{"bl", "lio", "lio1"}, {frameIf(yoo, 2)}},
        {{"dor", "rd", "ddr"}, {frameIf(use[3], 2)}},
        {{"object4", "per", "vvv"}, {offer(itself, journal)}},
        {{"object7", "wd", "wod"}, {offer(itself, machete)}},
    };
}

std::vector<Object> objects() {
    return {
        {{"cup"}, {{1, {cup}}}},
        {{"gnpz"}, {{1, {gnpz}}}},
        {{"puzzleidrag"}, {{1, {puzzleidrag}}}},
        {{"clrpz1"}, {{1, {clrpz1}}}},
        {{"ckpz"}, {{1, {ckpz}}}},
        {{"btnn"}, {{1, {btnn}}}},

        // The trunk, and the trunk from afar.
        {{"dghryduyo9copy_2352"}, {{2, {cup.display(), offer("object1")}}}},
        {{"fd57ue6rdjyteui_2923"}, {{2, {cup.display(), hiddenIf(v[casket], "ylw")}}}},
        // The sea picture, in each of the three views that can reach behind it. Its tiles are dealt
        // afresh at every visit, so from further off they show what the next visit will find.
        {{"fgytru7t8i6i_2900", "dghruytutiuiu_3033", "reyrtuyuii_3051"},
         {{1, {puzzleidrag.pieces.preview("board")}}, {2, {offer("object2")}}}},
        // The globe, the cabinet and the temple.
        {{"fghgg_3037"}, {{2, {stepTo(3)}}, {3, {link("hita7", "s11")}}}},
        {{"fgjtuikoyup_2881"}, {{2, {gnpz.display(), offer("object3")}}}},
        {{"fdhrtuyui_3039"}, {{2, {offer("object5")}}}},
        // The great doors.
        {{"hgjklcopy2_3053"},
         {{2, {target("hitobj4")}}, {3, {beginExit(), stepTo(8)}}, {8, {complete()}}}},

        // What the four close-up panels hold: casket, locket, map and journal.
        {{"fghrtdutyuiti_2989"},
         {{1, {button("cl2", {set(hhp), send(itself, 3)})}},
          {2, {offer("object6")}},
          {3, {target("hitobj2")}}}},
        {{"ghyrikuyoiuo_2985"},
         {{1, {button("vcl", {set(rrt), send(itself, 3)})}}, {2, {offer("object8")}}}},
        {{"ergtryuru7i_2994"}, {{1, {button("clu1", {set(aad), send(itself, 2)})}}}},
        {{"CFJVGH_2997"}, {{1, {button("llc", {set(yy), send(itself, 2)})}}, {2, {set(hhp)}}}},
    };
}

std::vector<Use> uses() {
    const std::string hitobj = "hitobj";
    return {
        useOn(hitobj, 1, shipsWheel, {send("ld", 2)}),
        useOn(hitobj, 2, starfish, {send(casketInPanel, 4)}),
        useOn(hitobj, 3, machete, {send("dor", 2)}),
        useOn(hitobj, 4, sun, {send("dor", 3), advert()}),
    };
}

// The map and the journal leave the bar when their puzzles are solved.
std::vector<Panel> panels() {
    return {
        {.item = locket,
         .name = "panel1_mc",
         .closeButton = "close1",
         .leavesWhen = v[sun],
         .onClose = {when(allOf({yooo1, no(v[sun])}), {iconLook(locket, 2), send(locketInPanel, 2)},
                          {when(rrt, {iconLook(locket, 1), send(locketInPanel, 1)})})},
         .openAt = Point{529, 402}},
        {.item = casket,
         .name = "panel2_mc",
         .closeButton = "close2",
         .leavesWhen = v[locket],
         .onClose = {when(hhp, {iconLook(casket, 1)}), when(use[2], {iconLook(casket, 4)}),
                     when(allOf({yoo1, no(v[locket])}), {iconLook(casket, 2)})},
         .openAt = Point{529, 320}},
        {.item = map,
         .name = "panel3_mc",
         .closeButton = "close3",
         .onClose = {when(aad, {iconLook(map, 2)})}},
        {.item = journal,
         .name = "panel4_mc",
         .closeButton = "close4",
         .onClose = {when(yy, {iconLook(journal, 2)})}},
    };
}

}  // namespace

Plan level10() {
    return {.className = "level10",
            .variant = levels7to10Variant(),
            .views = views(),
            .looks = looks(),
            .objects = objects(),
            .uses = uses(),
            .panels = panels()};
}

}  // namespace vorrand::rooms
