#pragma once

#include "shell/services.h"
#include "shell/settings.h"

namespace vorrand {

/// Each request shows the advert that is loaded or else starts loading one, so they alternate.
class AdvertRequests {
public:
    AdvertRequests(Adverts& adverts, const Settings& settings)
        : adverts_(adverts), settings_(settings) {}

    void requestBanner() { adverts_.showBanner(settings_.bannerAdvertId, 728, 90); }
    void interAdFunMain() { request(Adverts::Kind::interstitial, settings_.interstitialAdvertId); }
    void videoAdFun() { request(Adverts::Kind::rewardedVideo, settings_.rewardedVideoAdvertId); }

private:
    void request(Adverts::Kind kind, const std::string& id) {
        if (adverts_.isLoaded(kind)) {
            adverts_.show(kind);
        } else {
            adverts_.load(kind, id);
        }
    }

    Adverts& adverts_;
    const Settings& settings_;
};

}  // namespace vorrand
