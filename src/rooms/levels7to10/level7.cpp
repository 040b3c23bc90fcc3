// Level 7: a conservatory in the rain.
//
// Watered, the trough gives the number of the cabinet's first locker, and each locker leads to the
// clue of the next. Four letters from all over the room complete the word on the letter box, which
// holds the door's key.
#include "puzzles/press_count_puzzle.h"
#include "puzzles/wheel_lock.h"

namespace vorrand::rooms {
namespace {

// 8, 9 and 12 number pieces of `letters`, as 11 does too.
enum Item {
    hummingbird = 1,
    camelliaCard,
    secateurs,
    snailCard,
    tin,
    wateringCan,
    valveWheel,
    herbarium = 10,
    letters,
    sunKey = 13,
};

enum Progress {
    dral,    // middle locker open
    st1,     // right locker open
    dn,      // left locker open
    cll,     // camellia card read
    gd,      // snail card read
    yoo,     // tin's cover lifted
    asas,    // tin open
    hhk,     // herbarium opened
    brcrt,   // cushion moved
    cpb,     // cup lifted
    vvg,     // letter box open
    count,   // presses on the tin's dragonfly
    count1,  // on its butterfly
    count2,  // on its bee
    count3,  // on its ladybird
};

// The letter box's sockets, and the target that each is.
const std::map<std::string, int> sockets = {{"h", 5}, {"e", 6}, {"l", 7}, {"o", 8}};

const Step freefun1 = takeAway(camelliaCard);
const Step freefun2 = takeAway(snailCard);

// The petals of the trough's four flowers, counted.
const WheelLock drw1{.wheels = {{"s", 4, {4, 3, 2, 1}}}, .reward = {{set(dral), show("s3")}}};

// The word that is mirrored in the card's pond.
const WheelLock sta{.wheels = {{"s", 27, {2, 4, 2, 2, 17, 21, 5, 17}}},
                    .needs = cll,
                    .reward = {{set(st1), freefun1, show("s6")}}};

// The four stretches of the snail's trail.
const WheelLock arw{
    .wheels = {{"s", 4, {2, 1, 4, 3}}}, .needs = gd, .reward = {{set(dn), freefun2, show("s9")}}};

// Each insect as often as it is in the picture over the cabinet.
const PressCountPuzzle clrpz{.stem = "s",
                             .buttons = {{count, 2}, {count1, 4}, {count2, 6}, {count3, 8}},
                             .reward = {{send("panel3_mc.crpz", 2)}}};

/// A hot spot that is gone once there is nothing more to do where it leads.
Step linkUntil(Condition done, const std::string& spot, const std::string& view) {
    return inOrder({link(spot, view), hiddenIf(std::move(done), spot)});
}

std::vector<View> views() {
    return {
        {"bg1",
         "",
         {hotSpots({"s2", "s5", "s8", "s12", "s13", "s17", "s18", "s20", "s22", "s19"})}},
        {"s1", "s2"},
        {"s2",
         "bg1",
         {link("hita1", "s1"), link("hita2", "s9"), link("hita3", "s3"), link("hita4", "s6")}},
        {"s3", "s2", {linkUntil(dral, "hita5", "s4")}},
        {"s4", "s3"},
        {"s5", "bg1", {target("hitobj1")}},
        {"s6", "s2", {linkUntil(st1, "hita6", "s7")}},
        {"s7", "s6"},
        {"s8", "bg1", {target("hitobj2")}},
        {"s9", "s2", {linkUntil(dn, "hita10", "s24")}},
        {"s10", "s9"},
        {"s13", "bg1", {linkUntil(use[3], "hita7", "s14")}},
        {"s14", "s13", {target("hitobj3")}},
        {"s16", "s17"},
        {"s17", "bg1", {linkUntil(cpb, "hita8", "s16")}},
        {"s19", "bg1", {target("hitobj4")}},
        {"s20", "bg1", {linkUntil(vvg, "hita9", "s21")}},
        {"s21",
         "s20",
         {target("hitobj5"), target("hitobj6"), target("hitobj7"), target("hitobj8")}},
        {"s22", "bg1", {link("hita11", "s23")}},
        {"s23", "s22", {target("hitobj9")}},
        {"s24", "s9"},
    };
}

std::vector<Look> looks() {
    Steps letterBox;
    for (const auto& [socket, number] : sockets)
        letterBox.push_back(frameIf(use[number], socket, 2));
    letterBox.push_back(frameIf(vvg, 2));
    return {
        {{"ddrra", "brdra", "tra"},
         {frameIf(dral, "dd1", 2), frameIf(st1, "sr", 2), frameIf(dn, "arr4", 2)}},
        {{"bpz"}, {frameIf(st1, "sr", 2), frameIf(dral, "kkkk", 2)}},
        {{"brn1"}, {frameIf(dn, "arw", 2), frameIf(dral, "ddl", 2)}},
        {{"mrror", "mir"}, {frameIf(use[1], 6)}},
        {{"frme", "trfr"}, {frameIf(use[2], 3)}},
        {{"sati", "satii", "sht"}, {frameIf(use[3], 3)}},
        {{"glbo", "btbx"}, {frameIf(use[4], 6)}},
        {{"tbch", "tlech"}, {frameIf(brcrt, 2)}},
        {{"gdcp", "gcp"}, {frameIf(cpb, 2)}},
        {{"ylow", "hlop", "btpo"}, letterBox},
        {{"tvl", "gtw"}, {hiddenIf(v[wateringCan])}},
        {{"object6", "object10"}, {offer(itself)}},
    };
}

std::vector<Object> objects() {
    return {
        {{"drw1"}, {{1, {drw1}}}},
        {{"sta"}, {{1, {sta}}}},
        {{"arw"}, {{1, {arw}}}},
        {{"clrpz"}, {{1, {clrpz}}}},

        // The three lockers, each followed by its far copy.
        {{"middle-locker"}, {{2, {offer("object1")}}}},
        {{"fjutfiufy_835"}, {{2, {hiddenIf(v[hummingbird], "object1")}}}},
        {{"wrgftehyrejut_847"}, {{2, {offer("object3")}}}},
        {{"fhgtfxjhykyuf_657"}, {{2, {hiddenIf(v[secateurs], "object3")}}}},
        {{"left-locker"}, {{2, {offer("object5")}}}},
        {{"rtgrdhyrdu7_683"}, {{2, {hiddenIf(v[tin], "object5")}}}},

        // The mirror and its far copy, the fountain, the birdcage and the trough.
        {{"RSGD_844"}, {{2, {animateTo(6)}}, {6, {offer("rowdyy2")}}}},
        {{"eytru57yu_725"}, {{6, {hiddenIf(v[camelliaCard], "rowdyy2")}}}},
        {{"SDYHRTDRTJUcopy_732"}, {{2, {animateTo(6)}}, {6, {offer("object12")}}}},
        {{"__DFHGKL__710"}, {{2, {stepTo(3)}}, {3, {offer("object4")}}}},
        {{"HJKHJcopy_705"}, {{2, {stepTo(3)}}}},

        // The chair and its far copy.
        {{"KLDGHcopy3_866"},
         {{1, {button("chpl", {set(brcrt), send(itself, 2)})}}, {2, {offer("object7")}}}},
        {{"KLDGH_715"}, {{2, {hiddenIf(v[valveWheel], "ylky")}}}},
        // The cup. Its own view is shut once it is lifted, so the table's copy has the letter too.
        {{"Symbol134copy_864"}, {{1, {button("cup", {set(cpb), send(itself, 2)})}}}},
        {{"Symbol134copy_864", "cup-on-table"}, {{2, {offer("object9")}}}},
        // The letter box and the door.
        {{"JGH_721"}, {{2, {offer("object13")}}}},
        {{"JHJ_698"}, {{2, {beginExit(), stepTo(7)}}, {7, {complete()}}}},

        // What the four close-up panels hold.
        {{"sfgtjuitkoiupo_774"}, {{1, {button("clu1", {set(cll), send(itself, 2)})}}}},
        {{"fsgtjhgjugkj_777"}, {{1, {button("ccl2", {set(gd), send(itself, 2)})}}}},
        {{"rtyutoiuyt_780"},
         {{1, {button("gd", {set(yoo), send(itself, 3)})}}, {2, {set(asas), offer("object8")}}}},
        {{"ewteyrru_804"},
         {{1, {button("bk", {set(hhk), send(itself, 2)})}}, {2, {offer("object11")}}}},
    };
}

std::vector<Use> uses() {
    const std::string hitobj = "hitobj";
    std::vector<Use> uses = {
        useOn(hitobj, 1, hummingbird, {send("mrror", 2)}),
        useOn(hitobj, 2, secateurs, {send("frme", 2)}),
        useOn(hitobj, 3, wateringCan, {send("sati", 2)}),
        useOn(hitobj, 4, valveWheel, {send("glbo", 2)}),
        useOn(hitobj, 9, sunKey, {send("door", 2), advert()}),
    };
    for (const auto& [socket, number] : sockets) {
        uses.push_back(
            useOn(hitobj, number, letters,
                  {send("ylow." + socket, 2), when(allOf(use, 5, 8), {set(vvg), show("s20")})}));
    }
    return uses;
}

std::vector<Panel> panels() {
    const auto iconIf = [](Progress flag, Item item, int frame) {
        return when(flag, {iconLook(item, frame)});
    };
    return {
        {camelliaCard, "panel1_mc", "close1", {}, {}, {iconIf(cll, camelliaCard, 2)}},
        {snailCard, "panel2_mc", "close2", {}, {}, {iconIf(gd, snailCard, 2)}},
        {tin,
         "panel3_mc",
         "close3",
         v[8],
         {},
         {clrpz.reset(), iconIf(yoo, tin, 3), iconIf(asas, tin, 2)}},
        {herbarium, "panel4_mc", "close4", v[11], {}, {iconIf(hhk, herbarium, 2)}},
    };
}

}  // namespace

Plan level7() {
    return {.className = "level7",
            .variant = levels7to10Variant(),
            .views = views(),
            .looks = looks(),
            .objects = objects(),
            .uses = uses(),
            .counters = {{letters, {"object8", "object9", "object11", "object12"}, v, "butt_txt"}},
            .panels = panels()};
}

}  // namespace vorrand::rooms
