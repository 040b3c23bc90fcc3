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

/// The pixels of the stage drawn by a renderer that has drawn nothing before.
std::vector<std::uint32_t> drawnAfresh(const Clip& root) {
    Renderer fresh(1920, 1080);
    fresh.draw(root);
    return pixels(fresh);
}

/// Shows only the group named `view`, "a" or "b", which changes the whole screen.
void showOnly(const Clip& root, const char* view, Renderer& renderer) {
    root["a"].setVisible(view[0] == 'a');
    root["b"].setVisible(view[0] == 'b');
    EXPECT_EQ(renderer.draw(root).w, 1920);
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

TEST(Renderer, SetsEveryFigureOnTheSameAdvanceSoThatNumbersReadEvenly) {
    // With even figures, the last figure of a number stands where it would in any other number of
    // as many figures, however it is aligned.
    const auto rightmostInk = [](const std::string& number, const std::string& align) {
        Sketch s(R"(<clip class="root"><text name="t" x="600" y="300" size="68" align=")" + align +
                 R"("/></clip>)");
        s.root["t"].setText(number);
        Renderer renderer(1200, 675);
        renderer.draw(s.root);
        for (int x = 1199; x >= 0; --x) {
            for (int y = 200; y < 340; ++y) {
                if (pixel(renderer, x, y) != 0) return x;
            }
        }
        return -1;
    };
    for (const char* align : {"centre", "left", "right"}) {
        const int right = rightmostInk("11111", align);
        for (const char* number : {"23041", "88881", "40701"})
            EXPECT_NEAR(rightmostInk(number, align), right, 1) << number << ", " << align;
    }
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
        const Rect redrawn = kept.drawExactly(s.root);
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
        renderer.drawExactly(s.root);
        return pixels(renderer);
    };
    const auto first = drawAt(0);
    for (int degrees = 1; degrees <= 15; ++degrees) drawAt(degrees);
    EXPECT_TRUE(drawAt(0) == first);
}

TEST(Renderer, AViewComesBackAsItIsNowNotAsItWasLeft) {
    Sketch s(R"(<clip class="root">
        <group name="a"><picture src="disc" x="600" y="337" scale="6"/>
          <picture name="mark" src="red" x="100" y="100"/><picture name="gone" src="red" x="900" y="500"/></group>
        <group name="b" hidden="yes"><picture src="red" scale="12 7"/></group></clip>)");
    Renderer kept(1920, 1080);
    const auto show = [&](const char* view) { showOnly(s.root, view, kept); };
    kept.draw(s.root);
    show("b");
    // Away from the first view, two things in it change.
    s.root["a.mark"].moveTo({300, 150});
    s.root["a.gone"].setVisible(false);
    show("a");
    EXPECT_TRUE(pixels(kept) == drawnAfresh(s.root));
    show("b");
    EXPECT_EQ(pixel(kept, 5, 5), 0xff0000u);
}

TEST(Renderer, AScreenKeptWhileItStoodStillComesBackExact) {
    Sketch s(R"(<clip class="root">
        <group name="a"><picture src="disc" x="600" y="337" scale="6"/>
          <picture name="card" src="red" x="500" y="200" scale="4 2"/></group>
        <group name="b" hidden="yes"><picture src="red" scale="12 7"/></group></clip>)");
    Renderer kept(1920, 1080);
    const auto show = [&](const char* view) { showOnly(s.root, view, kept); };
    kept.draw(s.root);
    kept.tidy(s.root);
    // The card turns, and is drawn from a stand-in; the view is left before it is drawn sharply.
    s.root["a.card"].setRotation(9);
    kept.draw(s.root);
    ASSERT_FALSE(kept.settled());
    kept.tidy(s.root);
    show("b");
    show("a");
    EXPECT_TRUE(pixels(kept) == drawnAfresh(s.root));
}

TEST(Renderer, APictureThatTurnsIsDrawnFromAStandInAndSharplyOnceItStops) {
    Sketch s(R"(<clip class="root"><picture name="card" src="red" x="500" y="200" scale="4 2"/>
        <picture src="disc" x="200" y="200"/></clip>)");
    Renderer kept(1920, 1080);
    kept.draw(s.root);
    const auto freshly = [&] { return drawnAfresh(s.root); };
    for (const double degrees : {4.0, 9.0, 15.0}) {
        s.root["card"].setRotation(degrees);
        kept.draw(s.root);
        EXPECT_FALSE(kept.settled());
        // Soft at the edges, and nowhere else.
        const auto rough = pixels(kept);
        const auto exact = freshly();
        int off = 0;
        for (std::size_t i = 0; i < exact.size(); ++i) off += rough[i] != exact[i];
        EXPECT_GT(off, 0);
        EXPECT_LT(off, 6000) << degrees;
    }
    // At rest, it is drawn again exactly.
    EXPECT_GT(kept.draw(s.root).w, 0);
    EXPECT_TRUE(kept.settled());
    EXPECT_TRUE(pixels(kept) == freshly());
    EXPECT_TRUE(kept.draw(s.root).empty());

    // What grows would blur, so it is drawn exactly at once.
    s.root["card"].setPose({.x = 500, .y = 200, .scaleX = 6, .scaleY = 3, .rotation = 15});
    kept.draw(s.root);
    EXPECT_TRUE(kept.settled());
    EXPECT_TRUE(pixels(kept) == freshly());
}

// A bar wider than the screen is drawn only where it shows, and no part of it reaches where it
// turns to. Once it turns, it is drawn whole, which stands in for it as it goes on turning.
TEST(Renderer, APictureCutByTheScreenThatTurnsStandsInForItselfWhole) {
    Sketch s(R"(<clip class="root"><picture name="bar" src="red" x="-50" y="250" scale="13 2"/>
        </clip>)");
    Renderer kept(1920, 1080);
    kept.draw(s.root);
    for (const double degrees : {3.0, 6.0, 9.0}) {
        s.root["bar"].setRotation(degrees);
        kept.draw(s.root);
        EXPECT_FALSE(kept.settled()) << degrees;
        // Where the screen cuts the whole, its edge is smoothed a shade differently.
        const auto near = pixels(kept);
        const auto exact = drawnAfresh(s.root);
        int off = 0;
        for (std::size_t i = 0; i < exact.size(); ++i) off += near[i] != exact[i];
        EXPECT_LT(off, degrees == 3.0 ? 100 : 6000) << degrees;
    }
    kept.draw(s.root);
    EXPECT_TRUE(kept.settled());
    EXPECT_TRUE(pixels(kept) == drawnAfresh(s.root));
}

TEST(Renderer, ShowsASmallPartOfALargePictureThatIsNotAtHand) {
    // A window onto a corner of the picture: drawn in part, and still to be seen on the screen.
    Sketch s(R"(<clip class="root"><group x="100" y="100" window="0 0 60 60">
        <picture src="red" scale="6 6" x="-20" y="-20"/></group></clip>)");
    Renderer renderer(1200, 675);
    renderer.draw(s.root);
    EXPECT_EQ(pixel(renderer, 130, 130), 0xff0000u);
    EXPECT_EQ(pixel(renderer, 170, 130), 0x000000u);
}

TEST(Renderer, PartsOfAPictureHaveThePixelsOfThePictureWhole) {
    Sketch s(
        R"(<clip class="root"><picture src="disc" x="600" y="337" scale="5" rotate="10"/></clip>)");
    Renderer renderer(1920, 1080);
    renderer.draw(s.root);
    const Raster whole = std::get<PictureOp>(renderer.shown().front().what).raster;
    Workers workers;
    RasterCache reference(workers);
    reference.prepare({whole});
    // Across the rim near the top, and inside near the foot: bands apart, with bands between.
    const std::vector<Rect> parts{{whole.part.x + 317, whole.part.y + 45, 130, 90},
                                  {whole.part.x + 200, whole.part.bottom() - 150, 100, 60}};
    const Sliver sliver{{whole.picture, whole.linear, parts[0].united(parts[1])}, parts};

    // The pixel at (x, y) of the raster, wherever the surface starts.
    const auto at = [](const Surface& surface, double x, double y) {
        double dx = 0, dy = 0;
        cairo_surface_get_device_offset(surface.get(), &dx, &dy);
        const auto* row =
            cairo_image_surface_get_data(surface.get()) +
            static_cast<std::ptrdiff_t>(y + dy) * cairo_image_surface_get_stride(surface.get());
        return reinterpret_cast<const std::uint32_t*>(row)[static_cast<int>(x + dx)];
    };
    RasterCache drawing(workers);
    RasterCache unpacking(workers);
    unpacking.drawAhead(whole);
    for (RasterCache* cache : {&drawing, &unpacking}) {
        SCOPED_TRACE(cache == &drawing ? "drawn" : "unpacked");
        const Surface made = cache->prepare({}, {sliver}).front();
        int differing = 0;  // The most that a channel differs by.
        int seen = 0;
        for (const Rect& part : parts) {
            for (double y = part.y; y < part.bottom(); ++y) {
                for (double x = part.x; x < part.right(); ++x) {
                    const std::uint32_t mine = at(made, x, y);
                    if (&part == &parts[0]) seen |= mine == 0 ? 1 : (mine >> 24 == 0xff ? 2 : 4);
                    const std::uint32_t theirs = at(reference[whole], x, y);
                    for (int shift = 0; shift < 32; shift += 8) {
                        const int d =
                            std::abs(int(mine >> shift & 255) - int(theirs >> shift & 255));
                        differing = std::max(differing, d);
                    }
                }
            }
        }
        // Cairo smooths an edge a shade differently when the image around it has other bounds.
        EXPECT_LE(differing, cache == &drawing ? 16 : 0);
        EXPECT_EQ(seen, 7) << "the first part should hold the outside, the inside and the edge";
    }
}

TEST(RasterCache, DrawsOnClearGroundWhereItsMemoryHeldAnotherImage) {
    Sketch s(R"(<clip class="root"><picture src="disc" x="600" y="337" scale="5"/></clip>)");
    Renderer renderer(1920, 1080);
    renderer.draw(s.root);
    const Raster disc = std::get<PictureOp>(renderer.shown().front().what).raster;
    ASSERT_GT(disc.part.w * disc.part.h * 4, 1 << 20) << "large enough to come from the pool";
    const Sliver corners{disc,
                         {{disc.part.x, disc.part.y, 40, 40},
                          {disc.part.right() - 40, disc.part.bottom() - 40, 40, 40}}};

    const auto at = [](const Surface& surface, int x, int y) {
        const auto* data = cairo_image_surface_get_data(surface.get());
        return reinterpret_cast<const std::uint32_t*>(
            data + std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface.get()))[x];
    };
    for (int round = 0; round < 3; ++round) {
        // Memory that held an opaque image goes back to the pool, to be handed out again.
        for (int i = 0; i < 4; ++i) {
            const Surface used = makeSurface(CAIRO_FORMAT_ARGB32, disc.part, Pixels::unset);
            cairo_t* cairo = cairo_create(used.get());
            cairo_set_source_rgb(cairo, 1, 0, 0);
            cairo_paint(cairo);
            cairo_destroy(cairo);
        }
        Workers workers;
        RasterCache cache(workers);
        const Surface sliver = cache.prepare({disc}, {corners}).front();
        const Surface& whole = cache[disc];
        const int w = static_cast<int>(disc.part.w);
        const int h = static_cast<int>(disc.part.h);
        EXPECT_EQ(at(whole, 1, 1), 0u);
        EXPECT_EQ(at(whole, w - 2, h - 2), 0u);
        EXPECT_EQ(at(whole, w / 2, h / 2), 0xff0000ffu);
        EXPECT_EQ(at(sliver, 1, 1), 0u);
        EXPECT_EQ(at(sliver, w - 2, h - 2), 0u);
    }
}

TEST(RasterCache, KeepsThePicturesOfAScreenThatCameBackAsJustUsed) {
    Sketch s(R"(<clip class="root"><picture src="red"/></clip>)");
    Renderer renderer(200, 200);
    renderer.draw(s.root);
    const Raster red = std::get<PictureOp>(renderer.shown().front().what).raster;
    // Single pixels of the same picture, each a raster of its own.
    const auto dot = [&](int i) {
        Raster dot = red;
        dot.part = {static_cast<double>(i % 100), static_cast<double>(i / 100), 1, 1};
        return dot;
    };
    Workers workers;
    int others = 0;
    {
        RasterCache cache(workers);
        cache.prepare({red});
        while (cache.holds(red)) cache.prepare({dot(others++)});
    }
    RasterCache cache(workers);
    cache.prepare({red});
    for (int i = 0; i < others - 1; ++i) cache.prepare({dot(i)});
    cache.touch({red});
    cache.prepare({dot(others - 1)});
    EXPECT_TRUE(cache.holds(red));
    EXPECT_FALSE(cache.holds(dot(0)));
}

}  // namespace
}  // namespace vorrand
