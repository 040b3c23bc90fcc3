// Level 2: a bedroom at dusk.
//
// A note from the book opens the bedside drawer, and each drawer holds the way into the next. What
// they give fills the picture and the flower pots; five stones from all over the room open the
// casket with the door's key.
#include "puzzles/board_puzzle.h"
#include "puzzles/wheel_lock.h"

namespace vorrand::rooms {
namespace {

enum Item {
    note = 1,
    sprayBottle,
    sponge,
    bulb,
    map,
    stones,
    letter,
    pouch,
    moonTile,
    starTile,
    sunTile,
    cloudTile,
    crank,
    tulip,
    heartKey,
    sunflower,
    bluebell,
    lily,
    doorKey,
};

enum Progress {
    open1,   // book opened
    open2,   // note unfolded
    open3,   // bedside drawer unlocked
    open4,   // mirror sprayed
    open6,   // dressing-table drawer unlocked
    open7,   // the lantern's word seen
    open8,   // lantern opened
    open10,  // chest's upper drawer unlocked
    open11,  // map unrolled
    open12,  // letter opened
    open13,  // chest's lower drawer unlocked
    open14,  // book's page turned
    open20,  // pillow lifted
    open21,  // yellow lamp opened
    open22,  // green lamp opened
    open23,  // door unlocked
    open24,  // jar opened
    pan4,    // puzzle box solved
};

constexpr FlagFamily ne{"ne"};  // stone taken
// For each pot, which of the four flowers stands in it.
constexpr FlagFamily potRecords[] = {{"tr"}, {"tt"}, {"tb"}, {"tp"}};

struct Flower {
    Item item;
    int potFrame;
};
constexpr Flower flowers[] = {{tulip, 5}, {sunflower, 2}, {bluebell, 3}, {lily, 4}};
constexpr Item pictureTiles[] = {cloudTile, sunTile, moonTile, starTile};  // on targets 4 to 7
constexpr int stoneTargets[] = {14, 15, 16, 17, 19};

const Condition pictureComplete = allOf(use, 4, 7);
const Condition potsComplete = allOf(use, 9, 12);
const Condition casketComplete = allOf({allOf(use, 14, 17), use[19]});

const Step freefun1 = takeAway(note);
const Step freefun2 = takeAway(letter);
const Step freefun3 = takeAway(map);

// The bedside drawer's number is on the note that falls out of the book.
const WheelLock draw1sol{.wheels = {{"g", 10, {6, 9, 3, 7}}},
                         .needs = open2,
                         .reward = {{set(open3), freefun1, show("zoom3")}}};

// Four birds, in the order in which they sit on the cleaned mirror.
const WheelLock birdssol{
    .wheels = {{"g", 4, {4, 3, 2, 1}}}, .needs = use[2], .reward = {{set(open6), show("zoom9")}}};

// The word that the lantern writes in the stars.
const WheelLock majesticsol{.wheels = {{"g", 8, {1, 2, 3, 4, 5, 6, 7, 8}}},
                            .needs = open7,
                            .reward = {.effect = {set(open10), show("zoom13")}, .advert = false}};

// The three shapes of the letter, from the largest to the smallest.
const WheelLock shapesol{.wheels = {{"g", 3, {2, 1, 3}}},
                         .needs = open12,
                         .reward = {{set(open13), freefun2, show("zoom26")}}};

/// The only move from each cell of a way is to the next one.
std::map<int, std::vector<int>> along(const std::vector<int>& way,
                                      std::map<int, std::vector<int>> moves = {}) {
    for (std::size_t i = 1; i < way.size(); ++i) moves[way[i - 1]] = {way[i]};
    return moves;
}

// First the sun and then the moon goes home, each by its way on the map.
constexpr int sun = 2;
constexpr int moon = 3;
const BoardPuzzle changepuz{
    .stem = "s",
    .cells = 13,
    .start = {{1, sun}, {2, moon}},
    .stages = {{along({1, 5, 8, 11, 12, 9, 6, 7, 10, 13, 4}), {{4, sun}}, {2}},
               {along({2, 7, 6, 5, 8, 9, 10, 13, 12, 11, 3}, {{1, {5}}}), {{3, moon}}, {4}}},
    .wrongMoveResets = true,
    .needs = open11,
    .reward = {{set(pan4), freefun3, show("zoom15")}, 400ms}};

std::vector<View> views() {
    const std::vector<std::string> bg1array = {"zoom1",  "zoom3",  "zoom5",  "zoom7",  "zoom9",
                                               "zoom13", "zoom15", "zoom17", "zoom18", "zoom19",
                                               "zoom20", "zoom21", "zoom23", "zoom24", "zoom26",
                                               "zoom29", "zoom30", "zoom31", "zoom37"};
    Steps pots, pictureSockets, casketSockets;
    for (int k = 1; k <= 4; ++k) {
        pots.push_back(target(nth("flower", k) + nth(".hitstobj", 8 + k)));
        pictureSockets.push_back(target(nth("pic.hitstobj", 3 + k)));
    }
    for (int k = 1; k <= 5; ++k) {
        casketSockets.push_back(target(nth("box.a", k) + nth(".hitstobj", stoneTargets[k - 1])));
    }
    return {
        {"bg1", "", {hotSpots(bg1array)}},
        {"zoom1", "bg1", {target("hitstobj3")}},
        {"zoom7", "bg1", {target("mirror.hitstobj1")}},
        {"zoom12", "bg1", {set(open7)}},
        {"zoom18", "bg1", {target("redbox.hitstobj8")}},
        {"zoom25", "bg1", pots},
        {"zoom29", "bg1", pictureSockets},
        {"zoom30", "bg1", {target("bed.hitstobj13")}},
        {"zoom32", "bg1", {target("door1.hitstobj18")}},
        {"zoom33", "bg1", {hide("box.fy"), inOrder(casketSockets)}},
        {"zoom37", "bg1", {frameIf(open23, "door1", 6)}},
    };
}

Step potLook(int pot, const std::string& path) {
    Steps records;
    for (int k = 1; k <= 4; ++k) {
        records.push_back(frameIf(potRecords[pot - 1][k], path, flowers[k - 1].potFrame));
    }
    return inOrder(records);
}

std::vector<Look> looks() {
    std::vector<Look> looks = {
        {{"book"}, {frameIf(open1, 2), frameIf(open14, 3)}},
        {{"lamp"}, {frameIf(use[3], 3), frameIf(open8, 4)}},
        {{"draw1"}, {frameIf(open3, 2)}},
        {{"mirror"}, {frameIf(use[1], 2)}},
        {{"draw2"}, {frameIf(open6, 2)}},
        {{"draw3"}, {frameIf(open10, 2)}},
        // The board's seal and homes light up once the map has been read, on its lid as well.
        {{"changepuz"}, {frameIf(open11, "waymarks", 2)}},
        {{"puzbox"}, {frameIf(pan4, 2), frameIf(open11, "waymarks", 2)}},
        {{"draw4"}, {frameIf(open13, 2)}},
        {{"jar"}, {frameIf(open24, 2)}},
        {{"bed"}, {frameIf(open20, "pillow", 2), frameIf(use[13], 7)}},
        {{"redbox"}, {frameIf(use[8], 4)}},
        {{"yellowlamp"}, {frameIf(open21, 2)}},
        {{"greenlamp"}, {frameIf(open22, 2)}},
        {{"thing3", "thing11", "thing16"}, {offer(itself)}},
    };
    Steps picture, flowerStand, casket;
    for (int k = 1; k <= 4; ++k) {
        picture.push_back(when(use[3 + k], {opaque(nth("a", k))}));
        flowerStand.push_back(potLook(k, nth("flower", k)));
        looks.push_back({{nth("flower", k)}, {potLook(k, itself)}});
    }
    for (int k = 1; k <= 5; ++k)
        casket.push_back(frameIf(use[stoneTargets[k - 1]], nth("a", k), 2));
    picture.push_back(frameIf(pictureComplete, 2));
    flowerStand.push_back(frameIf(potsComplete, 2));
    casket.push_back(frameIf(casketComplete, 2));
    looks.insert(looks.end(), {{{"pic"}, picture}, {{"draw5"}, flowerStand}, {{"box"}, casket}});
    return looks;
}

// A twin is a second class for the same drawing, in views where the object is only seen from afar.
std::vector<Object> objects() {
    return {
        {{"draw1sol"}, {{1, {draw1sol}}}},
        {{"birdssol"}, {{1, {birdssol}}}},
        {{"majesticsol"}, {{1, {majesticsol}}}},
        {{"shapesol"}, {{1, {shapesol}}}},
        {{"changepuz"}, {{1, {changepuz}}}},

        // The book, and its twin.
        {{"ASDFSDcopy_1833", "hjkljljk_1705"},
         {{1, {button("e11", {send(itself, 2), give(note)})}},
          {2, {set(open1), opensBy("e1", 3)}},
          {3, {set(open14), offer("thing10")}}}},
        // The star lantern.
        {{"dfhgfdfsdcopy_1687"},
         {{2, {animateTo(3)}}, {3, {opensBy("c2", 4)}}, {4, {link("c4", "zoom12"), set(open8)}}}},
        // The mirror, and the cleaning of it.
        {{"gdffgcopy_1679"}, {{2, {frameIf(open4, "cleaner", 5), frameIf(use[2], "cleaner", 8)}}}},
        {{"dfhgfcopy_1681"},
         {{1, {opensBy("a3")}},
          {2, {animateTo(5)}},
          {5, {set(open4), target("hitstobj2")}},
          {6, {animateTo(8)}},
          {8, {link("b1", "zoom8")}}}},

        // The bedside drawer, the dressing table's, and the two of the chest.
        {{"hgfhgfcopy2_1836", "jlk_1650"},
         {{1, {link("a2", "zoom4")}}, {2, {draw1sol.display(), offer("thing2")}}}},
        {{"gdsfgdfcopy_1664", "gkhk_1862"},
         {{1, {link("b3", "zoom10")}}, {2, {offer("thing4"), birdssol.display()}}}},
        {{"HRDFGcopy_1667"},
         {{1, {link("c5", "zoom14")}},
          {2, {majesticsol.display(), offer("stone1"), offer("thing5")}}}},
        {{"hgfhgfcopy3_1673"},
         {{1, {link("d5", "zoom27")}}, {2, {offer("thing8"), shapesol.display()}}}},
        // The flower stand.
        {{"GFDHcopy_1653"},
         {{1, {link("f1", "zoom25")}},
          {2, {offer("stone4"), send("g1", 2), send("g2", 2), send("g3", 2), send("g4", 2)}}}},
        // The puzzle box, and its twin.
        {{"sdgfghfcopy3_1730"}, {{1, {link("aw", "zoom16")}}}},
        // Opened, its lid shows the board solved: both starts empty, the sun home with the moon's
        // clasp undone, and the moon home.
        {{"sdgfghfcopy3_1730", "jk_l_1853"},
         {{2,
           {offer("thing7"), offer("stone2"), send("s1", 1), send("s2", 1), send("s3", 3),
            send("s4", 2)}}}},
        // The casket and the picture.
        {{"SDGDSFcopy_1695"}, {{1, {link("fy", "zoom33")}}, {2, {offer("thing19")}}}},
        {{"sdgfghfcopy2_1721"}, {{2, {offer("thing13"), offer("thing14")}}}},

        // The jar, the two lamps and the pillow open at a touch.
        {{"SDFHFGcopy_1711", "ghkgkjl_1863"},
         {{1, {opensBy("e5")}}, {2, {set(open24), offer("thing12")}}}},
        {{"VSDGSFcopy_1701"}, {{1, {opensBy("fe")}}, {2, {set(open21), offer("thing17")}}}},
        {{"vsdsdg_1728"}, {{1, {opensBy("fe1")}}, {2, {set(open22), offer("thing18")}}}},
        {{"gsdfgfdcopy_1715"}, {{1, {opensBy("f1")}}, {2, {set(open20), offer("thing15")}}}},
        // The red box, and the bed's drawer.
        {{"GSDDFcopy_1748"}, {{2, {animateTo(4)}}, {4, {offer("stone3")}}}},
        {{"DFHFGGSDGSDcopy_1714"}, {{2, {animateTo(7)}}, {7, {offer("stone5")}}}},

        // The door's lock from close by, and then the whole door.
        {{"jhljkl_1864"},
         {{2, {beginExit(), stepTo(5)}}, {5, {set(open23), after(400ms, {show("zoom37")})}}}},
        {{"sdgfgf_1746"}, {{1, {link("fg", "zoom32")}}, {6, {complete()}}}},

        // What the four close-up panels hold.
        {{"hbjklhjl_1821"}, {{1, {opensBy("a1")}}, {2, {iconLook(note, 2), set(open2)}}}},
        {{"jkh_1824"},
         {{1, {opensBy("d1")}},
          {2, {iconLook(map, 2), set(open11), restore("changepuz"), restore("puzbox")}}}},
        {{"khjkh_1827"}, {{1, {opensBy("d3")}}, {2, {iconLook(letter, 2), set(open12)}}}},
        {{"jk_lk__1830"}, {{1, {opensBy("d7")}}, {2, {iconLook(pouch, 2), offer("thing9")}}}},
    };
}

std::vector<Use> uses() {
    const std::string hitstobj = "hitstobj";
    std::vector<Use> uses = {
        useOn(hitstobj, 1, sprayBottle, {send("mirror", 2)}),
        useOn(hitstobj, 2, sponge, {send("mirror.cleaner", 6)}),
        useOn(hitstobj, 3, bulb, {send("lamp", 2)}),
        useOn(hitstobj, 8, heartKey, {send("redbox", 2)}),
        useOn(hitstobj, 13, crank, {send("bed", 2)}),
        useOn(hitstobj, 18, doorKey, {send("door1", 2), advert()}),
    };
    for (int k = 1; k <= 4; ++k) {
        uses.push_back(useOn(hitstobj, 3 + k, pictureTiles[k - 1],
                             {opaque(nth("pic.a", k)),
                              when(pictureComplete, {advert(), after(400ms, {restore("pic")})})}));
    }
    // Any flower goes in any pot.
    for (int pot = 1; pot <= 4; ++pot) {
        for (int k = 1; k <= 4; ++k) {
            uses.push_back(useOn(hitstobj, 8 + pot, flowers[k - 1].item,
                                 {set(potRecords[pot - 1][k]), restore(nth("flower", pot)),
                                  after(300ms, {when(potsComplete, {show("zoom24"), advert()})})}));
        }
    }
    for (int k = 1; k <= 5; ++k) {
        uses.push_back(useOn(hitstobj, stoneTargets[k - 1], stones,
                             {send(nth("box.a", k), 2),
                              when(casketComplete, {after(400ms, {show("zoom31"), advert()})})}));
    }
    return uses;
}

}  // namespace

Plan level2() {
    return {.className = "level2",
            .variant = levels2to5Variant(),
            .views = views(),
            .looks = looks(),
            .objects = objects(),
            .uses = uses(),
            .counters = {{stones, {"stone1", "stone2", "stone3", "stone4", "stone5"}, ne, "txt1"}},
            .panels = {{note, "panel1", "close1"},
                       {map, "panel2", "close2"},
                       {letter, "panel3", "close3"},
                       {pouch, "panel4", "close4", th[moonTile]}}};
}

}  // namespace vorrand::rooms
