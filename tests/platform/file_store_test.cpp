#include "platform/file_store.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "support/scratch.h"

namespace vorrand {
namespace {

struct StoreFile : testing::Test {
    Scratch scratch;
    std::filesystem::path file = scratch.path / "Vorrand";
    std::ostringstream log;
};

TEST_F(StoreFile, AKillInTheMiddleOfAFlushLeavesTheOldStoreOrTheNew) {
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = ::fork();
        if (writer == 0) {
            FileStore store(file, log);
            for (int value = 1;; ++value) {
                for (int key = 0; key < 200; ++key) store.write("key" + std::to_string(key), value);
                store.flush();
            }
        }
        while (!exists(file)) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 370 * round));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const FileStore store(file, log);
        ASSERT_TRUE(store.read("key0"));
        EXPECT_EQ(store.read("key0"), store.read("key99"));
        EXPECT_EQ(log.str(), "");
    }
}

TEST_F(StoreFile, AFailedFlushIsLoggedAndMadeUpForByTheNext) {
    FileStore store(file, log);
    store.write("gameScore1", 7);
    create_directory(scratch.path / "Vorrand.new");
    store.flush();
    EXPECT_THAT(log.str(), testing::HasSubstr("cannot save"));
    remove(scratch.path / "Vorrand.new");
    store.flush();
    EXPECT_EQ(contentsOf(file), "gameScore1=7\n");
}

TEST_F(StoreFile, WhatCannotBeReadIsAbsentAndTheFileIsKeptAside) {
    int kept = 0;
    for (const std::string& damage :
         {std::string("timeCount1=12"), std::string("timeCount1=99999999999\n"),
          std::string("timeCount1=1.5\n"), std::string("\0\xff\n", 3), std::string(1 << 20, 'x')}) {
        const std::string damaged = "gameScore1=7\n" + damage;
        std::ofstream(file) << damaged;
        const FileStore store(file, log);
        EXPECT_EQ(store.read("gameScore1"), 7);
        EXPECT_EQ(store.read("timeCount1"), std::nullopt);
        EXPECT_TRUE(contentsOf(file.string() + ".damaged-" + std::to_string(++kept)) == damaged);
        EXPECT_EQ(contentsOf(file), "gameScore1=7\n");
    }
    remove(file);
    ::mkfifo(file.c_str(), 0600);
    EXPECT_EQ(FileStore(file, log).read("gameScore1"), std::nullopt);
}

}  // namespace
}  // namespace vorrand
