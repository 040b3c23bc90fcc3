// The example module, fetched from a real server by the real game.
#include <gtest/gtest.h>

#include "app/build_settings.h"
#include "support/https_server.h"
#include "support/playing.h"
#include "support/scratch.h"

namespace vorrand {
namespace {

// Serves the example library over local HTTPS to a game whose level 13 is set to fetch it. Tests
// steer the server by path and by `held_`, and tell whether a module was loaded by comparing
// `mappedModules()` with `mappedBefore_`.
class LevelModules : public testing::Test {
protected:
    // Requests to the local server must not go through a proxy that the environment names.
    LevelModules() { ::setenv("no_proxy", "*", 1); }
    // A handler may still be looping in `respond`. This body runs before the members are
    // destroyed, so the handler is let go before the server is taken down.
    ~LevelModules() override { held_ = false; }

    std::string address(const std::string& path,
                        const std::string& origin = "https://127.0.0.1") const {
        return origin + ":" + std::to_string(server_.port()) + path;
    }

    std::string digestOf(const std::string& bytes) const {
        std::ostringstream log;
        return SharedLibraryModules(realPackage().common(), {}, log).sha256(bytes);
    }

    // The digest is that of the true library whatever the address serves, so a path with other
    // bytes is a mismatch unless the test changes the digest too.
    Headless::Options withModule(const std::string& at) const {
        Settings settings = buildSettings("/");
        settings.modules[13] = {at, digestOf(module_)};
        return {.settings = settings, .downloads = {.authorities = scratch_.path / "server.pem"}};
    }

    /// The network takes real time, which the game's own does not measure.
    static void waitUntil(Playing& game, const std::function<bool()>& done) {
        // Each try is 10 ms of the game's time and at least 1 ms of real time, so giving up takes
        // 20 seconds or more. `done` is called once more after the loop, so it must still hold
        // then.
        for (int tries = 0; tries < 20'000 && !done(); ++tries) {
            game.player.wait(10ms);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done()) << game.log.str();
    }

    static bool downloading(Playing& game) {
        return game.headless.game().stage().stillFor().has_value();
    }

    /// No module's code can have run unless it has been mapped into this process.
    static int mappedModules() {
        // One library usually takes several lines here, and an earlier test may have left some
        // behind, so the count means something only against an earlier count.
        std::ifstream maps("/proc/self/maps");
        int count = 0;
        for (std::string line; std::getline(maps, line);)
            count += line.find("vorrand-level") != line.npos;
        return count;
    }

    std::string respond(const std::string& path) {
        const auto ok = [](const std::string& body) {
            return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                   "\r\n\r\n" + body;
        };
        const auto moved = [](const std::string& to) {
            return "HTTP/1.1 302 Found\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " +
                   to + "\r\n\r\n";
        };
        // Counted before the wait, so a test can see that a request has arrived while its answer
        // is held back.
        ++requests_;
        while (held_) std::this_thread::sleep_for(1ms);
        if (path == "/level") return ok(module_);
        if (path == "/tampered") return ok(module_ + "!");
        // The header promises the full length but only part of it follows, so the download itself
        // fails.
        if (path == "/cut-off") return ok(module_).substr(0, module_.size() / 2);
        if (path == "/text") return ok("not a library");
        // Here the length is honest: the download succeeds, and only the digest or the check of
        // the library can refuse it.
        if (path == "/cut-library") return ok(module_.substr(0, 5000));
        if (path == "/moved") return moved(address("/level"));
        if (path == "/moved-to-http") return moved(address("/level", "http://127.0.0.1"));
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    }

    const std::string module_ = contentsOf(EXAMPLE_LEVEL);
    const int mappedBefore_ = mappedModules();
    std::atomic<bool> held_ = false;
    std::atomic<int> requests_ = 0;
    Scratch scratch_;
    // Declared last, and so destroyed first: the handler uses the members above, and the
    // certificate's path comes from `scratch_`.
    HttpsServer server_{scratch_.path / "server.pem",
                        std::bind_front(&LevelModules::respond, this)};
};

TEST_F(LevelModules, AreFetchedAtEveryVisitAndPlayedToTheEndOnTheirOwnClock) {
    // The published SHA-256 of "abc". The other tests compute their digests with the code under
    // test, so it is pinned here to a known value.
    EXPECT_EQ(digestOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    Playing game(withModule(address("/moved")));
    for (int visit = 1; visit <= 2; ++visit) {
        game.player.enterLevel(13);
        waitUntil(game, [&] { return game.player.reachable("hall.door").has_value(); });
        EXPECT_FALSE(game.player.visible("loader_mc"));
        // A visit takes two requests, the redirect and then the library. Four after the second
        // visit show that nothing was reused from the first.
        EXPECT_EQ(requests_, 2 * visit);
        game.player.wait(4s);
        game.player.tap("door");
        game.player.wait(400ms);
        EXPECT_EQ(game.player.find("levelscore_txt").text(), "1250000");
    }
    EXPECT_EQ(game.headless.store().read("gameScore13"), 1'250'000);
    // Shows that the count does rise when a module is loaded, without which the checks for an
    // unchanged count would prove nothing.
    EXPECT_GT(mappedModules(), mappedBefore_);
}

TEST_F(LevelModules, ThatAreNotExactlyRightNeverRun) {
    using Options = Headless::Options;
    // Starts from options that would work and spoils one thing, so that the refusal has a single
    // cause.
    const auto changed = [&](const std::string& path, void (*change)(Options&)) {
        Options options = withModule(address(path));
        change(options);
        return options;
    };
    Options noLibrary = withModule(address("/text"));
    // The digest matches what is served, so the bytes get past that comparison and are refused as
    // a library instead.
    noLibrary.settings->modules[13].sha256 = digestOf("not a library");
    Options cutLibrary = withModule(address("/cut-library"));
    cutLibrary.settings->modules[13].sha256 = digestOf(module_.substr(0, 5000));
    const std::string mismatch = "module: level 13 is not loaded: expected digest " +
                                 digestOf(module_) + ", got " + digestOf(module_ + "!");
    const std::string failed = "module: download failed: ";
    const std::string notFetched =
        "module: level 13 is not fetched: it has no address or no digest";

    const struct {
        const char* fault;
        Options options;
        // Connections the server should see: 0 means that the address was refused before anything
        // was sent. The redirect to HTTP names the same port, so following it would make a second
        // one.
        int connections;
        std::string logged;
    } cases[] = {
        {"wrong digest", withModule(address("/tampered")), 1, mismatch},
        {"cut off", withModule(address("/cut-off")), 1, failed},
        {"not found", withModule(address("/nothing")), 1, failed},
        {"no library", noLibrary, 1, "module: cannot be loaded: it is not a library"},
        {"a library cut short", cutLibrary, 1,
         "module: cannot be loaded: a segment reaches past its end"},
        {"plain HTTP", withModule(address("/level", "http://127.0.0.1")), 0, failed},
        {"a local file", withModule("file://" EXAMPLE_LEVEL), 0, failed},
        {"redirect to HTTP", withModule(address("/moved-to-http")), 1, failed},
        {"another host's certificate", withModule(address("/level", "https://localhost")), 1,
         failed},
        {"unknown certificate", changed("/level", [](Options& o) { o.downloads.authorities = ""; }),
         1, failed},
        {"too large", changed("/level", [](Options& o) { o.downloads.mostBytes = 1000; }), 1,
         failed + "the file is too large"},
        {"no digest", changed("/level", [](Options& o) { o.settings->modules[13].sha256 = ""; }), 0,
         notFetched},
        {"no address", withModule(""), 0, notFetched},
    };
    for (const auto& [fault, options, connections, logged] : cases) {
        SCOPED_TRACE(fault);
        // The server is shared by all the cases, so only the difference counts.
        const int before = server_.connections();
        Playing game(options);
        game.player.enterLevel(13);
        waitUntil(game, [&] { return !downloading(game); });
        EXPECT_EQ(server_.connections() - before, connections);
        EXPECT_EQ(mappedModules(), mappedBefore_);
        EXPECT_TRUE(game.player.visible("loader_mc"));
        // One line for the developer, and nothing at all for the player.
        EXPECT_EQ(game.logged("module: "), 1) << game.log.str();
        EXPECT_EQ(game.logged(logged), 1) << game.log.str();

        // The player can still open and close the options, and ten more seconds of the game's time
        // add nothing to the level's count.
        for (const char* name : {"options", "closeOp"}) {
            game.player.tap(name);
            game.player.wait(5s);
        }
        EXPECT_EQ(game.progress().timeCount(13), 0);
    }
}

TEST_F(LevelModules, ThatTakeTooLongAreGivenUp) {
    // Set before the level is entered, so that no answer can arrive within the 200 ms allowed. The
    // fixture's destructor releases the handler.
    held_ = true;
    Headless::Options options = withModule(address("/level"));
    options.downloads.longest = 200ms;
    Playing game(options);
    game.player.enterLevel(13);
    waitUntil(game, [&] { return !downloading(game); });
    EXPECT_EQ(game.logged("download failed: Timeout"), 1);
}

TEST_F(LevelModules, ThatArriveAfterThePlayerHasLeftNeverRun) {
    held_ = true;
    Playing game(withModule(address("/level")));
    game.player.enterLevel(13);
    // The player leaves only once the request has reached the server, so the download is truly
    // under way.
    waitUntil(game, [&] { return requests_ == 1; });
    game.player.tap("options");
    game.player.wait(500ms);
    game.player.tap("levelSelectBtn");
    game.player.enterLevel(2);

    held_ = false;
    int turns = 0;
    // Nothing should happen, so there is no event to wait for: the count lets 300 turns pass, 3
    // seconds of the game's time, for the late answer to come in.
    waitUntil(game, [&] { return ++turns > 300; });
    EXPECT_EQ(game.player.view(), "bg1");
    EXPECT_EQ(mappedModules(), mappedBefore_);
}

}  // namespace
}  // namespace vorrand
