/*
 * Pins down how clips, input, timers and tweens behave, on small pieces of art written inline. A
 * test gives its art to a `Sketch` and drives the stage by hand: time passes through `advance`,
 * and the pointer moves through `press`, `move`, `release` and `tap`. Where order matters,
 * handlers leave notes that gather in `events`, divided by spaces, so one string comparison checks
 * what ran, how often and in which order.
 */
#include <gtest/gtest.h>

#include "support/sketch.h"

namespace vorrand {
namespace {

// In `root`, the name "box" belongs to two placements, one on frame 1 and one on frame 2, while
// "bar" spans all frames. Frame 3 therefore holds "bar" alone.
constexpr const char* twoViews = R"(
    <clip class="box" frames="3"><area name="lid" box="0 0 100 100"/></clip>
    <clip class="root" frames="3">
      <child name="box" clip="box" frames="1"/>
      <child name="box" clip="box" frames="2"/>
      <child name="bar" clip="box" x="500"/>
    </clip>)";

// Showing the root gives "box bar one". Frame 2 brings a new box, so "box two" follows, without
// "bar", which was there already. The second jump to frame 2 arrives nowhere and adds nothing.
TEST(Clip, ChildrenActBeforeTheirParentAndOnlyOnArrival) {
    Sketch s(twoViews);
    s.director.onFrame("box", 1, [&](const Clip& box) { s.note(box.name())(); });
    s.director.onFrame("root", 1, s.note("one"));
    s.director.onFrame("root", 2, s.note("two"));
    EXPECT_EQ(s.events, "");
    s.stage.show(s.root);
    s.root.gotoAndStop(2);
    s.root.gotoAndStop(2);
    EXPECT_EQ(s.events, "box bar one box two");
}

// Both clips are put on frame 2 before the root moves on. The new box is back on frame 1, which
// shows that it is another instance; "bar" keeps its frame and also its place at the end of the
// children.
TEST(Clip, APlacementIsOneInstanceForAsLongAsItsFramesAreShown) {
    Sketch s(twoViews);
    s.stage.show(s.root);
    const Clip first = s.root["box"];
    first.gotoAndStop(2);
    s.root["bar"].gotoAndStop(2);
    s.root.gotoAndStop(2);
    EXPECT_TRUE(first.removed());
    EXPECT_EQ(s.root["box"].frame(), 1);
    EXPECT_EQ(s.root["bar"].frame(), 2);
    EXPECT_EQ(s.root.children().back().name(), "bar");
}

TEST(Clip, AChildThatMovesItsParentOnCancelsTheParentsAction) {
    Sketch s(twoViews);
    s.stage.show(s.root);
    // Registered after the root is shown, so the first box has already arrived and only the one on
    // frame 2 runs this. It acts before its parent, whose note "two" must then never come.
    s.director.onFrame("box", 1, [&](const Clip&) { s.root.gotoAndStop(3); });
    s.director.onFrame("root", 2, s.note("two"));
    s.director.onFrame("root", 3, s.note("three"));
    s.root.gotoAndStop(2);
    EXPECT_EQ(s.events, "three");
}

// The handler removes the clip it belongs to, then goes on using its captures and even attaches
// another handler to the removed clip. The press still reaches the root, but not the box, which is
// gone by then. The token is held by the closures alone, so `watch` expires only if both of them
// have been destroyed.
TEST(Clip, AHandlerMayRemoveItsOwnClipAndLeaksNothing) {
    Sketch s(twoViews);
    s.stage.show(s.root);
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> watch = token;
    s.root["box.lid"].on(Gesture::press, [&s, box = s.root["box"], token = std::move(token)] {
        s.root.gotoAndStop(2);
        box.gotoAndStop(3);
        box["lid"].on(Gesture::press, [box, token] {});
        s.note("survived")();
    });
    s.root["box"].on(Gesture::press, s.note("removed-parent"));
    s.root.on(Gesture::press, s.note("root"));
    s.tap({50, 50});
    EXPECT_EQ(s.events, "survived root");
    EXPECT_TRUE(watch.expired());
}

TEST(Clip, WhatTheArtLacksFailsLoudly) {
    Sketch s(twoViews);
    EXPECT_THROW(s.root["box.hinge"], MissingArt);
    EXPECT_THROW(s.root.gotoAndStop(4), MissingArt);
    EXPECT_THROW(s.root.gotoAndStop("cellar"), MissingArt);
    EXPECT_THROW(s.root["box"].setText("7"), MissingArt);
    EXPECT_THROW(s.director.create("ghost"), MissingArt);
    // The missing frame is reported on registration, long before anything could arrive there.
    EXPECT_THROW(s.director.onFrame("box", 4, {}), MissingArt);
}

TEST(Clip, PlaysTwentyFourFramesASecondAndLoops) {
    Sketch s(R"(<clip class="root" frames="10" plays="yes"/>)");
    s.stage.show(s.root);
    int frames = 0;
    s.director.everyFrame([&] { ++frames; });
    // Three frames at 24 a second last exactly 125 ms.
    s.director.every(125ms, [] {});  // Falls due together with every third frame.
    // The first second passes in a thousand small steps and the next in a single one, and both
    // must yield 24 frames. From frame 1, 48 steps through 10 frames are four full loops and 8
    // more, which ends on frame 9.
    for (int i = 0; i < 1000; ++i) s.stage.advance(1ms);
    s.stage.advance(1s);
    EXPECT_EQ(frames, 48);
    EXPECT_EQ(s.root.frame(), 9);
}

TEST(Clip, AHeldFrameStaysForItsTimeWhileTheOthersPass) {
    Sketch s(R"(<clip class="root" frames="6" plays="yes" hold="3 5-6" holdfor="250"/>)");
    s.stage.show(s.root);
    std::vector<std::pair<int, int>> arrivals{{1, 0}};  // Frame, and when.
    for (int ms = 1; ms <= 1000; ++ms) {
        s.stage.advance(1ms);
        if (arrivals.empty() || arrivals.back().first != s.root.frame()) {
            arrivals.emplace_back(s.root.frame(), ms);
        }
    }
    // Times are whole twenty-fourths of a second, rounded down: frame 3 comes after two of them,
    // at 83 ms. Its hold of 250 ms is worth six, so frame 4 comes after eight, at 333 ms. Frames 5
    // and 6 are held for 250 ms each.
    EXPECT_EQ(
        arrivals,
        (std::vector<std::pair<int, int>>{
            {1, 0}, {2, 41}, {3, 83}, {4, 333}, {5, 375}, {6, 625}, {1, 875}, {2, 916}, {3, 958}}));
}

// The inert area, the hidden one and the picture all lie above the two named areas, yet none of
// them may swallow a press.
TEST(Input, APressGoesToTheTopmostAreaAndAClickNeedsTheSameInstance) {
    Sketch s(R"(<clip class="root" frames="2">
        <area name="under" box="0 0 200 100"/>
        <area name="over" box="0 0 100 100" frames="1"/><area name="over" box="0 0 100 100" frames="2"/>
        <area box="0 0 200 100" inert="yes"/><area box="0 0 200 100" hidden="yes"/>
        <picture src="red" scale="2"/></clip>)");
    s.stage.show(s.root);
    s.root["under"].on(Gesture::press, s.note("under"));
    s.root["over"].on(Gesture::click, s.note("click"));
    s.tap({50, 50});
    s.tap({150, 50});
    // Pressed on "over" but released beside it, so there is no click.
    s.stage.press({50, 50});
    s.stage.release({150, 50});
    EXPECT_EQ(s.events, "click under");

    s.stage.press({50, 50});
    // The area now under the pointer has the same name and box as the pressed one but is another
    // instance, so the release is no click for it.
    s.root.gotoAndStop(2);
    s.root["over"].on(Gesture::click, s.note("second"));
    s.stage.release({50, 50});
    EXPECT_EQ(s.events, "click under");
}

TEST(Input, AButtonShowsItsLooksAndTheHandCursor) {
    Sketch s(R"(<clip class="root"><button name="ok" src="red"/></clip>)");
    s.stage.show(s.root);
    const Clip button = s.root["ok"];
    s.stage.move({50, 50});
    EXPECT_EQ(button.frame(), 2);
    EXPECT_TRUE(s.stage.showsHandCursor());
    s.stage.press({50, 50});
    EXPECT_EQ(button.frame(), 3);
    s.stage.release({500, 50});
    EXPECT_EQ(button.frame(), 1);
    // Released away from the button, which returns to its first look and takes the hand cursor
    // with it.
    EXPECT_FALSE(s.stage.showsHandCursor());
}

TEST(Input, ADraggedClipFollowsThePointerUntilTheNextReleaseAnywhere) {
    Sketch s(R"(<clip class="piece"><picture src="disc"/></clip>
        <clip class="root"><group name="board" x="100" scale="2"/><picture name="goal" src="red" x="600"/></clip>)");
    s.stage.show(s.root);
    const Clip piece = s.director.create("piece");
    s.root["board"].add(piece);
    s.stage.startDrag(piece, {.released = s.note("dropped")});
    s.stage.move({300, 40});
    // The board starts at x = 100 and doubles its contents, so the pointer at (300, 40) is (300 -
    // 100) / 2 = 100 and 40 / 2 = 20 on the board.
    EXPECT_EQ(piece.position(), (Point{100, 20}));
    EXPECT_FALSE(piece.hitTest(s.root["goal"]));
    s.stage.release({520, 40});
    // The drag is over, so this move must not pull the piece away from the goal.
    s.stage.move({0, 0});
    EXPECT_TRUE(piece.hitTest(s.root["goal"]));
    EXPECT_EQ(s.events, "dropped");
}

// "a" is due at 0 ms, the tick at 15 and 30, and "b" and "c" at 20 in the order they were set. The
// cancel at 40 forestalls the tick at 45.
TEST(Timers, RunInOrderAndEndWithTheirDirector) {
    Sketch s(R"(<clip class="root"/>)");
    s.director.after(20ms, s.note("b"));
    s.director.after(20ms, s.note("c"));
    s.director.after(0ms, s.note("a"));
    const TimerId tick = s.director.every(15ms, s.note("tick"));
    s.director.after(40ms, [&] { s.director.cancel(tick); });
    // Closing the director must drop both the timer set after it and the one below, which is due
    // at the same moment but comes later in order.
    s.director.after(100ms, [&] {
        s.director.close();
        s.director.after(1ms, s.note("too-late"));
    });
    s.director.after(100ms, s.note("too-late"));
    s.stage.advance(1s);
    EXPECT_EQ(s.events, "a tick b c tick");
    EXPECT_EQ(s.stage.stillFor(), std::nullopt);
}

// The second move starts from where the first had got to, so the box doesn't jump. The first never
// reaches its end and must not report one.
TEST(Tweens, ALaterOneTakesOverAndOnlyItCompletes) {
    Sketch s(twoViews);
    s.stage.show(s.root);
    const Clip box = s.root["box"];
    s.stage.tweens().move(box, {100, 0}, 1s, s.note("first"));
    s.stage.advance(500ms);
    const double halfway = box.position().x;
    EXPECT_TRUE(halfway > 0 && halfway < 100);
    EXPECT_EQ(s.stage.stillFor(), 0ms);

    s.stage.tweens().move(box, {0, 40}, 1s, s.note("second"));
    s.stage.advance(1ms);
    EXPECT_NEAR(box.position().x, halfway, 1);
    s.stage.advance(5s);
    EXPECT_EQ(box.position(), (Point{0, 40}));
    EXPECT_EQ(s.events, "second");
}

TEST(Tweens, APulseRestsBetweenRunsAndEndsWithItsClip) {
    Sketch s(twoViews);
    s.stage.show(s.root);
    const Clip box = s.root["box"];
    s.stage.tweens().pulse(box, 1.2, 500ms, 200ms);
    // Each 500 ms run is followed by 200 ms of rest, and the runs alternate between growing and
    // shrinking. At 600 ms the box rests large and at 1300 ms small. The last wait is 21 periods
    // of 700 ms, an odd number, so it rests large again.
    for (const auto& [wait, scale] : {std::pair(600ms, 1.2), {700ms, 1.0}, {14'700ms, 1.2}}) {
        s.stage.advance(wait);
        EXPECT_DOUBLE_EQ(box.pose().scaleX, scale);
    }
    s.root.gotoAndStop(2);
    EXPECT_EQ(s.stage.stillFor(), std::nullopt);
}

}  // namespace
}  // namespace vorrand
