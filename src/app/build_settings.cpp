/*
 * Turns the values compiled in from configured_settings.inc into the Settings object that the game
 * starts with. Values are looked up by name, and an empty one gives way to the caller's fallback:
 * a fixed advert id, or the file address of a page under the assets directory. Built-in levels
 * fall back on their own walkthrough page, while later ones fall back on the "none" page and also
 * get a module address and hash.
 */
#include "app/build_settings.h"

#include <cctype>

namespace vorrand {
namespace {

std::string configured(const std::string& name, const std::string& otherwise = {}) {
    static const std::map<std::string, std::string> values = {
#include "configured_settings.inc"
    };
    // at() throws std::out_of_range for an unknown name, so every name asked for below needs an
    // entry in the table, even if its value is empty.
    const std::string& value = values.at(name);
    return value.empty() ? otherwise : value;
}

std::string fileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    // Bytes are read as unsigned because std::isalnum is undefined for negative values, and so
    // that c >> 4 stays within 0 to 15.
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) ||
            std::string_view("/-._~").find(static_cast<char>(c)) != std::string::npos) {
            address += static_cast<char>(c);
        } else {
            // A space, 0x20, becomes %20.
            address += {'%', "0123456789ABCDEF"[c >> 4], "0123456789ABCDEF"[c & 15]};
        }
    }
    return address;
}

}  // namespace

Settings buildSettings(const std::filesystem::path& assets) {
    const auto page = [&](const std::string& name) {
        return fileAddress(assets / "pages" / (name + ".html"));
    };
    const std::string none = page("none");

    Settings settings{
        .applicationAdvertId = configured("ADVERT_APPLICATION", "vorrand"),
        .bannerAdvertId = configured("ADVERT_BANNER", "banner"),
        .interstitialAdvertId = configured("ADVERT_INTERSTITIAL", "interstitial"),
        .rewardedVideoAdvertId = configured("ADVERT_REWARDED_VIDEO", "rewarded-video"),
        .storePage = configured("STORE_PAGE", none),
        .developerPage = configured("DEVELOPER_PAGE", none)};
    for (int entry = 1; entry <= moreGamesEntries; ++entry) {
        settings.linkArray[entry] = configured("MORE_GAMES_" + std::to_string(entry), none);
    }
    for (int level = 1; level <= lastLevel; ++level) {
        const std::string number = std::to_string(level);
        const bool builtIn = level <= lastBuiltInLevel;
        settings.walkthroughs[level] =
            configured("WALKTHROUGH_" + number, builtIn ? page("level" + number) : none);
        if (builtIn) continue;
        settings.modules[level] = {configured("MODULE_ADDRESS_" + number),
                                   configured("MODULE_SHA256_" + number)};
    }
    return settings;
}

}  // namespace vorrand
