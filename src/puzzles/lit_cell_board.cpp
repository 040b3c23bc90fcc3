/*
 * Lights one cell of a board at a time and counts the strikes that land on it. keepLighting()
 * schedules itself again after each change, and the chain ends when startAfter() finds the board
 * removed. strike() runs from the targets in the room's view, reads the cell's frame to judge the
 * hit and keeps the count in the room.
 */
#include "puzzles/lit_cell_board.h"

namespace vorrand::rooms {
namespace {

constexpr int dark = 1;
constexpr int lit = 2;
constexpr int struck = 4;

void keepLighting(const LitCellBoard& rules, Room& room, const Clip& board) {
    // The period must be above zero: startAfter() runs a zero delay at once, and this would call
    // itself without end.
    startAfter(rules.period, room, board, [rules, &room, board] {
        const int chosen = randomNumber::generateRandom(1, rules.cells, room.host().chance())[0];
        for (int cell = 1; cell <= rules.cells; ++cell) {
            board.child("s", cell).gotoAndStop(cell == chosen ? lit : dark);
        }
        keepLighting(rules, room, board);
    });
}

void strike(const LitCellBoard& rules, Room& room, const Clip& board, const Clip& cell,
            const Clip& target, int number) {
    // Judged before the selection is dropped, which happens on a miss too.
    const bool hit = room.bar().selected() == rules.item && cell.frame() == lit;
    room.bar().dropSelection();
    room.bar().fillnull();
    if (!hit) return;

    const int hits = room.value(rules.hits) + 1;
    room.set(rules.hits, hits);
    room.set(use[number]);
    cell.gotoAndStop(struck);
    if (!rules.struckMark.empty()) cell[rules.struckMark].setVisible(true);
    board[rules.countText].setText(std::to_string(hits));
    target.setVisible(false);
    // The count includes earlier visits: with 5 cells and 3 hits from before, the second hit of
    // this visit grants the reward.
    if (hits == rules.cells) rules.reward.grant(room);
}

}  // namespace

void LitCellBoard::operator()(Room& room, const Clip& board) const {
    // Runs alongside the cells: if firstTarget is 7, target 7 lies over s1 and target 9 over s3.
    int number = firstTarget;
    for (const Clip& cell : numbered(board, "s", cells)) {
        const Clip target = room.clip().child(targetStem, number);
        target.arm(room.variant().gesture,
                   [=, *this, &room] { strike(*this, room, board, cell, target, number); });
        ++number;
    }
    startAfter(room.variant().puzzleStartDelay, room, board,
               [*this, &room, board] { keepLighting(*this, room, board); });
}

}  // namespace vorrand::rooms
