#pragma once

#include <vector>

#include "rooms/common/variant.h"

namespace vorrand::rooms {

/// Shows the blockers for exactly as long as there is a reason. Reasons are kept apart, because in
/// some rooms one clip serves them all, and the end of one must not lift it for another.
class Blockers {
public:
    Blockers(const Clip& room, const Variant& variant);

    void setPanelOpen(bool open);
    /// Blocks until the same clip releases it, or leaves the display.
    void hold(const Clip& animated);
    void release(const Clip& animated);
    void holdForGood();
    /// Drops every reason but the one that holds for good.
    void lift();
    /// To be called when clips may have left the display.
    void update();

private:
    Clip roomBlocker_;
    std::optional<Clip> animationBlocker_;
    std::vector<Clip> animated_;
    bool panelOpen_ = false;
    bool forGood_ = false;
};

}  // namespace vorrand::rooms
