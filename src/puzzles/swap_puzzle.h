#pragma once

#include "puzzles/puzzle.h"

namespace vorrand::rooms {

/// Pieces that show their pictures by frame. Each time the puzzle is created they are dealt at
/// random, and the player has to bring every picture home. The kinds differ in how pictures move.
struct SwapPieces {
    std::string stem;
    std::vector<int> homes;  ///< The home frame of piece 1, 2, ...: a run of frames in some order.
    Condition needs;
    Reward reward;

    /// Shuffles the pictures over the pieces, and returns the pieces.
    std::vector<Clip> deal(Room& room, const Clip& puzzle) const;
    /// For a still copy of the board, the child `board` of the clip that it runs on: shows there
    /// the shuffle that the puzzle will be dealt when it is next set out, so that the two agree.
    Step preview(std::string board) const;
    bool solved(const Room& room, const std::vector<Clip>& pieces) const;
};

/// The frames `first` to `last`, for pieces whose homes are in order.
std::vector<int> framesFrom(int first, int last);

/// Two presses exchange the pictures of any two pieces.
struct PairSwap {
    SwapPieces pieces;

    void operator()(Room& room, const Clip& puzzle) const;
};

/// A press on a movable piece exchanges its picture with the partner that its selector names.
struct SelectorSwap {
    struct Mover {
        int piece;
        std::string selector;
        std::vector<int> partners;  ///< For the selector's frames from 2 on; frame 1 names none.
    };

    SwapPieces pieces;
    std::vector<Mover> movers;

    void operator()(Room& room, const Clip& puzzle) const;
};

/// A press lifts a piece's picture and leaves a gap. Each piece that the picture is dragged over
/// gives its own to the gap and becomes the gap; letting go, anywhere, drops the picture into it.
struct DragSwap {
    SwapPieces pieces;
    std::string board;  ///< The child that holds the pieces.
    int gapFrame;
    /// The class of the lifted picture. It and every piece have a child `hit`, and it is over a
    /// piece while the two overlap.
    std::string floatingClass;
    Flag sets;  ///< At the moment of success, ahead of the reward.

    void operator()(Room& room, const Clip& puzzle) const;
};

}  // namespace vorrand::rooms
