// Level 9: a hotel suite, high over the city.
//
// The skyline opens one door of the sideboard and the television the other. The peacock above it
// keeps a locked suitcase, whose code is on the lamp once that is whole again. In the suitcase is
// the bellboy's tip, and the bellboy has the key of the lift.
#include "puzzles/tv_programme.h"
#include "puzzles/wheel_lock.h"

namespace vorrand::rooms {
namespace {

enum Item {
    letters = 1,
    feather = 5,
    suitcase,
    scissors,
    cards,
    bulb,
    lampshade,
    pullChain,
    hammer,
    piggyBank,
    liftKey,
    coin,
};

enum Progress {
    kkh,   // the television's sign is whole
    dlk,   // sideboard's left door unlocked
    kol,   // sideboard's right door unlocked
    ooi,   // card box unlocked
    ooik,  // suitcase unlocked
    ggf,   // cards fanned out
    vvn,   // lamp's chain pulled
};

constexpr FlagFamily a{"a"};  // star caught, by the number of its target

// The clips of the sign's missing letters, on targets 1 to 4.
const std::string signLetters[] = {"h", "e", "l", "o"};

const Step freefun1 = takeAway(cards);

// The lit windows of the four towers.
const WheelLock nupz1{.wheels = {{"s", 10, {3, 6, 8, 10}}}, .reward = {{set(dlk), show("s2")}}};

// The hours of the four clocks on the television.
const WheelLock buepz{.wheels = {{"s", 10, {6, 9, 3, 5}}}, .reward = {{set(kol), show("s2")}}};

// The pips of the four playing cards.
const WheelLock bl3{.wheels = {{"s", 10, {6, 9, 7, 3}}},
                    .reward = {{set(ooi), freefun1, show("s10")}}};

// The journey on the lit lampshade.
const WheelLock bbx{.wheels = {{"s", 10, {6, 9, 4}}},
                    .reward = {{set(ooik), iconLook(suitcase, 3), send("panel2_mc.pq", 2)}}};

// Five stars to catch, with rain clouds between them.
const TvProgramme gu{.segments = {{1, "s1"},
                                  {11},
                                  {22, "s2", a[2], {{"h3", 16}, {"h4", 14}}},
                                  {32},
                                  {42, "s3"},
                                  {52},
                                  {62, "s4", a[4], {{"h7", 8}, {"h8", 8}}},
                                  {72},
                                  {82, "s5"},
                                  {92, "s6", a[6], {{"h10", 8}, {"h11", 8}}},
                                  {102},
                                  {112, "s7"},
                                  {123},
                                  {133, "s8", a[8], {{"h14", 8}, {"h15", 8}}},
                                  {143},
                                  {153, "s9"},
                                  {163},
                                  {173, "s10", a[10], {{"h18", 8}, {"h19", 8}}}},
                     .flags = {a[10], a[2], a[8], a[4], a[6]},
                     .indicatorStem = "l",
                     .effect = {send("tv", 3)}};

/// An inner hot spot, which is there only until what it leads to is done.
Step linkUntil(Condition done, const std::string& hotSpot, std::string view) {
    return when(std::move(done), {hide(hotSpot)}, {link(hotSpot, std::move(view))});
}

std::vector<View> views() {
    return {
        {"bg1", "", {hotSpots({"s1", "s2", "s4", "s8", "s9", "s13", "s12", "s14", "s18"})}},
        {"s2", "bg1", {linkUntil(dlk, "hita1", "s3"), linkUntil(kol, "hita3", "s7")}},
        {"s3", "s2"},
        {"s4", "bg1", {linkUntil(kkh, "hita2", "s5"), linkUntil(ooi, "hita4", "s10")}},
        {"s5", "s4", {target("hitobj1"), target("hitobj2"), target("hitobj3"), target("hitobj4")}},
        {"s6", "s2"},
        {"s7", "s2"},
        {"s8", "bg1", {target("hitobj5")}},
        {"s9", "bg1", {target("hitobj6")}},
        {"s10", "s4", {linkUntil(ooi, "hita5", "s11")}},
        {"s11", "s10"},
        {"s17", "s18", {target("hitobj10"), target("hitobj11")}},
        {"s18", "bg1", {linkUntil(use[11], "hita15", "s17"), frameIf(use[11], "door.door1", 4)}},
    };
}

std::vector<Look> looks() {
    std::vector<Look> looks = {
        {{"hle"}, {frameIf(dlk, "bldr", 2), frameIf(kol, "bldr1", 2)}},
        {{"hle1", "ss"}, {frameIf(dlk, "bldr5", 2), frameIf(kol, "bldr6", 2)}},
        {{"tv", "tvv", "vvt", "tvv1"}, {frameIf(kkh, 2), frameIf(gu.solved(), 3)}},
        {{"blmr"}, {frameIf(use[5], "blmr1.mrr", 10)}},
        {{"brchr", "brchr1"}, {frameIf(use[6], 8)}},
        {{"bbj"}, {frameIf(ooi, "bv", 2)}},
        {{"bbj1", "bbj9", "xxz"}, {frameIf(ooi, "bv9", 2)}},
        {{"chn", "lmp", "chn1"},
         {frameIf(use[7], 4), frameIf(use[8], 5), frameIf(use[9], 2), frameIf(vvn, 3)}},
        {{"rbo", "pp", "rr"}, {frameIf(use[10], 4)}},
        {{"object10", "object11"}, {offer(itself)}},
        {{"blt1", "gd"}, {hiddenIf(v[lampshade])}},
        {{"blt2", "ss1", "gho"}, {hiddenIf(v[pullChain])}},
    };
    for (int k = 1; k <= 4; ++k) looks.push_back({{signLetters[k - 1]}, {frameIf(use[k], 2)}});
    return looks;
}

// A twin is a second class for the same drawing, in views where the object is only seen from afar.
std::vector<Object> objects() {
    return {
        {{"nupz1"}, {{1, {nupz1}}}},
        {{"buepz"}, {{1, {buepz}}}},
        {{"bl3"}, {{1, {bl3}}}},
        {{"bbx"}, {{1, {bbx}}}},

        // The sideboard's left compartment with its twin, and the right one.
        {{"kjlj_copy_2637", "fdsrfde_2794"},
         {{2, {offer("object1"), offer("object2"), offer("object3"), offer("object4")}}}},
        {{"feather-compartment"}, {{2, {offer("object5")}}}},
        // The television, and what is on.
        {{"GHJDFG_2466"}, {{2, {opensBy("hita14", 4)}}}},
        {{"gthytkuli_2492"}, gu.frames()},
        // The peacock.
        {{"ghjg__2660"}, {{2, {animateTo(10)}}, {10, {offer("object6"), offer("object7")}}}},
        // The armchair, and its twin.
        {{"jfgvcjfycjfcj_2801"}, {{2, {animateTo(8)}}, {8, {offer("object8")}}}},
        {{"hjgklkgl_2680"}, {{8, {hiddenIf(v[cards], "peppr")}}}},
        // The card box.
        {{"hgkjlcopy8_2214"}, {{2, {bl3.display(), offer("object9")}}}},
        // The lamp is its own target, for whichever part it needs next.
        {{"Symbol1copy5_2690"},
         {{1, {target("hitobj7")}},
          {4, {target("hitobj8")}},
          {5, {target("hitobj9")}},
          {2, {button("vch", {set(vvn), send(itself, 3)})}}}},
        // The bellboy, and his twin.
        {{"__copy2_2832"}, {{2, {animateTo(4)}}}},
        {{"__copy2_2832", "dsadsa_2845"}, {{4, {offer("object14")}}}},

        // The lift from close by, and then the whole of it.
        {{"sdgffrthryjy_2674"}, {{2, {beginExit(), stepTo(4)}}, {4, {show("s18")}}}},
        {{"gjukiyou9ipo9_2844"}, {{4, {complete()}}}},

        // What the three close-up panels hold.
        {{"sdfgdfhgjfkghlk_2742"}, {{1, {button("clu1", {set(ggf), send(itself, 2)})}}}},
        {{"fjutfi8yo87t_2745"},
         {{1, {opensBy("clu1", 3)}}, {2, {bbx.display(), offer("object12"), offer("object13")}}}},
        {{"fjuoiupop0_2759"}, {{1, {target("hitobj12")}}}},
        {{"gdhfyjutkiyu_2760"}, {{2, {stepTo(3)}}, {3, {offer("object15")}}}},
    };
}

std::vector<Use> uses() {
    const std::string hitobj = "hitobj";
    std::vector<Use> uses = {
        useOn(hitobj, 5, feather, {send("blmr.blmr1.mrr", 2)}),
        useOn(hitobj, 6, scissors, {send("brchr", 2)}),
        useOn(hitobj, 7, bulb, {send("chn", 4)}),
        useOn(hitobj, 8, lampshade, {send("chn", 5)}),
        useOn(hitobj, 9, pullChain, {send("chn", 2)}),
        useOn(hitobj, 10, coin, {send("rbo", 2)}),
        useOn(hitobj, 11, liftKey, {send("dor.door1", 2), advert()}),
        useOn(hitobj, 12, hammer, {send("panel3_mc.sk", 2)}),
    };
    for (int k = 1; k <= 4; ++k) {
        uses.push_back(
            useOn(hitobj, k, letters,
                  {send(signLetters[k - 1], 2), when(allOf(use, 1, 4), {set(kkh), show("s4")})}));
    }
    return uses;
}

std::vector<Panel> panels() {
    return {
        {cards, "panel1_mc", "close1", v[bulb], {}, {when(ggf, {iconLook(cards, 2)})}},
        {suitcase,
         "panel2_mc",
         "close2",
         allOf({v[hammer], v[piggyBank]}),
         {},
         {frameIf(no(ooik), "panel2_mc.pq", 1)}},
        {piggyBank, "panel3_mc", "close3", v[coin], {}, {when(use[12], {iconLook(piggyBank, 3)})}},
    };
}

}  // namespace

Plan level9() {
    Variant variant = levels7to10Variant();
    variant.panelIn.to = {723, 330};
    return {.className = "level9",
            .variant = variant,
            .views = views(),
            .looks = looks(),
            .objects = objects(),
            .uses = uses(),
            .counters = {{letters, {"object1", "object2", "object3", "object4"}, v, "butt_txt"}},
            .panels = panels()};
}

}  // namespace vorrand::rooms
