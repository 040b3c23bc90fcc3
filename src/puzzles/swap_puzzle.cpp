/*
 * Deals pictures over numbered pieces and lets the player bring them home in one of three ways.
 * Each kind calls deal() when the puzzle is created, moves pictures by exchanging frames in its
 * press or drag handlers, and asks solved() afterwards. State that handlers must share, such as
 * the waiting piece or the gap, sits behind a shared_ptr because the handlers hold copies.
 */
#include "puzzles/swap_puzzle.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>

namespace vorrand::rooms {

namespace {

/// Puts the pictures of one shuffle on the pieces.
void showDeal(const std::vector<Clip>& pieces, const std::vector<int>& dealt) {
    for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i].gotoAndStop(dealt.at(i));
}

}  // namespace

std::vector<Clip> SwapPieces::deal(Room& room, const Clip& puzzle) const {
    // The range of frames to deal comes from the homes: {4, 2, 3} gives 2 to 4. The list must not
    // be empty.
    const auto [lo, hi] = std::ranges::minmax(homes);
    const auto clips = numbered(puzzle, stem, homes.size());
    showDeal(clips, room.deal(stem, lo, hi));
    return clips;
}

Step SwapPieces::preview(std::string board) const {
    return [rules = *this, board = std::move(board)](Room& room, const Clip& self) {
        const auto [lo, hi] = std::ranges::minmax(rules.homes);
        // Asks with the same stem and bounds as deal(), which the two need in order to agree.
        showDeal(numbered(self[board], rules.stem, rules.homes.size()),
                 room.nextDeal(rules.stem, lo, hi));
    };
}

bool SwapPieces::solved(const Room& room, const std::vector<Clip>& pieces) const {
    return showFrames(pieces, homes) && room.has(needs);
}

std::vector<int> framesFrom(int first, int last) {
    // From 3 to 6 this makes 4 entries: 3, 4, 5, 6. `last` may be no lower than `first` - 1, which
    // gives an empty list, or the size would wrap round.
    std::vector<int> frames(static_cast<std::size_t>(last - first + 1));
    std::iota(frames.begin(), frames.end(), first);
    return frames;
}

void PairSwap::operator()(Room& room, const Clip& puzzle) const {
    const auto all = pieces.deal(room, puzzle);
    const auto waiting = std::make_shared<std::optional<Clip>>();
    for (const Clip& piece : all) {
        piece.arm(Gesture::press, [=, rules = pieces, &room] {
            // Takes the waiting piece and empties the slot in one go, so the next press begins a
            // new pair. Pressing one piece twice exchanges it with itself and changes nothing.
            if (const auto first = std::exchange(*waiting, std::nullopt)) {
                exchangeFrames(*first, piece);
            } else {
                *waiting = piece;
            }
            if (!rules.solved(room, all)) return;
            disarmAll(all);
            rules.reward.grant(room);
        });
    }
}

void SelectorSwap::operator()(Room& room, const Clip& puzzle) const {
    const auto all = pieces.deal(room, puzzle);
    for (const Mover& mover : movers) {
        const Clip selector = puzzle[mover.selector];
        const Clip piece = all.at(mover.piece - 1);
        selector.arm(Gesture::press, [selector] { stepAround(selector); });
        piece.arm(Gesture::press, [=, rules = pieces, &room] {
            if (selector.frame() > 1) {
                // Frame 2 is the first partner, hence the 2, and piece numbers start at 1, hence
                // the 1. A selector on frame 3 with partners {4, 5} picks partner 5, which is
                // all.at(4). The list needs an entry for each frame from 2 on, or at() throws.
                exchangeFrames(piece, all.at(mover.partners.at(selector.frame() - 2) - 1));
            }
            if (rules.solved(room, all)) rules.reward.grant(room);
        });
    }
}

void DragSwap::operator()(Room& room, const Clip& puzzle) const {
    const Clip holder = puzzle[board];
    const auto all = pieces.deal(room, holder);
    const auto dragFun = [rules = *this, &room, holder, all](const Clip& pressed) {
        const Clip floating = room.director().create(rules.floatingClass);
        holder.add(floating);
        // The picture is copied to the floating clip before the pressed piece turns into the gap,
        // or it would be lost.
        floating.gotoAndStop(pressed.frame());
        pressed.gotoAndStop(rules.gapFrame);
        const auto gap = std::make_shared<Clip>(pressed);

        const auto moveDragFun = [all, floating, gap](Point) {
            const auto under = std::ranges::find_if(all, [&](const Clip& piece) {
                return piece != *gap && piece["hit"].hitTest(floating["hit"]);
            });
            // The old gap takes the picture of the piece below, and that piece takes the gap frame
            // and becomes the gap. The search skips the gap itself, which could otherwise hide
            // another piece under the picture.
            if (under != all.end()) exchangeFrames(std::exchange(*gap, *under), *under);
        };
        const auto stopDragFun = [rules, &room, all, floating, gap] {
            // Read before the floating clip is removed. Only now do the pieces hold the full set
            // of pictures again, so the solution is tested here and not during the drag.
            gap->gotoAndStop(floating.frame());
            floating.remove();
            if (!rules.pieces.solved(room, all)) return;
            room.set(rules.sets);
            disarmAll(all);
            rules.pieces.reward.grant(room);
        };
        room.director().stage().startDrag(floating, {moveDragFun, stopDragFun});
    };
    for (const Clip& piece : all) piece.arm(Gesture::press, [=] { dragFun(piece); });
}

}  // namespace vorrand::rooms
