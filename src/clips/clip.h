#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clips/definition.h"

namespace vorrand {

struct Script;

struct Glow {
    std::uint32_t colour = 0xffffff;
    double alpha = 1;
    double blur = 0;      ///< Width of one blur pass, in stage units.
    double strength = 1;  ///< Multiplies the blurred silhouette.
    int quality = 1;      ///< Number of blur passes.

    bool operator==(const Glow&) const = default;
};

enum class Gesture { press, release, click, move };

/// A handle to one node of the display tree; copies refer to the same node.
///
/// A handle keeps its node alive, so a handler or a delayed step may hold any clip and go on using
/// it after it has left the display. Such a clip still changes frames and runs its frame actions,
/// but it no longer plays, and it neither keeps nor accepts handlers. That is also why a handler
/// may capture its own clip without leaking it.
class Clip {
public:
    using Handler = std::function<void()>;

    const ClipDefinition& definition() const;
    const std::string& name() const;
    /// The names (or, for want of one, the classes) from the root down, joined by dots.
    std::string path() const;
    /// True for a clip with neither name nor class. Lookups and paths see through it.
    bool anonymous() const;

    // The tree.
    std::optional<Clip> parent() const;
    /// Bottom first.
    const std::vector<Clip>& children() const;
    /// The descendant at a dotted path of instance names; the empty path is the clip itself.
    std::optional<Clip> find(std::string_view path) const;
    /// Like find(), but throws MissingArt.
    Clip operator[](std::string_view path) const;
    /// The member of a numbered family: `child("g", 3)` is `g3`.
    Clip child(std::string_view stem, int number) const;
    /// Puts a clip from Director::create() on top, then runs its first frame actions.
    void add(const Clip& child) const;
    /// Takes the clip off the display for good.
    void remove() const;
    bool removed() const;
    void raiseToTop() const;

    // Frames.
    int frame() const;
    int frameCount() const;
    /// Empty where the frame has no label.
    std::string_view label() const;
    bool playing() const;
    /// Creates the frame's new children, runs their first actions and then the clip's own. Going to
    /// the frame that is shown already runs nothing.
    void gotoAndStop(int frame) const;
    void gotoAndStop(std::string_view label) const;
    void gotoAndPlay(int frame) const;
    void stop() const;

    // Looks.
    bool visible() const;
    void setVisible(bool visible) const;
    const Pose& pose() const;
    void setPose(const Pose& pose) const;
    Point position() const;
    void moveTo(Point position) const;
    void setAlpha(double alpha) const;
    void setRotation(double degrees) const;
    const std::optional<Glow>& glow() const;
    void setGlow(const std::optional<Glow>& glow) const;
    const std::string& text() const;
    void setText(std::string text) const;

    // Space.
    Matrix toParent() const;
    Matrix toStage() const;
    /// The part of the parent that the clip is confined to, if it is.
    std::optional<Rect> window() const;
    /// The box around everything visible that the clip holds, areas included, on the stage.
    Rect bounds() const;
    bool hitTest(const Clip& other) const { return bounds().overlaps(other.bounds()); }

    // Input.
    /// Sets the one handler of a gesture, in place of any earlier one.
    void on(Gesture gesture, Handler handler) const;
    /// A handler and the hand cursor.
    void arm(Gesture gesture, Handler handler) const;
    /// No handlers and no hand cursor.
    void disarm() const;
    /// Whether a press or a click on it runs a handler.
    bool armed() const;
    bool handCursor() const;
    /// False where the art lets presses fall through the clip and all that it holds.
    bool takesPresses() const;
    /// Whether the clip may come onto the screen at any moment, as a panel does when its item is
    /// chosen. What it shows is then worth drawing ahead, even while it waits off the screen.
    bool expected() const;
    void setExpected(bool expected) const;

    bool operator==(const Clip&) const = default;

private:
    friend class Director;
    friend class Stage;
    struct Node;

    Clip(const ClipDefinition& definition, std::shared_ptr<Script> script, int frame);
    Clip place(const Placement& placement) const;
    void layOutFrame() const;
    void followMotion(int parentFrame) const;
    void arriveAt(int frame) const;
    /// Whether a playing clip is to stay on its frame a while yet.
    bool holdsItsFrame() const;
    void runActions() const;
    void markRemoved() const;
    void fire(Gesture gesture) const;
    explicit Clip(std::shared_ptr<Node> node) : node_(std::move(node)) {}

    std::shared_ptr<Node> node_;
};

/// The digits that end a name: 12 for "thing12", 0 where there are none.
int trailingNumber(std::string_view name);

}  // namespace vorrand
