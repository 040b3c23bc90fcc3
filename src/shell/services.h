// What the shell needs from the world outside. `platform` has the real ones.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "shell/level.h"

namespace vorrand {

/// Whole numbers by name, kept between runs.
class Store {
public:
    virtual ~Store() = default;
    virtual std::optional<int> read(const std::string& key) const = 0;
    virtual void write(const std::string& key, int value) = 0;
    /// Makes all writes so far last. If it fails, the next flush makes up for it.
    virtual void flush() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    /// Plays the one track from its beginning, for ever.
    virtual void playMusic() = 0;
    virtual void stopAll() = 0;
};

class Links {
public:
    virtual ~Links() = default;
    virtual void open(const std::string& address) = 0;
};

class Adverts {
public:
    enum class Kind { interstitial, rewardedVideo };

    virtual ~Adverts() = default;
    /// At the bottom centre of the screen, for good.
    virtual void showBanner(const std::string& id, int width, int height) = 0;
    virtual bool isLoaded(Kind kind) const = 0;
    virtual void load(Kind kind, const std::string& id) = 0;
    virtual void show(Kind kind) = 0;
};

/// A file on its way. Destroying it gives up on the file.
class Download {
public:
    enum class State { running, complete, failed };

    virtual ~Download() = default;
    /// Does what can be done without waiting.
    virtual State poll() = 0;
    virtual const std::string& bytes() const = 0;
};

class Modules {
public:
    virtual ~Modules() = default;
    virtual std::unique_ptr<Download> fetch(const std::string& address) = 0;
    /// In lower-case hexadecimal.
    virtual std::string sha256(const std::string& bytes) const = 0;
    /// Runs the code in `bytes`, so they must have been verified. The kit lasts for the run.
    virtual std::optional<LevelKit> load(const std::string& bytes) = 0;
};

/// The game's own art and rooms.
class Content {
public:
    virtual ~Content() = default;
    virtual const Library& shellArt() = 0;
    /// None for a level that is not built in.
    virtual std::optional<LevelKit> room(int level) = 0;
    /// Loads a little more; the preloader calls it once a frame.
    virtual void loadMore() = 0;
    virtual double bytesLoaded() const = 0;
    virtual double bytesTotal() const = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual void exit() = 0;
};

struct Services {
    Store& store;
    Sound& sound;
    Links& links;
    Adverts& adverts;
    Modules& modules;
    Application& application;
    Chance chance;
    /// The developer console: one line for each thing that went wrong, which the player never sees.
    std::ostream& console;
};

}  // namespace vorrand
