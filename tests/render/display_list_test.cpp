#include "render/display_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/sketch.h"

namespace vorrand {
namespace {

std::vector<Raster> picturesOf(const DisplayList& list) {
    std::vector<Raster> rasters;
    for (const DrawOp& op : list) {
        if (const auto* picture = std::get_if<PictureOp>(&op.what)) {
            rasters.push_back(picture->raster);
        }
    }
    return rasters;
}

bool holds(const std::vector<Raster>& rasters, const Raster& raster) {
    return std::ranges::find(rasters, raster) != rasters.end();
}

// What is drawn ahead is of use only if it is the very raster that is wanted later.
TEST(PicturesAhead, AreTheRastersThatAHiddenClipOrTheNextFramesWillWant) {
    Sketch s(R"(
        <clip class="lamp" frames="20">
          <picture frames="1" src="red" scale="2"/>
          <picture frames="3-" src="disc" x="40" y="30" scale="5 4" rotate="10"><key frame="4" scale="1"/></picture>
          <picture frames="20" src="red" x="300" scale="6"/>
        </clip>
        <clip class="root">
          <child name="lamp" clip="lamp" x="100" y="100" scale="1.5"/>
          <group name="panel" hidden="yes" x="500" y="50"><picture src="disc" scale="4"/></group>
        </clip>)");
    const Rect screen{0, 0, 1920, 1080};
    const std::vector<Raster> ahead = picturesAhead(s.root, screen);
    const std::vector<Raster> now = picturesOf(flatten(s.root, screen));
    ASSERT_EQ(now.size(), 1u);
    EXPECT_FALSE(holds(ahead, now[0])) << "what is shown already";

    s.root["lamp"].gotoAndStop(3);
    s.root["panel"].setVisible(true);
    const std::vector<Raster> later = picturesOf(flatten(s.root, screen));
    ASSERT_EQ(later.size(), 2u);
    for (const Raster& raster : later) EXPECT_TRUE(holds(ahead, raster));
    // Frame 20 is too far off to be worth drawing yet.
    EXPECT_EQ(ahead.size(), 2u);
}

// A panel waits off the screen until its item is chosen, and then slides in. Only what is expected
// is worth drawing ahead; a picture larger than the screen is drawn only where it shows.
TEST(PicturesAhead, TakeInWhatIsExpectedOffTheScreenIfItFits) {
    Sketch s(R"(
        <clip class="root">
          <group name="panel" x="2000" y="50"><picture src="disc" scale="4"/></group>
          <group name="other" x="2000" y="400"><picture src="red" scale="3"/></group>
          <group name="wall" y="-5000"><picture src="red" scale="40"/></group>
        </clip>)");
    const Rect screen{0, 0, 1920, 1080};
    EXPECT_TRUE(picturesAhead(s.root, screen).empty());
    s.root["panel"].setExpected(true);
    s.root["wall"].setExpected(true);
    const std::vector<Raster> ahead = picturesAhead(s.root, screen);
    EXPECT_TRUE(picturesOf(flatten(s.root, screen)).empty());

    Pose pose = s.root["panel"].pose();
    pose.x = 500;
    s.root["panel"].setPose(pose);
    const std::vector<Raster> later = picturesOf(flatten(s.root, screen));
    ASSERT_EQ(later.size(), 1u);
    EXPECT_TRUE(holds(ahead, later[0]));
    EXPECT_EQ(ahead.size(), 1u) << "neither the other group nor the wall";
}

}  // namespace
}  // namespace vorrand
