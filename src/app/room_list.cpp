/*
 * Maps the level numbers 1 to 10 to the functions that make their plans; storing functions means
 * that a lookup builds no plan.
 */
#include "app/room_list.h"

namespace vorrand {
namespace rooms {
// A new room needs a declaration here and an entry in the table below.
Plan level1(), level2(), level3(), level4(), level5(), level6(), level7(), level8(), level9(),
    level10();
}  // namespace rooms

const std::map<int, rooms::Plan (*)()>& roomList() {
    // clang-format off
    static const std::map<int, rooms::Plan (*)()> list = {
        {1, rooms::level1},
        {2, rooms::level2},
        {3, rooms::level3},
        {4, rooms::level4},
        {5, rooms::level5},
        {6, rooms::level6},
        {7, rooms::level7},
        {8, rooms::level8},
        {9, rooms::level9},
        {10, rooms::level10},
    };
    // clang-format on
    return list;
}

}  // namespace vorrand
