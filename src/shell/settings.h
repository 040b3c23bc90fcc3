#pragma once

#include <map>
#include <string>

namespace vorrand {

inline constexpr int lastBuiltInLevel = 10;
inline constexpr int lastLevel = 15;
inline constexpr int moreGamesEntries = 17;

struct Settings {
    struct Module {
        std::string address;
        std::string sha256;
    };

    std::string applicationAdvertId;
    std::string bannerAdvertId;
    std::string interstitialAdvertId;
    std::string rewardedVideoAdvertId;

    std::string storePage;
    std::string developerPage;
    std::map<int, std::string> walkthroughs;  ///< By level.
    std::map<int, std::string> linkArray;     ///< By entry of the more-games panel.
    std::map<int, Module> modules;            ///< By level; one without an entry is never fetched.
};

}  // namespace vorrand
