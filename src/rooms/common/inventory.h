#pragma once

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "rooms/common/variant.h"

namespace vorrand::rooms {

/// The bar: the items held, in the order in which they came, five to a page, and the selection.
/// Where each slot and icon stands follows from that list, so there is never a gap to close.
class Inventory {
public:
    using IconPressed = std::function<void(int item)>;

    /// `room` holds the bar and its arrows on every frame.
    Inventory(const Clip& room, BarStyle style, Gesture gesture, IconPressed iconPressed);
    Inventory(const Inventory&) = delete;

    /// Puts the item after the last one held. Does nothing for an item that is held or has been:
    /// none comes back.
    void addstorage(int item);
    /// Does nothing for an item that is not held.
    void remove(int item);
    bool holds(int item) const;
    /// Called after an item comes or goes.
    void whenHeldChanges(std::function<void()> changed) { heldChanged_ = std::move(changed); }
    Clip icon(int item) const { return bar_.child(style_.iconStem, item); }
    /// Hides a held item's icon while the item is shown elsewhere. It keeps its slot.
    void lend(int item, bool lent);

    /// Makes the item the selection, with the only glows in the bar.
    void select(int item);
    /// 0 for none.
    int selected() const { return holds(selected_) ? selected_ : 0; }
    void dropSelection() { selected_ = 0; }
    /// Puts out the glows, whatever is selected.
    void fillnull();

private:
    void movenext_inv() { turnPage(+1); }
    void moveprev_inv() { turnPage(-1); }
    void turnPage(int by);
    /// Puts every slot and icon where the list of items held and the page say, and decides
    /// whether the next arrow may be pressed.
    void move_inv();
    void showArrow(const std::string& arrow, const std::string& blocker, bool enabled, double dim);
    Clip slot(int index) const { return bar_.child(style_.slotStem, index + 1); }

    Clip room_;
    BarStyle style_;
    Gesture gesture_;
    IconPressed iconPressed_;
    Clip bar_;
    std::vector<Point> homes_;  ///< Of the slots, as the art places them.
    std::vector<int> held_;
    std::function<void()> heldChanged_;
    std::set<int> everHeld_;
    int page_ = 0;
    double nextDim_;
    int selected_ = 0;
    int glowing_ = 0;
};

}  // namespace vorrand::rooms
