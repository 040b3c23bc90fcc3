#pragma once

#include <compare>
#include <string_view>
#include <type_traits>

namespace vorrand::rooms {

/// Names one piece of a room's progress. A level declares its own flags as one enum; the numbered
/// ones come from a FlagFamily.
struct Flag {
    template <typename Enum>
    requires std::is_enum_v<Enum>
    constexpr Flag(Enum named) : number(named) {}
    constexpr Flag(std::string_view family, int member) : stem(family), number(member) {}

    std::string_view stem;
    int number;

    auto operator<=>(const Flag&) const = default;
};

/// Flags that differ only in their number: `th[11]` is `th11`.
struct FlagFamily {
    std::string_view stem;

    constexpr Flag operator[](int number) const { return {stem, number}; }
};

inline constexpr FlagFamily th{"th"};                // item taken, in levels 2 to 5
inline constexpr FlagFamily temp{"temp"};            // item taken, in level 1
inline constexpr FlagFamily viewArray{"viewArray"};  // item taken, in level 6
inline constexpr FlagFamily v{"v"};                  // item taken, in levels 7 to 10
inline constexpr FlagFamily use{"use"};              // use target has had its item

}  // namespace vorrand::rooms
