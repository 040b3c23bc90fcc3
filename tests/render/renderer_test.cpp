#include "render/renderer.h"

#include <gtest/gtest.h>

#include "support/sketch.h"

namespace vorrand {
namespace {

std::uint32_t pixel(const Renderer& renderer, int x, int y) {
    return renderer.row(y)[x] & 0xffffff;
}

std::vector<std::uint32_t> pixels(const Renderer& renderer) {
    std::vector<std::uint32_t> all;
    for (int y = 0; y < renderer.screen().h; ++y) {
        for (int x = 0; x < renderer.screen().w; ++x) all.push_back(pixel(renderer, x, y));
    }
    return all;
}

TEST(Renderer, FillsAnyScreenExactlyAndStaysSharp) {
    Sketch s(R"(<clip class="root"><picture src="red" x="600" scale="3"/></clip>)");
    Renderer renderer(2400, 675);
    renderer.draw(s.root);
    EXPECT_EQ(pixel(renderer, 1199, 10), 0x000000u);
    EXPECT_EQ(pixel(renderer, 1200, 10), 0xff0000u);
    EXPECT_EQ(pixel(renderer, 1799, 299), 0xff0000u);
    EXPECT_EQ(pixel(renderer, 1800, 300), 0x000000u);
}

TEST(Renderer, ShowsAlphaWindowsAndGlows) {
    Sketch s(R"(<clip class="root"><picture src="red" alpha=".5"/>
        <group x="200" window="0 0 50 50"><picture src="red"/></group>
        <picture name="lit" src="red" x="400" y="100"/></clip>)");
    s.root["lit"].setGlow(Glow{.blur = 7, .strength = 5, .quality = 5});
    Renderer renderer(1200, 675);
    renderer.draw(s.root);
    EXPECT_NEAR(pixel(renderer, 50, 50) >> 16, 128, 1);
    EXPECT_EQ(pixel(renderer, 260, 10), 0x000000u);
    EXPECT_EQ(pixel(renderer, 397, 150), 0xffffffu);
    EXPECT_EQ(pixel(renderer, 450, 150), 0xff0000u);
    EXPECT_EQ(pixel(renderer, 370, 150), 0x000000u);
}

TEST(Renderer, RedrawsOnlyWhatChangedAndEndsUpWithTheSamePixels) {
    Sketch s(R"(<clip class="root"><picture name="a" src="red" x="20" y="20"/>
        <picture name="b" src="disc" x="110" y="110"/><text name="t" x="90" y="90" value="1"/></clip>)");
    Renderer kept(600, 338);
    kept.draw(s.root);
    EXPECT_TRUE(kept.draw(s.root).empty());

    const std::function<void()> changes[] = {
        [&] { s.root["b"].setGlow(Glow{.blur = 7, .strength = 5, .quality = 5}); },
        [&] { s.root["t"].setText("WWW"); },
        [&] { s.root["a"].raiseToTop(); },
        [&] {
            s.root["b"].moveTo({150.3, 90});
        },
        [&] { s.root["a"].setRotation(30); },
        [&] { s.root["b"].setVisible(false); },
    };
    for (const auto& change : changes) {
        change();
        const Rect redrawn = kept.draw(s.root);
        EXPECT_TRUE(redrawn.w > 0 && redrawn.w < 150);
        Renderer fresh(600, 338);
        fresh.draw(s.root);
        EXPECT_TRUE(pixels(kept) == pixels(fresh)) << "change " << &change - changes;
    }
}

TEST(Renderer, APictureThatWasPackedAwayComesBackUnchanged) {
    Sketch s(
        R"(<clip class="root"><picture name="big" src="disc" x="600" y="337" scale="6"/></clip>)");
    Renderer renderer(1920, 1080);
    const auto drawAt = [&](double degrees) {
        s.root["big"].setRotation(degrees);
        renderer.draw(s.root);
        return pixels(renderer);
    };
    const auto first = drawAt(0);
    for (int degrees = 1; degrees <= 15; ++degrees) drawAt(degrees);
    EXPECT_TRUE(drawAt(0) == first);
}

}  // namespace
}  // namespace vorrand
