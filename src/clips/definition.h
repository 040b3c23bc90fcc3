// What the art says about a class of clips. Definitions are made once, by the package reader or by
// a test, and outlive every clip made from them.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "clips/geometry.h"

namespace vorrand {

using Millis = std::chrono::milliseconds;
// The game's times are written in milliseconds and seconds. Only those two literals are brought in,
// and only into the game's namespace.
using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;

/// The logic asked for a class, child, frame or label that the art does not have.
struct MissingArt : std::logic_error {
    using std::logic_error::logic_error;
};

struct Picture {
    std::string name;
    Rect bounds;
    /// The SVG elements that the picture needs, its own among them.
    std::vector<const std::string*> markup;
};

/// An invisible rectangle that takes presses.
struct Area {
    Rect box;
};

/// One line of type whose baseline runs through the clip's origin.
struct TextStyle {
    double size = 24;
    std::uint32_t colour = 0xffffff;
    double anchor = 0.5;  ///< The share of the line's width that lies left of the origin.

    bool operator==(const TextStyle&) const = default;
};

struct Text {
    TextStyle style;
    std::string value;
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

struct Keyframe {
    int frame = 1;
    Pose pose;
};

/// Looks at a scene: maps it into the parent, and cuts it to `window` there.
struct Camera {
    Matrix matrix;
    Rect window;
};

struct ClipDefinition;

/// One instance that a clip holds on some of its frames.
struct Placement {
    const ClipDefinition* definition = nullptr;
    std::string name;
    std::vector<FrameRange> frames;  ///< Empty: every frame.
    Pose pose;
    std::vector<Keyframe> motion;  ///< In frame order; takes the place of `pose`.
    Millis glide{0};               ///< How long a step of the motion takes on screen.
    std::optional<Camera> camera;
    int startFrame = 1;
    bool visible = true;
    bool takesPresses = true;

    bool shownOn(int frame) const;
    Pose poseOn(int frame) const;
};

struct ClipDefinition {
    std::string className;  ///< Empty for a clip that is written where it is placed.
    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<Placement> placements;  ///< Bottom first.
    std::variant<std::monostate, const Picture*, Area, Text> content;
    std::optional<Rect> window;  ///< Nothing outside it is drawn or pressed.
    bool plays = false;          ///< Runs through its frames from the moment it is created.
    bool isButton = false;       ///< Frames 1, 2 and 3 are its up, over and down looks.
    /// Frames that, while the clip plays, stay on screen for at least so long.
    std::map<int, Millis> holds;

    /// Whether any frame holds an instance of that name.
    bool places(std::string_view name) const;
};

/// The clip classes of one folder of art, on top of those that all folders share.
class Library {
public:
    explicit Library(const Library* shared = nullptr) : shared_(shared) {}
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const ClipDefinition& add(ClipDefinition definition);
    const ClipDefinition* find(std::string_view className) const;
    const ClipDefinition& at(std::string_view className) const;

private:
    const Library* shared_;
    std::deque<ClipDefinition> definitions_;
    std::map<std::string, const ClipDefinition*, std::less<>> classes_;
};

}  // namespace vorrand
