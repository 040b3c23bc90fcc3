// Level 1: a grandmother's parlour in the morning, seen one wall at a time.
//
// Three buttons mend the armchair, and three flowers open the dresser's drawer with the door's key.
// There is no lock to dial: everything here is finding a thing and bringing it to its place.
#include "rooms/common/steps.h"

namespace vorrand::rooms {
namespace {

enum Item {
    smallKey = 1,
    emerald,
    cane,
    chocolates,
    daisy,
    locket,
    heart,
    casket,
    birdButton,
    coin,
    butterflyButton,
    ladybirdButton,
    violet,
    parcel,
    drawerPull,
    scissors,
    wateringCan,
    rose,
    doorKey,
};

enum Progress {
    a1,   // book opened
    a2,   // lamp switched on
    a3,   // telephone table's drawer opened
    a4,   // receiver lifted
    a5,   // teapot opened
    a6,   // coin in the piggy bank
    a7,   // locket fished from under the sofa
    a8,   // sewing cabinet's drawer has its pull
    a9,   // parcel cut open
    a10,  // emerald set in the locket
    a11,  // heart set in the painting
    a12,  // casket unlocked
    a13,  // bird button on the chair
    a14,  // butterfly button on the chair
    a15,  // ladybird button on the chair
    a16,  // chair opened
    a17,  // rose watered
    a18,  // violet on the dresser
    a19,  // rose on the dresser
    a20,  // daisy on the dresser
    a21,  // dresser's drawer opened
    a22,  // door unlocked
    p2,   // the embroidery seen
    p3,   // the chocolates seen
};

// Each is tried a moment after every button and every flower.
const Step st_fun =
    when(allOf({a13, a14, a15, no(a16)}), {set(a16), restore("chair_mc"), advert()});
const Step st1_fun =
    when(allOf({a18, a19, a20, no(a21)}), {set(a21), restore("flowdraw_mc"), takeAway(chocolates)});

/// A control that opens an object of the view with no item at all.
Step opens(const std::string& control, Flag flag, const std::string& object) {
    return button(control, {set(flag), send(object, 2)});
}

std::vector<View> views() {
    return {
        {"s1", "", {hotSpots({"s13", "s9", "s15", "s14", "s3", "s8", "s17", "s4", "s12", "s10"})}},
        {"s2", "", {hotSpots({"s6", "s16", "s11", "s19", "s18", "s7", "s5"}, 11)}},
        {"s4", "s1", {opens("lamp_mc", a2, "lamp_mc")}},
        {"s5", "s2"},
        {"s6", "s2"},
        {"s7", "s2", {target("s_mc")}},
        {"s8", "s1", {target("heart")}},
        {"s10", "s1", {target("donation_mc", Gesture::press)}},
        {"s11",
         "s2",
         {button("zhit1", {set(a4), hide("zhit1"), send("phone_mc", 2)}), hiddenIf(a4, "zhit1")}},
        {"s15", "s1", {target("flowervash_mc")}},
        {"s16", "s2"},
        {"s17", "s1", {target("door_hit")}},
        {"s18", "s2", {opens("thot_mc", a5, "thot_mc")}},
        {"s19", "s2", {set(p2), after(100ms, {restore("embroidery")})}},
    };
}

/// A wall button is there on its own wall only.
Steps turnsFrom(const std::string& wall, const std::string& to) {
    return {link(itself, to), when(inView(wall), {reveal(itself)}, {hide(itself)})};
}

std::vector<Look> looks() {
    return {
        {{"next_btn"}, turnsFrom("s1", "s2")},
        {{"prev_btn"}, turnsFrom("s2", "s1")},
        {{"thinks3"}, {offer(itself)}},
        {{"thinks4", "choc_mc"}, {offer(itself, chocolates)}},
        {{"thinks10", "sobj10_mc"}, {offer(itself, coin)}},
        {{"thinks14", "sobj14_mc"}, {offer(itself, parcel)}},
        {{"embroidery"}, {frameIf(p2, 2)}},
        {{"book_mc", "d_mc"}, {frameIf(a1, 2)}},
        {{"lamp_mc"}, {frameIf(a2, 2)}},
        {{"draw_mc"}, {frameIf(a3, 2)}},
        {{"phone_mc", "pho_mc"}, {frameIf(a4, 2)}},
        {{"thot_mc"}, {frameIf(a5, 2)}},
        {{"donation_mc"}, {frameIf(a6, 3)}},
        {{"soba_mc"}, {frameIf(a7, 4)}},
        {{"dr_mc"}, {frameIf(a8, "dr1_mc", 4)}},
        {{"paint_mc"}, {frameIf(a11, 3)}},
        {{"chair_mc", "cha_mc"},
         {frameIf(a13, "d1", 2), frameIf(a14, "d2", 2), frameIf(a15, "d3", 2), frameIf(a16, 3)}},
        {{"flowervash_mc", "va_mc", "vash_mc"}, {frameIf(a17, 4)}},
        {{"flowdraw_mc", "df1_mc"},
         {within("fl_mc", {frameIf(a18, "f1", 2), frameIf(a19, "f2", 2), frameIf(a20, "f3", 2),
                           frameIf(a21, 3)})}},
    };
}

// Where two classes are listed, the second is the same object as the whole wall shows it.
std::vector<Object> objects() {
    return {
        // The book, the lamp, the telephone table's drawer, the telephone and the teapot.
        {{"ghyu_520", "_57_390"}, {{1, {opens("shape_mc", a1, itself)}}, {2, {offer("thinks1")}}}},
        {{"ioup6667_371"}, {{2, {offer("thinks5")}}}},
        {{"UTY67_524", "YRTYcopy_483"},
         {{1, {opens("draw_mc", a3, itself)}}, {2, {offer("thinks2")}}}},
        {{"uiuo_538", "uocopy_508"}, {{2, {offer("thinks12")}}}},
        {{"vxcg_563", "vxcgcopy12_489"}, {{2, {offer("thinks15")}}}},

        // The gap under the sofa, the painting, the piggy bank and the rose in its vase.
        {{"guy_530", "_789789_502"}, {{2, {stepTo(4)}}, {4, {offer("thinks6")}}}},
        {{"u679_533", "u679copy12_394"}, {{2, {stepTo(3)}}, {3, {offer("thinks8")}}}},
        {{"khiyo_536", "khiyocopy123_377"}, {{2, {stepTo(3)}}, {3, {offer("thinks11")}}}},
        {{"fgf_554", "fgfcopy122_349"},
         {{2, {stepTo(3)}}, {3, {after(500ms, {send(itself, 4)})}}, {4, {offer("thinks18")}}}},
        // The sewing cabinet and its drawer.
        {{"uhgifcopy_551"}, {{1, {target("dr1_mc")}}}},
        {{"_4567_552"}, {{2, {stepTo(4)}}, {4, {offer("thinks16")}}}},
        {{"inner-drawer-from-afar"}, {{4, {offer("thinks16")}}}},

        // The armchair, the dresser's drawer and the door.
        {{"OU9_541", "utyu_413"},
         {{1, {target("d1"), target("d2"), target("d3")}}, {3, {offer("thinks13")}}}},
        {{"utyi_556"}, {{1, {target("f1"), target("f2"), target("f3")}}, {3, {offer("thinks19")}}}},
        {{"UIO_406"}, {{2, {stepTo(4)}}, {4, {complete()}}}},

        // The close-ups of the locket, the casket and the parcel.
        {{"Symbol58_437"}, {{1, {target("pendant_mc")}}, {2, {offer("thinks7")}}}},
        {{"hgmj_441"}, {{1, {target("lock_mc")}}}},
        {{"zxdswa_443"}, {{2, {stepTo(4)}}, {4, {offer("thinks9")}}}},
        {{"jhxsdew_446"}, {{1, {target("scis_mc", Gesture::press)}}, {2, {offer("thinks17")}}}},
    };
}

Use star_fun(Item item, const std::string& socket, Flag flag) {
    return {item, socket, flag, {send("chair_mc." + socket, 2), after(100ms, {st_fun})}, p2};
}

Use poo_fun(Item item, const std::string& socket, Flag flag) {
    return {
        item, socket, flag, {send("flowdraw_mc.fl_mc." + socket, 2), after(100ms, {st1_fun})}, p3};
}

std::vector<Use> uses() {
    return {
        {coin, "donation_mc", a6, {send("donation_mc", 2)}},
        {cane, "s_mc", a7, {send("soba_mc", 2)}},
        {drawerPull, "dr1_mc", a8, {send("dr_mc.dr1_mc", 2)}},
        {scissors, "scis_mc", a9, {send("pan3_mc", 2)}},
        {emerald, "pendant_mc", a10, {send("pan_mc", 2)}},
        {heart, "heart", a11, {send("paint_mc", 2)}},
        {smallKey, "lock_mc", a12, {send("pan2_mc.lock_mc", 2)}},
        {wateringCan, "flowervash_mc", a17, {send("flowervash_mc", 2)}},
        star_fun(birdButton, "d1", a13),
        star_fun(butterflyButton, "d2", a14),
        star_fun(ladybirdButton, "d3", a15),
        poo_fun(violet, "f1", a18),
        poo_fun(rose, "f2", a19),
        poo_fun(daisy, "f3", a20),
        {doorKey, "door_hit", a22, {beginExit(), hide("back_btn"), send("door_mc", 2), advert()}},
    };
}

std::vector<Panel> panels() {
    return {
        {chocolates, "pan1_mc", "close1_mc", {}, {set(p3)}, {iconLook(chocolates, 2)}},
        {locket, "pan_mc", "close_mc", temp[heart], {}, {when(a10, {iconLook(locket, 2)})}},
        {casket, "pan2_mc", "close2_mc", temp[birdButton], {}, {when(a12, {iconLook(casket, 4)})}},
        {parcel, "pan3_mc", "close3_mc", temp[wateringCan], {}, {when(a9, {iconLook(parcel, 2)})}},
    };
}

}  // namespace

Plan level1() {
    return {.className = "level1",
            .variant = level1Variant(),
            .views = views(),
            .looks = looks(),
            .objects = objects(),
            .uses = uses(),
            .panels = panels()};
}

}  // namespace vorrand::rooms
