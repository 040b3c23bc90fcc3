/*
 * Runs a board whose cells exchange frames by pairs of presses. operator() makes a shared Board
 * and calls reset(), which shows the start and arms the cells. Presses go to click_fun(), which
 * collects a pair, lets move() apply it and then tests the goals of all stages. The current stage
 * is not stored: stage() works it out from the frames, so the cells are armed afresh after an
 * allowed move.
 */
#include "puzzles/board_puzzle.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace vorrand::rooms {
namespace {

class Board : public std::enable_shared_from_this<Board> {
public:
    Board(BoardPuzzle rules, Room& room, const Clip& clip)
        : rules_(std::move(rules)),
          room_(room),
          cells_(numbered(clip, rules_.stem, rules_.cells)) {}

    void reset() {
        for (int number = 1; number <= rules_.cells; ++number) {
            const auto content = rules_.start.find(number);
            cell(number).gotoAndStop(content == rules_.start.end() ? 1 : content->second);
        }
        armCells();
    }

private:
    const Clip& cell(int number) const { return cells_.at(number - 1); }

    bool goalMet(const BoardPuzzle::Stage& stage) const {
        return std::ranges::all_of(
            stage.goal, [this](auto goal) { return cell(goal.first).frame() == goal.second; });
    }

    const BoardPuzzle::Stage& stage() const {
        // The last stage is left out of the search and serves as the fallback: of three stages two
        // are tested, and the third is returned if both are met. There must be at least one stage.
        return *std::find_if_not(rules_.stages.begin(), rules_.stages.end() - 1,
                                 [this](const auto& each) { return goalMet(each); });
    }

    void armCells() {
        for (int number = 1; number <= rules_.cells; ++number) {
            if (std::ranges::count(stage().deadCells, number)) {
                cell(number).disarm();
            } else {
                // The handlers keep the board alive once operator() has returned.
                // shared_from_this() needs an owning shared_ptr, so arming cannot be done in the
                // constructor.
                cell(number).arm(Gesture::press, [board = shared_from_this(), number] {
                    board->click_fun(number);
                });
            }
        }
    }

    void click_fun(int pressed) {
        // The chosen piece glows until it has been moved, so that a player sees the pair begun.
        if (source_ == 0) {
            source_ = pressed;
            cell(pressed).setGlow(markGlow);
        } else {
            const int from = std::exchange(source_, 0);
            cell(from).setGlow(std::nullopt);
            move(from, pressed);
        }
        const bool solved =
            std::ranges::all_of(rules_.stages, [this](const auto& each) { return goalMet(each); });
        if (!solved || !room_.has(rules_.needs)) return;

        if (rules_.locksWhenSolved) {
            // The first press of a pair can also get here, if the goals were met earlier and
            // `needs` holds only now. Its glow is cleared before the goal cells are lit, or it
            // could wipe one of theirs.
            if (source_ != 0) cell(std::exchange(source_, 0)).setGlow(std::nullopt);
            for (const auto& [number, frame] : stage().goal) cell(number).setGlow(markGlow);
            disarmAll(cells_);
        }
        rules_.reward.grant(room_);
    }

    void move(int from, int to) {
        const auto& moves = stage().moves;
        const auto allowed = moves.find(from);
        if (allowed == moves.end()) return;
        // The same cell pressed twice is a pair as well, and counts as a wrong move unless the
        // cell is listed as its own destination.
        if (std::ranges::count(allowed->second, to)) {
            exchangeFrames(cell(from), cell(to));
            armCells();
        } else if (rules_.wrongMoveResets) {
            reset();
        }
    }

    BoardPuzzle rules_;
    Room& room_;
    std::vector<Clip> cells_;
    int source_ = 0;  // The first cell of a pair, while the second is awaited.
};

}  // namespace

void BoardPuzzle::operator()(Room& room, const Clip& board) const {
    std::make_shared<Board>(*this, room, board)->reset();
}

}  // namespace vorrand::rooms
