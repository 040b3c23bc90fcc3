// Views, progress and the exit. Items and panels are in room_items.cpp.
#include "rooms/common/room.h"

#include <algorithm>

namespace vorrand::rooms {

// The test keeps a copy of the flag, but the stem in it is only a view, so its text must outlive
// the condition.
Condition::Test Condition::isSet(Flag flag) {
    return [flag](const Room& room) { return room.has(flag); };
}

// The order of the members matters: the clip is created from the plan's class name, and the bar
// and the blockers look up their parts in that clip. The actions registered here capture this and
// refer into plan_, so the plan must stay unchanged and the room in its place.
Room::Room(Plan plan, Director& director, LevelHost& host)
    : plan_(std::move(plan)),
      director_(director),
      host_(host),
      clip_(director.create(plan_.className)),
      bar_(clip_, variant().bar, variant().gesture, [this](int item) { selectfun(item); }),
      blockers_(clip_, variant()) {
    // Comes first, so that a misspelt plan throws before any action is registered.
    checkPlan();
    for (const Object& object : plan_.objects) {
        for (const std::string& className : object.classes) {
            for (const auto& [frame, steps] : object.frames) {
                director.onFrame(className, frame,
                                 [this, &steps = steps](const Clip& self) { run(steps, self); });
            }
        }
    }
    for (int frame = 1; frame <= clip_.frameCount(); ++frame) {
        director.onFrame(plan_.className, frame, [this](const Clip&) { enterView(); });
    }
    clip_[variant().backButton].arm(variant().gesture, [this] { backfun(); });
    bar_.whenHeldChanges([this] { expectPanels(); });
    for (const Panel& panel : plan_.panels) {
        clip_[panel.name].moveTo(variant().panelOut.to);
        clip_[panel.name][panel.closeButton].arm(variant().closeGesture,
                                                 [this, &panel] { closePanel(panel.item); });
    }
}

// A view or a look is simply passed over where it does not apply, so a misspelt one would be too.
void Room::checkPlan() const {
    const ClipDefinition& art = clip_.definition();
    for (const View& view : plan_.views) {
        for (const std::string& label : {view.label, view.parent}) {
            if (!label.empty() && !art.labels.contains(label)) {
                throw MissingArt(art.className + " has no view '" + label + "'");
            }
        }
    }
    for (const Look& look : plan_.looks) {
        for (const std::string& name : look.names) {
            if (!art.places(name))
                throw MissingArt("no view of " + art.className + " holds '" + name + "'");
        }
    }
}

// try_emplace() leads to a draw only if no shuffle is waiting for the board, so a second call with
// other bounds still gets the first one. The reference is good until deal() erases the entry.
const std::vector<int>& Room::nextDeal(const std::string& board, int lo, int hi) {
    auto [deal, drawn] = nextDeals_.try_emplace(board);
    if (drawn) deal->second = randomNumber::generateRandom(lo, hi, host_.chance());
    return deal->second;
}

std::vector<int> Room::deal(const std::string& board, int lo, int hi) {
    std::vector<int> dealt = nextDeal(board, lo, hi);
    nextDeals_.erase(board);
    return dealt;
}

int Room::value(Flag flag) const {
    const auto found = flags_.find(flag);
    return found == flags_.end() ? 0 : found->second;
}

void Room::run(const Steps& steps, const Clip& self) {
    for (const Step& step : steps) step(*this, self);
}

void Room::after(Millis delay, Steps steps, const Clip& self) {
    director_.after(delay, [this, steps = std::move(steps), self] { run(steps, self); });
}

// Runs on every frame of the room's clip. The parent, the back button and the blockers are settled
// first, then the looks, then the view's own steps. Once a step has shown another view, view()
// differs from entered and the rest is dropped.
void Room::enterView() {
    const std::string& firstView = plan_.views.front().label;
    const std::string_view entered = view();
    // A room's clip may open on frames that are no views.
    if (!gamestart_ && clip_.frame() < clip_.definition().labels.at(firstView))
        return show(firstView);

    const auto listed = std::ranges::find(plan_.views, entered, &View::label);
    parentView_ = listed == plan_.views.end() ? firstView : listed->parent;
    clip_[variant().backButton].setVisible(!parentView_.empty() && !completed_);
    blockers_.update();

    // This happens at every return to the first view, so startGame() must bear repeated calls.
    if (entered == firstView) {
        if (const auto delay = variant().startDelay) {
            director_.after(*delay, [this] { startGame(); });
        } else {
            startGame();
        }
    }
    // Any step may move on to another view, which has then been entered in full.
    for (const Look& look : plan_.looks) {
        for (const std::string& name : look.names) {
            if (const auto object = clip_.find(name)) run(look.restore, *object);
            if (view() != entered) return;
        }
    }
    if (listed != plan_.views.end()) {
        for (const Step& step : listed->entry) {
            if (view() == entered) step(*this, clip_);
        }
    }
    // Comes last, because the steps above may have armed a target whose uses are all spent.
    if (view() == entered) retireSpentTargets(clip_);
}

// Only the first look that lists the name is applied. A name without a look throws even if the
// view does not hold it.
void Room::restore(const std::string& name) {
    const auto look = std::ranges::find_if(
        plan_.looks, [&](const Look& each) { return std::ranges::count(each.names, name) > 0; });
    if (look == plan_.looks.end()) throw MissingArt("'" + name + "' has no look to restore");
    if (const auto object = clip_.find(name)) run(look->restore, *object);
}

void Room::startGame() {
    host_.showOphide(false);
    // lift() keeps the hold for good, so a start that comes after beginExit() does not unblock the
    // room.
    if (variant().everyStartUnblocks) blockers_.lift();
    if (!gamestart_) host_.startClock();
    gamestart_ = true;
}

// Every close view has one fixed parent, so the top of a back stack is all there is to remember.
void Room::backfun() {
    // The label is copied, because showing the view enters it, and enterView() assigns
    // parentView_.
    if (!exiting_ && !parentView_.empty()) show(std::string(parentView_));
}

// The options button lies beside the blockers, and its panel could abandon the room.
void Room::beginExit() {
    exiting_ = true;
    blockers_.holdForGood();
    host_.hideOptions();
}

void Room::complete() {
    if (completed_) return;
    // This also keeps enterView() from showing the back button again in a later view.
    completed_ = true;
    beginExit();
    clip_[variant().backButton].setVisible(false);
    host_.scoreFunc();
    host_.incFunc();
    const auto tweeningFunc = [this] { host_.showEscapePage(); };
    director_.after(400ms, tweeningFunc);
}

}  // namespace vorrand::rooms
