#pragma once

#include <map>
#include <set>

#include "rooms/common/blockers.h"
#include "rooms/common/inventory.h"
#include "rooms/common/plan.h"
#include "shell/level.h"

namespace vorrand::rooms {

/// Plays one visit of a level by its plan. Each view is a frame of the room's clip; all that lasts
/// from one view to the next is here, or in the bar and the panels, which stand on every frame.
class Room final : public Level {
public:
    Room(Plan plan, Director& director, LevelHost& host);

    const Clip& clip() const override { return clip_; }
    const Variant& variant() const { return plan_.variant; }
    Director& director() const { return director_; }
    LevelHost& host() const { return host_; }
    Inventory& bar() { return bar_; }
    const Inventory& bar() const { return bar_; }
    Blockers& blockers() { return blockers_; }

    // Progress.
    bool has(Flag flag) const { return value(flag) != 0; }
    bool has(const Condition& condition) const { return condition.holdsIn(*this); }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    bool has(Enum flag) const { return has(Flag(flag)); }
    /// A flag can hold a count as well: 0 until it is set.
    int value(Flag flag) const;
    void set(Flag flag, int value = 1) { flags_[flag] = value; }
    void clear(Flag flag) { set(flag, 0); }

    /// The shuffle that a board of pieces `lo` to `hi` will be dealt when it is next set out. It is
    /// drawn the first time that it is asked for, so that a copy of the board seen from further off
    /// can show the board as the player will find it.
    const std::vector<int>& nextDeal(const std::string& board, int lo, int hi);
    /// Sets the board out with that shuffle. The next time brings a new one.
    std::vector<int> deal(const std::string& board, int lo, int hi);

    void run(const Steps& steps, const Clip& self);
    void run(const Steps& steps) { run(steps, clip_); }
    /// The steps run even if `self` has left the display by then, but not if the room has.
    void after(Millis delay, Steps steps, const Clip& self);

    // Views.
    std::string_view view() const { return clip_.label(); }
    void show(std::string_view label) { clip_.gotoAndStop(label); }
    /// Applies an object's look again, if the view holds the object.
    void restore(const std::string& name);

    // Items.
    /// Arms a pick-up or a counter piece, or hides it if it has been taken. `then` follows the
    /// taking.
    void offer(const Clip& pickUp, int item, Steps then = {});
    /// Arms a use target with the plan's table of uses, for as long as any of its rows is unused.
    void armTarget(const Clip& target, Gesture gesture);

    // Panels.
    bool panelOpen(int item) const { return openPanels_.contains(item); }
    void closePanel(int item);

    // The way out.
    /// From here on, no press on a view and no back button can get in the way.
    void beginExit();
    /// Scores, saves, and shows the level-complete page a moment later. Only the first call counts.
    void complete();

private:
    void checkPlan() const;
    void enterView();
    void startGame();
    void backfun();
    void addstoragefunction(const Clip& pickUp, int item, Flag taken);
    const CounterItem* counterOf(int item) const;
    void countPieces(const CounterItem& counter, int change);
    void retireIfSpent(const Clip& target) const;
    /// Retires every spent target that the clip holds, whether a view has armed it or not.
    void retireSpentTargets(const Clip& clip) const;
    void hitobject(const Clip& target);
    bool accepts(const Use& row, int item, const std::string& target) const;
    void selectfun(int item);
    void openPanel(const Panel& panel);
    /// The panels of the items held may be called up at any moment.
    void expectPanels() const;

    Plan plan_;
    Director& director_;
    LevelHost& host_;
    Clip clip_;
    Inventory bar_;
    Blockers blockers_;
    std::map<Flag, int> flags_;
    std::map<int, int> piecesHeld_;  ///< By counter item.
    std::map<std::string, std::vector<int>> nextDeals_;
    std::set<int> openPanels_;  ///< By item.
    std::string parentView_;
    bool gamestart_ = false;
    bool exiting_ = false;
    bool completed_ = false;
};

}  // namespace vorrand::rooms
