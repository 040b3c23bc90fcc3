// Level 4: a clockmaker's workshop, behind the dial of a tower clock.
//
// Sixteen tiles from all over the room make a picture that hides a lens. What the lens shows starts
// a chain of locks that ends with the cuckoo, who knows the buttons of the door's lock.
#include "puzzles/clock_puzzle.h"
#include "puzzles/sequence_puzzle.h"
#include "puzzles/swap_puzzle.h"
#include "puzzles/wheel_lock.h"

namespace vorrand::rooms {
namespace {

enum Item {
    watch = 1,
    egg,
    sandBox,
    repairTag,
    cuckoo,
    cog,
    windingKey,
    firstTile,
    lastTile = 23,
    lens,
};

enum Progress {
    cl1,    // the cuckoo clock's weights seen
    cl2,    // the engraving seen through the lens
    open1,  // strongbox unlocked
    open2,  // the sideboard's left locker unlocked
    open3,  // tall clock set
    open4,  // tile picture put right
    open5,  // the sideboard's right locker unlocked
    pl2,    // the cabinet's door opened
    pl4,    // handwheel turned all the way
    pl5,    // the door lock's four buttons pressed
    mxx,    // how many of the sand box's buttons are down
};

constexpr FlagFamily myvar{"myvar"};  // by socket, the frame of the tile that lies in it
constexpr FlagFamily ja{"ja"};        // door lock button pressed during this look at the lock

constexpr int sockets = 16;
constexpr int firstSocketTarget = 6;
constexpr int firstTileFrame = 2;  // Frame 1 is an empty socket.
constexpr Gesture click = Gesture::click;

const Condition boardFull = allOf(use, firstSocketTarget, firstSocketTarget + sockets - 1);

const Step freefun1 = takeAway(watch);
const Step freefun2 = takeAway(repairTag);

Step setTo(Flag flag, int value) {
    return [=](Room& room, const Clip&) { room.set(flag, value); };
}

// The cuckoo clock's weights, from the shortest chain to the longest.
const WheelLock pin1{
    .wheels = {{"s", 4, {3, 4, 2, 1}}}, .needs = cl1, .reward = {{set(open1), show("zoom12")}}};

// The spokes of the four wheels in the watch.
const WheelLock pin2{.wheels = {{"s", 10, {3, 6, 9, 5}}},
                     .needs = onFrame("storagedevice.stobj1.obj1", 2),
                     .reward = {{set(open2), freefun1, show("zoom21")}}};

// The time on the repair tag.
const ClockPuzzle pin3{.hands = {{"bigneedle", "hit1", 90}, {"smallneedle", "hit2", 10}},
                       .needs = th[repairTag],
                       .atOnce = {freefun2, set(open3)},
                       .reward = {{restore("clo"), restore("pin3"), restore("clockhint")}, 500ms}};

const PairSwap pin4{{.stem = "s",
                     .homes = framesFrom(firstTileFrame, firstTileFrame + sockets - 1),
                     .reward = {{set(open4), show("zoom10")}, 500ms}}};

// The four words under the lens.
const WheelLock pin5{.wheels = {{"s", 10, {3, 5, 7, 9, 4, 6, 8, 10, 2, 2, 9, 6, 7, 4, 8, 3}}},
                     .needs = cl2,
                     .reward = {{set(open5), show("zoom21")}, 500ms},
                     .startDelay = 0ms};

// Four hourglasses, in the order in which the sand runs.
const StepSequence sandLock{
    .stem = "s",
    .last = 4,
    .order = {1, 2, 3, 4},
    .mark = StepSequence::Mark::secondFrame,
    .counter = mxx,
    .reward = {.effect = {send("panel3.objj", 2)}, .delay = 0ms, .advert = false},
    .startDelay = 0ms};

const Steps resetSandLock = {
    setTo(mxx, 0),
    when(onFrame("panel3.objj", 1),
         {within("panel3.objj", {send("s1", 1), send("s2", 1), send("s3", 1), send("s4", 1)})})};

void showPlacedTiles(Room& room, const Clip& board) {
    for (int socket = 1; socket <= sockets; ++socket) {
        if (const int frame = room.value(myvar[socket]))
            board["puz"].child("s", socket).gotoAndStop(frame);
    }
}

void jumbleTiles(Room& room, const Clip& board) {
    pin4.pieces.deal(room, board["puz"]);
}

void turnHandwheel(Room& room, const Clip& lock) {
    if (room.has(pl4)) return;
    const Clip wheel = lock["zss1"];
    wheel.gotoAndStop(wheel.frame() + 1);
    if (wheel.frame() == 4) room.run({set(pl4), show("zoom31")});
}

Step zoomSpot(const std::string& spot, std::string view, Flag until) {
    return inOrder({link(spot, std::move(view), click), hiddenIf(until, spot)});
}

std::vector<View> views() {
    const std::vector<std::string> bg1array = {"zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom7",
                                               "zoom8",  "zoom9",  "zoom10", "zoom12", "zoom23",
                                               "zoom29", "zoom30", "zoom31"};
    return {
        {"bg1", "", {hotSpots(bg1array)}},
        {"zoom7", "bg1", {set(cl1)}},
        {"zoom10", "bg1", {zoomSpot("zss1", "zoom11", open4), link("zss2", "zoom21", click)}},
        {"zoom11", "zoom10"},
        {"zoom12", "bg1", {zoomSpot("zss1", "zoom19", open1)}},
        {"zoom14", "zoom12", {set(cl2)}},
        {"zoom19", "zoom12"},
        {"zoom21",
         "zoom10",
         {zoomSpot("zss1", "zoom25", open2), zoomSpot("zss2", "zoom22", open5)}},
        {"zoom22", "zoom21"},
        {"zoom25", "zoom21"},
        {"zoom31", "bg1", {hiddenIf(pl4, "back_btn")}},
    };
}

std::vector<Look> looks() {
    return {
        {{"thing7", "thing10", "thing11", "thing12", "thing13", "thing15", "thing16", "thing18",
          "thing19", "thing21"},
         {offer(itself)}},
        {{"place1"}, {frameIf(use[1], 11)}},
        {{"place2"}, {frameIf(use[2], 11)}},
        {{"place3"}, {frameIf(use[3], 11)}},
        {{"place4"}, {frameIf(pl5, 2), frameIf(use[4], 48), frameIf(pl4, "zss1", 4)}},
        {{"place6", "tilebox"}, {when(boardFull, {send(itself, 2)}, {showPlacedTiles})}},
        {{"tilebox"}, {frameIf(open4, 3)}},
        {{"strongbox"}, {frameIf(open1, 2)}},
        {{"leftlocker"}, {frameIf(open2, 2)}},
        {{"rightlocker"}, {frameIf(open5, 2)}},
        {{"cupboard"}, {frameIf(pl2, 2)}},
        // The open clock has hands of its own, which stay at the right time.
        {{"clo"}, {frameIf(open3, 3)}},
        {{"pin3", "clockhint"}, {hiddenIf(open3)}},
    };
}

std::vector<Object> objects() {
    Steps socketTargets, lockButtons;
    for (int k = 0; k < sockets; ++k)
        socketTargets.push_back(target(nth("hitstobj", firstSocketTarget + k)));
    for (int k = 1; k <= 4; ++k) {
        lockButtons.push_back(setTo(ja[k], 0));
        lockButtons.push_back(
            button(nth("s", k), {when(use[1], {set(ja[k]), reveal(nth("ja", k))}),
                                 when(allOf(ja, 1, 4), {set(pl5), send(itself, 2)})}));
    }
    return {
        {{"pin1"}, {{1, {pin1}}}},
        {{"pin2"}, {{1, {pin2}}}},
        {{"pin3"}, {{1, {pin3}}}},
        {{"pin4"}, {{1, {pin4}}}},
        {{"pin5"}, {{1, {pin5}}}},

        // The cuckoo clock, the hoist, and the magnifier that the hoist uncovers.
        {{"HDFFGcopy_199"}, {{1, {target("hitstobj1")}}}},
        {{"GDFGDF_180"}, {{1, {target("hitstobj2")}}}},
        {{"asdfas_200"}, {{1, {target("hitstobj3")}}, {11, {link("zss1", "zoom14", click)}}}},
        {{"HDFFGcopy_199", "GDFGDF_180", "asdfas_200"},
         {{2, {block()}}, {10, {unblock()}}, {11, {stop()}}}},

        // The cabinet: two drawers, a roller shutter and a door.
        {{"dfsgdsf_77"},
         {{1, {opensBy("zss1", 2, click)}}, {2, {offer("thing9"), offer("thing8")}}}},
        {{"gfgbtcopy_174"}, {{1, {opensBy("zss1", 2, click)}}, {2, {offer("thing20")}}}},
        {{"GSDDGFcopy3_168"},
         {{1, {opensBy("zss1", 2, click)}},
          {2, {offer("thing23"), offer("thing17"), opensBy("zss11", 1, click)}}}},
        {{"GSDDGFcopy5_163"},
         {{1, {button("zss1", {set(pl2), send(itself, 2)}, click)}},
          {2, {offer("thing22"), offer("thing14")}}}},

        // The tile board from close by, and as the door of its box.
        {{"gsdfgdh_311"}, {{1, socketTargets}}},
        {{"gfsdgdsf_125"}, {{2, {jumbleTiles}}, {3, {offer("thing24")}}}},
        // The strongbox, the two lockers and the tall clock.
        {{"SymbolASDGDAS_203"}, {{2, {pin1.display(), offer("thing6")}}}},
        {{"gfsdgsd_86"}, {{2, {offer("thing2")}}}},
        {{"GSDDGF_92"}, {{2, {offer("thing3")}}}},
        {{"VDCGD_177"}, {{3, {offer("thing1")}}}},

        // The door's lock, and the door.
        {{"SDGFSD_182"},
         {{1, lockButtons},
          {2, {target("hitstobj4")}},
          {3, {block()}},
          {47, {unblock()}},
          {48, {stop(), button("zss1", {turnHandwheel}, click)}}}},
        {{"GSDFG_70"},
         {{1, {when(pl4, {play(itself, 2)})}}, {2, {beginExit()}}, {35, {stop(), complete()}}}},

        // What the close-up panels hold.
        {{"Symbol1copy10_293"},
         {{1, {opensBy("zs1", 2, click)}}, {2, {onIcon(watch, {send("obj1", 2)})}}}},
        {{"SFDGDS_296"},
         {{1, {opensBy("zs1", 2, click)}}, {2, {offer("thing5"), onIcon(egg, {send("obj2", 2)})}}}},
        {{"SymbolASDGDAS_301"},
         {{1, {sandLock}}, {2, {offer("thing4"), onIcon(sandBox, {send("obj3", 2)})}}}},
    };
}

std::vector<Use> uses() {
    const std::string hitstobj = "hitstobj";
    std::vector<Use> uses = {
        useOn(hitstobj, 1, cuckoo, {play("place1", 2)}),
        useOn(hitstobj, 2, cog, {play("place2", 2)}),
        {.item = lens,
         .target = "hitstobj3",
         .sets = use[3],
         .then = {play("place3", 2)},
         .needs = use[2]},
        useOn(hitstobj, 4, windingKey, {play("place4", 3)}),
    };
    // Any tile goes in any socket.
    for (int socket = 1; socket <= sockets; ++socket) {
        for (int tile = firstTile; tile <= lastTile; ++tile) {
            uses.push_back(useOn(hitstobj, firstSocketTarget + socket - 1, tile,
                                 {setTo(myvar[socket], firstTileFrame + tile - firstTile),
                                  restore("place6"), when(boardFull, {advert()})}));
        }
    }
    return uses;
}

}  // namespace

Plan level4() {
    return {.className = "level4",
            .variant = level4Variant(),
            .views = views(),
            .looks = looks(),
            .objects = objects(),
            .uses = uses(),
            .panels = {{watch, "panel1", "close"},
                       {egg, "panel2", "close", th[cuckoo]},
                       {.item = sandBox,
                        .name = "panel3",
                        .closeButton = "close",
                        .leavesWhen = th[repairTag],
                        .onClose = resetSandLock},
                       {repairTag, "panel4", "close"}}};
}

}  // namespace vorrand::rooms
