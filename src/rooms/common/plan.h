// A level as data. Room plays it; steps.h has the words that it is written in.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rooms/common/variant.h"

namespace vorrand::rooms {

class Room;

/// Something that happens. `self` is the clip that it happens to, and where its paths start: the
/// object in a frame action or a look, and the room's own clip everywhere else.
using Step = std::function<void(Room& room, const Clip& self)>;
using Steps = std::vector<Step>;

/// A question about the room: a flag, or any test. The default one always holds.
class Condition {
public:
    using Test = std::function<bool(const Room&)>;

    Condition() = default;
    template <std::convertible_to<Flag> F>
    Condition(F flag) : test_(isSet(flag)) {}
    template <std::predicate<const Room&> T>
    Condition(T test) : test_(std::move(test)) {}

    bool holdsIn(const Room& room) const { return !test_ || test_(room); }

private:
    static Test isSet(Flag flag);

    Test test_;
};

/// A view that the plan does not list has no steps and leads back to the first view.
struct View {
    std::string label;
    std::string parent;  ///< Where the back button leads. A main view has none, and no back button.
    Steps entry;         ///< Runs at every showing, after the looks are restored.
};

/// How an object shows the room's progress. It is applied, in every view, to each of `names` that
/// the view holds, so an object looks the same wherever it is seen.
struct Look {
    std::vector<std::string> names;
    Steps restore;
};

/// The frame actions of one or more clip classes.
struct Object {
    std::vector<std::string> classes;
    std::map<int, Steps> frames;
};

/// What an item does on a use target. A row whose flag is set never matches again, so that nothing
/// that is filled takes a second item.
struct Use {
    int item;
    std::string target;  ///< The instance name.
    Flag sets;
    Steps then;
    Condition needs;
};

/// An item that is gathered in pieces and spent a piece at a time, once all are found.
struct CounterItem {
    int item;
    std::vector<std::string> pieces;  ///< The instance names of the pick-ups.
    FlagFamily taken;                 ///< By the number that ends a piece's name.
    std::string countText;            ///< The text field on the item's icon.
};

/// A close-up of an item, opened by pressing its icon.
struct Panel {
    int item;
    std::string name;
    std::string closeButton;
    /// If this holds when the panel closes, the item is used up.
    std::optional<Condition> leavesWhen;
    Steps onOpen;
    Steps onClose;
    std::optional<Point> openAt;  ///< In place of the variant's.
    bool opensOverOthers = false;
};

struct Plan {
    std::string className;
    Variant variant;
    std::vector<View> views;  ///< The first is the one that starts the room.
    std::vector<Look> looks;
    std::vector<Object> objects;
    std::vector<Use> uses;
    std::vector<CounterItem> counters;
    std::vector<Panel> panels;
};

}  // namespace vorrand::rooms
