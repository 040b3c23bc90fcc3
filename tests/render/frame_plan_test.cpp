#include "render/frame_plan.h"

#include <gtest/gtest.h>

#include "render/renderer.h"
#include "support/sketch.h"

namespace vorrand {
namespace {

using enum OpSource::Kind;

// A small card, a large picture of which the damage wants a corner, and a line of text.
constexpr const char* clips = R"(<clip class="root">
    <picture name="card" src="red" x="100" y="100" scale="2"/>
    <picture name="big" src="disc" x="900" y="500" scale="8"/>
    <text name="t" x="40" y="40" value="1"/></clip>)";

TEST(FramePlan, ChoosesOneSourceForEachOp) {
    Sketch s(clips);
    const Rect screen{0, 0, 1920, 1080};
    const DisplayList before = flatten(s.root, screen);
    s.root["card"].setRotation(5);
    const DisplayList after = flatten(s.root, screen);
    const Raster card = std::get<PictureOp>(before[0].what).raster;
    const Raster big = std::get<PictureOp>(after[1].what).raster;

    Workers workers;
    RasterCache held(workers);
    held.prepare({card});
    RasterCache empty(workers);
    const std::map<const Picture*, Raster> noStandIns;
    const std::vector<Raster> none;
    const std::vector<Raster> bigInPart{big};

    Damage corner;  // The card, a corner of the large picture, and nothing of the text.
    corner.add({80, 80, 300, 300});
    corner.add({after[1].box.x + 10, after[1].box.y + 10, 40, 40});
    const struct {
        const char* what;
        const RasterCache& rasters;
        bool mayStandIn;
        const std::vector<Raster>& slivered;
        std::vector<OpSource::Kind> expected;
    } cases[] = {
        {"the turned card from its raster a frame ago",
         held,
         true,
         none,
         {standIn, sliver, untouched}},
        {"nothing at hand to stand in", empty, true, none, {whole, sliver, untouched}},
        {"no stand-ins when the view changes", held, false, none, {whole, sliver, untouched}},
        {"a picture in part again is made whole",
         held,
         true,
         bigInPart,
         {standIn, whole, untouched}},
    };
    for (const auto& c : cases) {
        const FramePlan plan = planFrame(after, corner, c.mayStandIn,
                                         {before, noStandIns, c.slivered}, c.rasters, screen);
        std::vector<OpSource::Kind> kinds;
        for (const OpSource& source : plan.sources) kinds.push_back(source.kind);
        EXPECT_EQ(kinds, c.expected) << c.what;
        // Whatever is not a sliver is made ready, and a sliver's parts lie within the damage.
        EXPECT_EQ(plan.wanted.size(), std::ranges::count_if(plan.sources,
                                                            [](const OpSource& source) {
                                                                return source.kind == standIn ||
                                                                       source.kind == whole;
                                                            }))
            << c.what;
        for (const Sliver& part : plan.slivers) EXPECT_LE(part.parts.size(), 2u) << c.what;
    }
    const FramePlan turning =
        planFrame(after, corner, true, {before, noStandIns, none}, held, screen);
    EXPECT_EQ(turning.sources[0].standIn, card);
    EXPECT_EQ(turning.standIns.at(card.picture), card);
    EXPECT_EQ(turning.standingIn(after), (DisplayList{after[0]}));
    EXPECT_EQ(turning.slivered(after), (std::vector<Raster>{big}));

    // Unturned, the card is ready as it was.
    EXPECT_EQ(
        planFrame(before, corner, true, {before, noStandIns, none}, held, screen).sources[0].kind,
        ready);

    // All of it damaged: the text is drawn too, and the large picture whole.
    Damage all;
    all.add(screen);
    const FramePlan everything =
        planFrame(after, all, false, {before, noStandIns, none}, held, screen);
    EXPECT_EQ(everything.sources[1].kind, whole);
    EXPECT_EQ(everything.sources[2].kind, own);
}

}  // namespace
}  // namespace vorrand
