// Level 5: a dancer's dressing room.
//
// Four buttons open the sewing box, whose pins lead to the wardrobe and the star for the door. The
// star uncovers a key pad, and its number is on the two halves of a torn ticket.
#include "puzzles/sequence_puzzle.h"
#include "puzzles/swap_puzzle.h"
#include "puzzles/wheel_lock.h"

namespace vorrand::rooms {
namespace {

enum Item {
    sewingBox = 1,
    needleBook,
    buttons,
    fan,
    windingKey,
    floorPlan,
    pointeShoes,
    envelope,
    swanKey,
    purse,
    star,
    programme,
};

enum Progress {
    open1,   // mirror's lights switched on
    open2,   // lit mirror seen
    open3,   // dressing-table drawer unlocked
    open5,   // jar opened
    open6,   // fan spread
    open7,   // hat box unlocked
    open8,   // music box wound
    open9,   // pillow lifted
    open10,  // floor plan unfolded
    open11,  // green trunk unlocked
    open12,  // needle book opened
    open13,  // ticket's left half seen
    open14,  // door unlocked
    open15,  // ticket's right half seen
    open20,  // pin box unlocked
};

constexpr FlagFamily bt{"bt"};  // button taken

const Step freefun1 = takeAway(fan);
const Step freefun2 = takeAway(floorPlan);
const Step freefun3 = takeAway(programme);
const Step freefun4 = takeAway(envelope);
const Step freefun5 = takeAway(needleBook);

// How many bulbs burn on each side of the mirror.
const WheelLock nodrawpuz{
    .wheels = {{"g", 10, {9, 6, 3, 5}}}, .needs = open2, .reward = {{set(open3), show("zoom3")}}};

// Where each dancer on the fan has her pearl.
const WheelLock dotspuz{.wheels = {{"g", 4, {3, 2, 4, 1}}},
                        .needs = open6,
                        .reward = {{set(open7), freefun1, show("zoom11")}}};

// The way that the ribbon takes over the floor plan.
const StepSequence greenwaypuz{.stem = "g",
                               .last = 16,
                               .order = {9, 10, 6, 2, 3, 4, 8, 12, 16},
                               .markedPart = "a1",
                               .needs = open10,
                               .reward = {{set(open11), freefun2, show("zoom16")}, 400ms}};

// The Roman numerals of the ticket.
const StepSequence keypuz{.stem = "g",
                          .first = 0,
                          .last = 9,
                          .order = {5, 3, 4, 2},
                          .needs = allOf({open13, open15}),
                          .reward = {{set(open14), freefun3, freefun4, show("zoom25")}, 400ms}};

// Eight pins round a square, to be set as in the needle book. A corner trades with either of its
// neighbours or with the corner opposite.
const SelectorSwap needlepuz{
    .pieces = {.stem = "a",
               .homes = {1, 6, 8, 3, 4, 7, 5, 2},
               .needs = open12,
               .reward = {{set(open20), freefun5, show("zoom20")}}},
    .movers = {
        {1, "g1", {7, 8, 5}}, {3, "g2", {4, 6, 7}}, {8, "g3", {2, 1, 4}}, {6, "g4", {5, 3, 2}}}};

constexpr int pins = 8;

/// The step for each number from 1 to `count`.
Step forEach(int count, const std::function<Step(int)>& step) {
    Steps steps;
    for (int k = 1; k <= count; ++k) steps.push_back(step(k));
    return inOrder(steps);
}

std::vector<View> views() {
    const std::vector<std::string> bg1array = {"zoom1",  "zoom3",  "zoom7",  "zoom8",  "zoom9",
                                               "zoom10", "zoom11", "zoom13", "zoom16", "zoom20",
                                               "zoom22", "zoom24", "zoom25"};
    return {
        {"bg1", "", {hotSpots(bg1array)}},
        {"zoom2", "zoom1"},
        {"zoom14", "bg1", {target("girl.hitstobj1")}},
        {"zoom22", "bg1", {target("locker.hitstobj6")}},
        {"zoom25", "bg1", {target("door.key.hitstobj7")}},
    };
}

std::vector<Look> looks() {
    return {
        {{"mirror"}, {frameIf(open1, 2)}},
        {{"nodraw"}, {frameIf(open3, 2)}},
        {{"jar"}, {frameIf(open5, 2)}},
        {{"dotsbox"}, {frameIf(open7, 2)}},
        {{"girl"}, {frameIf(open8, 2)}},
        {{"pillow"}, {frameIf(open9, 2)}},
        {{"box"}, {frameIf(open11, 2)}},
        {{"arrowbox"}, {frameIf(open20, 2)}},
        {{"locker"}, {frameIf(use[6], 6)}},
        {{"door"}, {frameIf(use[7], "key", 2), frameIf(open14, "key", 3)}},
        {{"buton1", "buton2", "buton3", "thing12"}, {offer(itself)}},
    };
}

/// What a panel holds when its item is a clue: one tap unfolds it, on the bar as well.
Object clue(std::string className, const std::string& button, Item item, Progress seen) {
    return {{std::move(className)}, {{1, {opensBy(button)}}, {2, {iconLook(item, 2), set(seen)}}}};
}

std::vector<Object> objects() {
    const Step pathGlows = forEach(9, [](int k) -> Step {
        return [k](Room&, const Clip& box) { box.child("g", k)["a1"].setGlow(markGlow); };
    });
    // Solved, the box rests: its pins at home and its selectors naming no partner.
    const Step pinsAtHome = inOrder(
        {forEach(pins, [](int k) { return send(nth("box.a", k), needlepuz.pieces.homes[k - 1]); }),
         forEach(static_cast<int>(needlepuz.movers.size()),
                 [](int k) { return send(nth("box.g", k), 1); })});
    const Step socketsTakeButtons =
        forEach(4, [](int k) { return target(nth("a", k) + nth(".hitstobj", k + 1)); });
    const Step backButtonStays = inRoom({reveal("back_btn")});

    return {
        {{"nodrawpuz"}, {{1, {nodrawpuz}}}},
        {{"dotspuz"}, {{1, {dotspuz}}}},
        {{"greenwaypuz"}, {{1, {greenwaypuz}}}},
        {{"keypuz"}, {{1, {keypuz}}}},
        {{"needlepuz"}, {{1, {needlepuz}}}},

        // The mirror and its light switch.
        {{"nljl__2188"}, {{1, {link("a1", "zoom2")}}, {2, {set(open2)}}}},
        {{"km_lko__2192"}, {{1, {button("btn", {set(open1), show("zoom1")})}}}},
        // The dressing table's drawer, and its copy.
        {{"HGFDHFG_2193"}, {{1, {link("a2", "zoom4")}}, {2, {offer("thing1")}}}},
        {{"HGFDHFG_2055"}, {{2, {hiddenIf(th[sewingBox], "thing1")}}}},
        {{"HGFDHFG_2193", "HGFDHFG_2055"}, {{2, {nodrawpuz.display()}}}},
        // The jar and the pillow open at a touch.
        {{"GDF_2085"}, {{1, {opensBy("a5")}}, {2, {set(open5), offer("thing4")}}}},
        {{"HDFFGcopy2_2197"}, {{1, {opensBy("b7")}}, {2, {set(open9), offer("thing6")}}}},
        // The hat box and the pin box. The pin box re-deals its pins at every visit, so its lid
        // shows them as the next visit will find them; its selectors always start alike.
        {{"HFG_2070"}, {{1, {link("b1", "zoom12")}}, {2, {dotspuz.display(), offer("thing5")}}}},
        {{"Symbol1DFAFcopy2_2088"},
         {{1, {link("y1", "zoom21"), needlepuz.pieces.preview("box")}},
          {2, {offer("thing9"), pinsAtHome}}}},
        // The music box on its table, and from close by.
        {{"Symbol1DFAF_2199"},
         {{1, {link("b3", "zoom14")}}, {2, {send("girl", 2), offer("buton4")}}}},
        {{"SDGDFcopy4_2081"}, {{2, {block(), set(open8), after(400ms, {show("zoom13")})}}}},
        // The green trunk: in its own view, in the overview, and at the edge of other views.
        {{"Symbol1DFAFcopy_2200"},
         {{1, {link("c1", "zoom17")}}, {2, {offer("thing7"), pathGlows}}}},
        {{"jlhnjl__2202"}, {{2, {offer("thing7")}}}},
        {{"jk_kl___2093"}, {{2, {hiddenIf(th[pointeShoes], "thing7"), pathGlows}}}},
        // The wardrobe.
        {{"GFD_2049"}, {{2, {animateTo(6)}}, {6, {offer("thing10")}}}},
        // The door's lock: covered, showing its key pad, unlocked, and with the handle down.
        {{"hfgh_2044"},
         {{2, {link("f1", "zoom26")}},
          {3, {opensBy("f3", 4)}},
          {4,
           {beginExit(), inRoom({send("door", 2)}), after(500ms, {complete(), backButtonStays})}}}},

        // What the eight close-up panels hold.
        {{"fdcj_2164"},
         {{1, {opensBy("a3")}},
          {2, {iconLook(sewingBox, 2), socketsTakeButtons}},
          {3, {iconLook(sewingBox, 3), offer("thing2")}}}},
        {{"jhblhjl_2173"},
         {{1, {opensBy("c2")}}, {2, {offer("thing8"), iconLook(pointeShoes, 2)}}}},
        {{"hjklhj_2179"}, {{1, {opensBy("e1")}}, {2, {iconLook(purse, 2), offer("thing11")}}}},
        clue("hbgkh_2167", "a6", fan, open6),
        clue("gjghcopy2_2170", "b10", floorPlan, open10),
        clue("xdhfdhg_2176", "c5", needleBook, open12),
        clue("hbk_hjnljh_2182", "e2", programme, open13),
        clue("fvgkvhyk_2185", "e5", envelope, open15),
    };
}

std::vector<Use> uses() {
    const std::string hitstobj = "hitstobj";
    std::vector<Use> uses = {
        useOn(hitstobj, 1, windingKey, {send("girl", 2)}),
        useOn(hitstobj, 6, swanKey, {send("locker", 2)}),
        useOn(hitstobj, 7, star, {send("door.key", 2), advert()}),
    };
    for (int k = 1; k <= 4; ++k) {
        const Step fill = send(nth("a", k), 2);
        uses.push_back(useOn(hitstobj, k + 1, buttons,
                             {onIcon(sewingBox, {fill}), within("panel1.yellowbox", {fill}),
                              when(allOf(use, 2, 5), {send("panel1.yellowbox", 3), advert()})}));
    }
    return uses;
}

}  // namespace

Plan level5() {
    return {.className = "level5",
            .variant = levels2to5Variant(),
            .views = views(),
            .looks = looks(),
            .objects = objects(),
            .uses = uses(),
            .counters = {{buttons, {"buton1", "buton2", "buton3", "buton4"}, bt, "txt1"}},
            .panels = {{sewingBox, "panel1", "close1", th[needleBook]},
                       {fan, "panel2", "close2"},
                       {floorPlan, "panel3", "close3"},
                       {pointeShoes, "panel4", "close4", th[envelope]},
                       {needleBook, "panel5", "close5"},
                       {purse, "panel6", "close6", th[star]},
                       {programme, "panel7", "close7"},
                       {envelope, "panel8", "close8"}}};
}

}  // namespace vorrand::rooms
