/*
 * Feeds small asset files to the loader and checks what comes out. The first two tests build clips
 * from valid shorthand and look at positions, frames and hit areas. The last is a table of broken
 * files, each with the message it must raise; a new kind of error needs only a new row.
 */
#include <gmock/gmock.h>

#include "support/sketch.h"

namespace vorrand {
namespace {

// The four copies are numbered from g0 and fill rows of two, so g3 stands in the second column of
// the second row, at (10, 20). The listed frames 1, 2, 2, 1 are dealt out in the same order, which
// gives g2 frame 2.
TEST(AssetFormat, ShorthandsAreSpeltOut) {
    Sketch s(R"(<clip class="root" frames="5">
        <pressable name="g#" count="4" first="0" columns="2" dx="10" dy="20" src="red disc" frame="1|2|2|1"/>
        <picture name="slider" src="red" x="10" frames="2-"><key frame="4" x="50" rotate="90"/></picture>
        <text name="digit" values="7 - 9"/></clip>)");
    EXPECT_EQ(s.root["g3"].position(), (Point{10, 20}));
    EXPECT_EQ(s.root["g2"].frame(), 2);
    s.root.gotoAndStop(2);
    // Each of the values "7 - 9" belongs to one frame, and the dash means no text on frame 2.
    EXPECT_FALSE(s.root.find("digit"));
    s.root.gotoAndStop(3);
    EXPECT_EQ(s.root["digit"].text(), "9");
    // Frame 3 lies halfway between the start on frame 2 and the key on frame 4, so x is halfway
    // from 10 to 50 and the turn is half of 90 degrees.
    EXPECT_EQ(s.root["slider"].pose().x, 30);
    EXPECT_EQ(s.root["slider"].pose().rotation, 45);
}

TEST(AssetFormat, AViewIsACameraOnASceneInWhichOnlyItsLiveObjectsTakePresses) {
    Sketch s(R"(<scene name="room"><pressable name="vase" src="red" x="200" y="100"/></scene>
        <clip class="root"><view label="far" scene="room"><recast object="vase" name="copy"/></view>
        <view label="near" frame="4" scene="room" camera="150 100 545" live="vase"/></clip>)");
    s.stage.show(s.root);
    EXPECT_EQ(s.root["copy"].bounds(), (Rect{200, 100, 100, 100}));
    // The point lies inside the copy, but this view names no live object, so nothing there takes a
    // press.
    EXPECT_TRUE(s.stage.clipsAt({250, 150}).empty());
    s.root.gotoAndStop("near");
    EXPECT_EQ(s.root.frame(), 4);
    // The second view begins at frame 4 and shows the vase at twice its size: (200 - 150) × 2 =
    // 100 across, (100 - 100) × 2 = 0 down, and 100 × 2 = 200 for each side.
    EXPECT_EQ(s.root["vase"].bounds(), (Rect{100, 0, 200, 200}));
    EXPECT_FALSE(s.stage.clipsAt({250, 150}).empty());
}

// Messages are compared as substrings, so a row may leave out the file and line, as the one on
// 'colour' does.
TEST(AssetFormat, EveryBrokenFileIsReportedWithItsLine) {
    const struct {
        const char* file;
        const char* body;  // Starts on line 2.
        const char* message;
    } cases[] = {
        {"a.xml", "<clip class='a'>\n<picture</clip>", "a.xml:3: malformed XML"},
        {"a.xml", "<clop/>", "a.xml:2: unknown element <clop>"},
        {"a.xml", "<clip/>", "a.xml:2: <clip> needs 'class'"},
        {"a.xml", "<clip class='a'/>\n<clip class='a'/>",
         "a.xml:3: there is already a clip class 'a'"},
        {"a.xml", "<clip class='a'>\n<picture src='x'/></clip>",
         "a.xml:3: there is no picture 'x'"},
        {"a.xml", "<clip class='a'><child clip='b'/></clip>",
         "a.xml:2: there is no clip class 'b'"},
        {"a.xml",
         "<clip class='a'><child clip='b'/></clip>\n<clip class='b'><child clip='a'/></clip>",
         "a.xml:3: this ends up holding itself"},
        {"a.xml", "<clip class='a' like='a'/>", "a.xml:2: this ends up holding itself"},
        {"a.xml",
         "<scene name='s'>\n<include scene='s'/></scene><clip class='a'><view scene='s'/></clip>",
         "a.xml:3: this ends up holding itself"},
        {"a.xml", "<scene name='s'/><clip class='a'><view scene='s' live='x'/></clip>",
         "a.xml:2: the scene has no object 'x'"},
        {"a.xml", "<clip class='a'><text frames='2'/></clip>", "a.xml:2: frames 2 lie outside 1-1"},
        {"a.xml", "<clip class='a'><text x='left'/></clip>",
         "a.xml:2: x=\"left\" should be a number"},
        {"a.xml", "<clip class='a'><text x='nan'/></clip>",
         "a.xml:2: x=\"nan\" should be a number"},
        {"a.xml", "<clip class='a'><text colour='red'/></clip>",
         "<text> has no attribute 'colour'"},
        {"a.xml", "<clip class='a'><text count='3' x='1|2'/></clip>", "'x' lists too few values"},
        {"a.xml", "<clip class='a'><group frame='2'/></clip>", "a.xml:2: that clip has no frame 2"},
        {"a.xml", "<clip class='a'><area/></clip>", "a.xml:2: <area> needs 'box', or 'w' and 'h'"},
        {"a.svg", "<symbol id='a'/>", "a.svg:2: viewBox=\"\" should be 4 numbers"},
        {"a.svg", "<g id='a'/>\n<g id='a'/>", "a.svg:3: the id 'a' is already used at a.svg:2"},
        {"a.svg", "<g id='a'>\n<path fill='url(#b)'/></g>", "a.svg:3: nothing has the id 'b'"},
        {"a.svg", "<g id='a'><use href='#b'/></g>\n<g id='b'><use href='#a'/></g>",
         "a.svg:2: this element ends up using itself"},
        {"a.svg", "<image id='a' href='/etc/passwd'/>", "a.svg:2: a sheet may refer only to ids"},
        {"a.svg", "<g id='a' mask='m'/>", "a.svg:2: 'mask' is too slow to draw"},
        {"a.svg", "<pattern id='a'/>", "a.svg:2: <pattern> is too slow to draw"},
    };
    for (const auto& [file, body, message] : cases) {
        const std::string root = std::string(file).ends_with("svg") ? "svg" : "clips";
        const std::string text = "<" + root + ">\n" + body + "</" + root + ">";
        const std::vector<Folder::File> files{{file, text}};
        // Loading happens in the constructor, so making the folder is enough to raise the error. A
        // row that fails doesn't keep the later rows from being tried.
        EXPECT_THAT([&] { Folder(files, nullptr); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace vorrand
