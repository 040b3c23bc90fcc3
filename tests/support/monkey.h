#pragma once

#include <algorithm>
#include <cstdlib>
#include <random>

#include "player.h"

namespace vorrand {

/// How many rounds of random input to play: few, unless VORRAND_RANDOM_ROUNDS asks for more.
inline int randomRounds(int usual) {
    const char* asked = std::getenv("VORRAND_RANDOM_ROUNDS");
    return asked ? std::atoi(asked) : usual;
}

/// Taps, drags and waits at random, mostly on things that do something, and seldom waits long
/// enough for an animation to end.
class Monkey {
public:
    enum class Range { roomOnly, wholeGame };

    Monkey(Player& player, unsigned seed, Range range)
        : player_(player), random_(seed), range_(range) {}

    void act() {
        const int roll = below(100);
        if (roll < 70) {
            tapSomething();
        } else if (roll < 80) {
            player_.tap(anywhere());
        } else if (roll < 88) {
            player_.press(anywhere());
            for (int moves = below(4); moves > 0; --moves) player_.move(anywhere());
            player_.release(anywhere());
        } else if (roll < 90 && range_ == Range::wholeGame) {
            player_.backKey();
        } else {
            player_.wait(Millis(below(1500)));
        }
        player_.wait(Millis(below(2) * below(250)));
    }

private:
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    Point anywhere() {
        const Rect& box = range_ == Range::roomOnly ? sceneRect : stageRect;
        return {1.0 * below(static_cast<std::size_t>(box.w)),
                1.0 * below(static_cast<std::size_t>(box.h))};
    }

    void tapSomething() {
        auto choices = player_.pressable();
        if (range_ == Range::roomOnly) {
            std::erase_if(choices, [](const Clip& clip) {
                return !clip.path().starts_with("Mainclass.cont_mc");
            });
        }
        if (!choices.empty()) player_.tap(*player_.pointOn(choices[below(choices.size())]));
    }

    Player& player_;
    std::mt19937 random_;
    Range range_;
};

}  // namespace vorrand
