/*
 * Stores the reasons to block and derives the visibility of both clips from them in update(),
 * which every change of a reason ends in.
 */
#include "rooms/common/blockers.h"

namespace vorrand::rooms {

Blockers::Blockers(const Clip& room, const Variant& variant)
    : roomBlocker_(room[variant.roomBlocker]) {
    if (!variant.animationBlocker.empty()) animationBlocker_ = room[variant.animationBlocker];
    update();
}

void Blockers::setPanelOpen(bool open) {
    panelOpen_ = open;
    update();
}

void Blockers::hold(const Clip& animated) {
    animated_.push_back(animated);
    update();
}

void Blockers::release(const Clip& animated) {
    // Erases all entries for the clip, so one release undoes repeated holds.
    std::erase(animated_, animated);
    update();
}

void Blockers::holdForGood() {
    forGood_ = true;
    update();
}

void Blockers::lift() {
    animated_.clear();
    setPanelOpen(false);
}

void Blockers::update() {
    std::erase_if(animated_, [](const Clip& clip) { return clip.removed(); });
    roomBlocker_.gotoAndStop(panelOpen_ ? 2 : 1);
    roomBlocker_.setVisible(panelOpen_);
    if (!animationBlocker_) return;
    // Where one clip plays both parts, it has just been shown for the panel, and without this test
    // the last line would hide it.
    const bool servesPanel = panelOpen_ && animationBlocker_ == roomBlocker_;
    animationBlocker_->setVisible(servesPanel || forGood_ || !animated_.empty());
}

}  // namespace vorrand::rooms
