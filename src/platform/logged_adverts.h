#pragma once

#include <ostream>
#include <set>

#include "shell/services.h"

namespace vorrand {

/// Stands where an advert network would: it keeps track of what is loaded, logs every request and
/// draws nothing.
class LoggedAdverts final : public Adverts {
public:
    explicit LoggedAdverts(std::ostream& log) : log_(log) {}

    void showBanner(const std::string& id, int width, int height) override {
        log_ << "advert: banner " << width << "x" << height << " (" << id << ")" << std::endl;
    }
    bool isLoaded(Kind kind) const override { return loaded_.contains(kind); }
    void load(Kind kind, const std::string& id) override {
        log_ << "advert: load " << nameOf(kind) << " (" << id << ")" << std::endl;
        loaded_.insert(kind);
    }
    void show(Kind kind) override {
        log_ << "advert: show " << nameOf(kind) << std::endl;
        loaded_.erase(kind);
    }

private:
    static const char* nameOf(Kind kind) {
        return kind == Kind::interstitial ? "interstitial" : "rewarded video";
    }

    std::ostream& log_;
    std::set<Kind> loaded_;
};

}  // namespace vorrand
