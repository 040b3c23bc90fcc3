// Level 3: a toy maker's nursery in daylight.
//
// The train opens the toy chest, whose marbles wake the two jacks in the doll's house. Between them
// the toys hold five stones for the theatre, and the three shapes and three pegs of the door.
#include "puzzles/board_puzzle.h"
#include "puzzles/wheel_lock.h"

namespace vorrand::rooms {
namespace {

enum Item {
    marbles = 1,
    book,
    doll,
    duckPeg,
    stones,
    kiteCard,
    beeBox,
    beeCard,
    windingKey,
    starPeg,
    triangle,
    heart,
    disc,
    square,
    daisyPeg,
};

enum Progress {
    open1,   // the train seen
    open2,   // toy chest unlocked
    open3,   // marble in the upper jack-in-the-box
    open5,   // kite card opened
    open6,   // kite box unlocked
    open7,   // marble in the lower jack-in-the-box
    open8,   // bee card opened
    open9,   // red lantern has been lit
    open10,  // green lantern has been lit
    open11,  // yellow lantern has been lit
    open12,  // lantern box unlocked
    open13,  // lion picture put right
    open4,   // duck in the picture book put right
    open16,  // bees gathered round the flower
};

constexpr FlagFamily ba{"ba"};  // marble taken
constexpr FlagFamily ne{"ne"};  // stone taken

/// A hollow in the door takes a shape, and then the shape takes a peg.
struct DoorShape {
    std::string name;
    std::string className;
    Item shape;
    int shapeTarget;
    Item peg;
    int pegTarget;
    bool advertAtShape = false;
};
const DoorShape doorShapes[] = {{"shape1", "sdgfgd_1876", disc, 10, starPeg, 13},
                                {"shape2", "sdfgfcopy_1873", triangle, 11, daisyPeg, 14, true},
                                {"shape3", "sdgfd_1880", square, 12, duckPeg, 15}};

const std::string hitstobj = "hitstobj";
constexpr int gemSockets = 5;
constexpr int gemTarget(int socket) {
    return 4 + socket;
}

const Condition diamondComplete = allOf(use, gemTarget(1), gemTarget(gemSockets));
const Condition doorComplete = allOf(use, 13, 15);

const Step freefun1 = takeAway(kiteCard);
const Step freefun2 = takeAway(beeCard);

// The train's three wagons, counted from the engine.
const WheelLock boxcolsol{
    .wheels = {{"g", 3, {3, 2, 1}}}, .needs = open1, .reward = {{set(open2), show("zoom2")}}};

// The four quarters of the duck in the picture book.
const WheelLock bookchangesol{.wheels = {{"g", 4, {1, 2, 3, 4}}},
                              .reward = {{set(open4), send("panel1.book", 3)}},
                              .glowsWhenOpen = true};

// The kite at the end of each reel's string on the card.
const WheelLock greenbox1sol{.wheels = {{"g", 4, {2, 3, 4, 1}}},
                             .needs = open5,
                             .reward = {{set(open6), freefun1, show("zoom7")}}};

// The animal whose shadow shows in each lantern.
const WheelLock greenbox2sol{.wheels = {{"g", 3, {3, 1, 2}}},
                             .needs = allOf({open9, open10, open11}),
                             .reward = {{set(open12), show("zoom16")}}};

// The nine pieces of the lion.
const WheelLock picchangesol{.wheels = {{"g", 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}}},
                             .reward = {{set(open13), show("zoom18")}}};

/// The moves between cells that lie side by side or one above the other. 0 is no cell.
std::map<int, std::vector<int>> betweenNeighbours(const std::vector<std::vector<int>>& rows) {
    std::map<int, std::vector<int>> moves;
    const auto join = [&](int one, int other) {
        if (one == 0 || other == 0) return;
        moves[one].push_back(other);
        moves[other].push_back(one);
    };
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (x > 0) join(rows[y][x - 1], rows[y][x]);
            if (y > 0) join(rows[y - 1][x], rows[y][x]);
        }
    }
    return moves;
}

// Four bees gather round the flower, as they do on the card.
const std::vector<std::vector<int>> meadow = {{1, 2, 3, 4, 5},
                                              {6, 7, 8, 9, 10},
                                              {11, 0, 12, 13, 14},
                                              {15, 16, 17, 18, 19},
                                              {20, 21, 22, 23, 24}};
constexpr int bee = 2;
const BoardPuzzle boxchangepuz{
    .stem = "g",
    .cells = 24,
    .start = {{3, bee}, {6, bee}, {9, bee}, {17, bee}},
    .stages = {{betweenNeighbours(meadow), {{7, bee}, {11, bee}, {12, bee}, {16, bee}}}},
    .locksWhenSolved = true,
    .needs = open8,
    .reward = {{set(open16), freefun2, send("panel4.box", 3)}, 500ms}};

/// Shows the stones that have been set, in the children `g1` to `g5`.
Step gems() {
    Steps sockets;
    for (int k = 1; k <= gemSockets; ++k) {
        sockets.push_back(frameIf(use[gemTarget(k)], nth("g", k), 2));
    }
    return inOrder(sockets);
}

std::vector<View> views() {
    const Step roomSpots = hotSpots(
        {"zoom1", "zoom2", "zoom4", "zoom7", "zoom11", "zoom14", "zoom16", "zoom18", "zoom25"});
    Steps sockets = {gems()};
    for (int k = 1; k <= gemSockets; ++k) {
        sockets.push_back(target(nth("g", k) + "." + nth(hitstobj, gemTarget(k))));
    }
    return {
        {"bg1", "", {when(doorComplete, {send("door", 2)}, {roomSpots})}},
        // The blinds wait a moment before they rise, so that whoever came close sees them go up.
        {"zoom1", "bg1", {set(open1), after(600ms, {restore("train")})}},
        {"zoom4", "bg1", {hotSpots({"zoom5", "zoom9", "zoom15", "zoom23"}, 10)}},
        {"zoom6", "bg1", {target("hole1.hitstobj1")}},
        {"zoom8", "zoom7"},
        {"zoom10", "bg1", {target("hole2.hitstobj2")}},
        {"zoom14", "bg1", {target("ball.hitstobj3")}},
        {"zoom24", "bg1", sockets},
    };
}

std::vector<Look> looks() {
    Steps door;
    for (const DoorShape& each : doorShapes) {
        door.push_back(frameIf(use[each.shapeTarget], each.name, 2));
        door.push_back(frameIf(use[each.pegTarget], each.name, 6));
    }
    return {
        {{"train"}, {frameIf(open1, 2)}},
        {{"brownbox"}, {frameIf(open2, 2)}},
        {{"violet1"}, {frameIf(open3, 3)}},
        {{"violet2"}, {frameIf(open7, 3)}},
        {{"greenbox1"}, {frameIf(open6, 2)}},
        {{"greenbox2"}, {frameIf(open12, 2)}},
        {{"pic"}, {frameIf(open13, 2)}},
        {{"ball"}, {frameIf(use[3], 4)}},
        {{"diamond"}, {gems(), frameIf(diamondComplete, 3)}},
        {{"door"}, door},
        {{"red"}, {frameIf(open9, 2)}},
        {{"green"}, {frameIf(open10, 2)}},
        {{"yellow"}, {frameIf(open11, 2)}},
        {{"thing2", "thing3", "thing8"}, {offer(itself)}},
    };
}

/// A lantern can be put out again, but it counts as lit from then on.
Object lantern(std::string className, std::string on, std::string off, Flag lit) {
    return {{className}, {{1, {opensBy(on)}}, {2, {opensBy(off, 1), set(lit)}}}};
}

/// The marble rolls in, and then its box is seen open.
Object hole(std::string className, Flag filled, std::string boxView) {
    return {{className}, {{2, {block(), set(filled), after(400ms, {show(boxView)})}}}};
}

std::vector<Object> objects() {
    std::vector<Object> objects = {
        {{"boxcolsol"}, {{1, {boxcolsol}}}},
        {{"bookchangesol"}, {{1, {bookchangesol}}}},
        {{"greenbox1sol"}, {{1, {greenbox1sol}}}},
        {{"greenbox2sol"}, {{1, {greenbox2sol}}}},
        {{"picchangesol"}, {{1, {picchangesol}}}},
        {{"boxchangepuz"}, {{1, {boxchangepuz}}}},

        // The toy chest, the kite box, the lantern box and the lion picture.
        {{"gsffdhf_1927"},
         {{1, {link("a1", "zoom3")}}, {2, {boxcolsol.display(), offer("ball1"), offer("ball2")}}}},
        {{"sdfgsfd_1913"},
         {{1, {link("b2", "zoom8")}}, {2, {offer("stone2"), greenbox1sol.display()}}}},
        {{"fdhf_1910"},
         {{1, {link("d2", "zoom17")}},
          {2, {greenbox2sol.display(), offer("thing11"), offer("stone4")}}}},
        {{"fasfds_1902"},
         {{1, {link("d4", "zoom19")}},
          {2, {offer("thing12"), offer("stone5"), picchangesol.display()}}}},
        // The clockwork ball.
        {{"DFHFGSADFS_1929"}, {{2, {animateTo(4)}}, {4, {offer("thing10"), offer("stone3")}}}},

        // In the doll's house: the theatre, the two jacks and the three lanterns.
        {{"sgdgdfadsfsd_1884"},
         {{1, {link("f1", "zoom24")}}, {3, {offer("thing14"), offer("thing15")}}}},
        {{"sdfhdh_1890"}, {{1, {link("a2", "zoom6")}}, {3, {offer("thing6")}}}},
        {{"yrhgfhf_1895"}, {{1, {link("c1", "zoom10")}}, {3, {offer("thing7")}}}},
        hole("rfgsdgf_2035", open3, "zoom5"),
        hole("hjklhj_2037", open7, "zoom9"),
        lantern("GDSFHFGcopy2_2030", "g1", "g2", open9),
        lantern("GDSFHFGcopy_2029", "g11", "g21", open10),
        lantern("GDSFHFGcopy4_2028", "g12", "g22", open11),

        // What the five close-up panels hold.
        {{"hjnlkjl_1996"},
         {{1, {opensBy("a5")}}, {3, {iconLook(book, 2), offer("thing4"), offer("stone1")}}}},
        {{"ghklg_2004"}, {{1, {opensBy("b1")}}, {2, {iconLook(kiteCard, 2), set(open5)}}}},
        {{"jk_k_2007"}, {{1, {opensBy("c2")}}, {2, {iconLook(beeCard, 2), set(open8)}}}},
        {{"gbjlh_2010"}, {{1, {opensBy("c3")}}, {3, {offer("thing9"), send("ab", 11)}}}},
        {{"hvkg_2023"}, {{1, {target("doll.hitstobj4")}}}},
        {{"kl_lk_2024"}, {{2, {animateTo(6)}}, {6, {iconLook(doll, 6), offer("thing13")}}}},

        // The door.
        {{"gdsfgd_1872"}, {{2, {complete()}}}},
    };
    for (const DoorShape& each : doorShapes) {
        objects.push_back({{each.className},
                           {{1, {target(nth(hitstobj, each.shapeTarget))}},
                            {2, {target(nth(hitstobj, each.pegTarget))}},
                            {3, {animateTo(6)}}}});
    }
    return objects;
}

std::vector<Use> uses() {
    std::vector<Use> uses = {
        useOn(hitstobj, 1, marbles, {send("hole1", 2)}),
        useOn(hitstobj, 2, marbles, {send("hole2", 2)}),
        useOn(hitstobj, 3, windingKey, {send("ball", 2)}),
        useOn(hitstobj, 4, heart, {send("panel5.doll", 2)}),
    };
    const Step gemTest = when(diamondComplete, {after(400ms, {show("zoom23"), advert()})});
    for (int k = 1; k <= gemSockets; ++k) {
        uses.push_back(useOn(hitstobj, gemTarget(k), stones, {send(nth("g", k), 2), gemTest}));
    }
    const Step doorTest = when(doorComplete, {after(1800ms, {show("bg1"), advert()})});
    for (const DoorShape& each : doorShapes) {
        const std::string path = "door." + each.name;
        Steps fitted = {send(path, 2)};
        if (each.advertAtShape) fitted.push_back(advert());
        uses.push_back(useOn(hitstobj, each.shapeTarget, each.shape, fitted));
        uses.push_back(useOn(hitstobj, each.pegTarget, each.peg, {send(path, 3), doorTest}));
    }
    return uses;
}

std::vector<Panel> panels() {
    // The icon of the open book shows what is still in it.
    const Step emptyTheIcon =
        onIcon(book, {hiddenIf(th[duckPeg], "thing4"), hiddenIf(ne[1], "stone1")});
    return {{.item = book,
             .name = "panel1",
             .closeButton = "close1",
             .leavesWhen = allOf({th[duckPeg], ne[1]}),
             .onClose = {emptyTheIcon}},
            {kiteCard, "panel2", "close2"},
            {beeCard, "panel3", "close3"},
            {beeBox, "panel4", "close4", th[windingKey]},
            {doll, "panel5", "close5", th[disc]}};
}

}  // namespace

Plan level3() {
    return {.className = "level3",
            .variant = levels2to5Variant(),
            .views = views(),
            .looks = looks(),
            .objects = objects(),
            .uses = uses(),
            .counters = {{marbles, {"ball1", "ball2"}, ba, "txt1"},
                         {stones, {"stone1", "stone2", "stone3", "stone4", "stone5"}, ne, "txt2"}},
            .panels = panels()};
}

}  // namespace vorrand::rooms
