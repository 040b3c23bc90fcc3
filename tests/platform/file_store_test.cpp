/*
 * Tries the file store against killed processes, failed writes and damaged files, on real files in
 * a scratch folder. The two kill tests fork a child that works on the store, end it with SIGKILL
 * and open the same file again in the parent. The others stay in one process and compare what is
 * read, what is logged and which files are left.
 */
#include "platform/file_store.h"

#include <gmock/gmock.h>
#include <sys/ptrace.h>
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
            // The child never leaves this loop. Each flush holds one value under all 200 keys, so
            // two keys that differ would betray a mixture of two flushes.
            for (int value = 1;; ++value) {
                for (int key = 0; key < 200; ++key) store.write("key" + std::to_string(key), value);
                store.flush();
            }
        }
        while (!exists(file)) std::this_thread::yield();
        // The delay grows from 3000 to 10,030 microseconds over the rounds, so the kill falls at
        // different points of the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 370 * round));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const FileStore store(file, log);
        ASSERT_TRUE(store.read("key0"));
        EXPECT_EQ(store.read("key0"), store.read("key99"));
        EXPECT_EQ(log.str(), "");
    }
}

// Stops the store at every call that it makes to the system, before and after each, and ends it
// there: whatever it had done by then, the next start must find the values that could be read.
TEST_F(StoreFile, AKillWhileADamagedStoreIsSetAsideLeavesAWholeStore) {
    const std::string damaged = "gameScore1=7\ntimeCount1=1.5\n";
    // Each round starts afresh and lets the child pass one more stop than the round before. The
    // loop ends with the first round in which the child finishes by itself.
    for (int stops = 0;; ++stops) {
        SCOPED_TRACE("killed at stop " + std::to_string(stops));
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path)) remove(entry);
        std::ofstream(file) << damaged;

        const pid_t opener = ::fork();
        if (opener == 0) {
            ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            ::raise(SIGSTOP);
            const FileStore store(file, log);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(opener, &status, 0);
        ASSERT_TRUE(WIFSTOPPED(status));
        bool finished = false;
        for (int stop = 0; stop < stops && !finished; ++stop) {
            // The child stops on entering a system call and again on leaving it, so one call takes
            // two rounds.
            ASSERT_EQ(::ptrace(PTRACE_SYSCALL, opener, nullptr, nullptr), 0);
            ::waitpid(opener, &status, 0);
            finished = WIFEXITED(status);
        }
        ::kill(opener, SIGKILL);
        ::waitpid(opener, nullptr, 0);

        ASSERT_TRUE(exists(file));
        std::ostringstream quiet;
        EXPECT_EQ(FileStore(file, quiet).read("gameScore1"), 7);
        // The final layout is certain only if the child ran to its end; before that, only the
        // readable value is required.
        if (!finished) continue;
        EXPECT_EQ(contentsOf(file), "gameScore1=7\n");
        EXPECT_EQ(contentsOf(file.string() + ".damaged-1"), damaged);
        break;
    }
}

TEST_F(StoreFile, AFailedFlushIsLoggedAndMadeUpForByTheNext) {
    FileStore store(file, log);
    store.write("gameScore1", 7);
    // A directory with this name gets in the way of the flush and makes it fail.
    create_directory(scratch.path / "Vorrand.new");
    store.flush();
    EXPECT_THAT(log.str(), testing::HasSubstr("cannot save"));
    remove(scratch.path / "Vorrand.new");
    // Nothing was written in between, so the value must have stayed pending after the failure.
    store.flush();
    EXPECT_EQ(contentsOf(file), "gameScore1=7\n");
}

TEST_F(StoreFile, WhatCannotBeReadIsAbsentAndTheFileIsKeptAside) {
    int kept = 0;
    // A line without a value, a number too large for an int, a fraction, raw bytes and a megabyte
    // without a newline. The raw bytes need their length given, as they begin with a zero byte.
    for (const std::string& damage :
         {std::string("timeCount1"), std::string("timeCount1=99999999999\n"),
          std::string("timeCount1=1.5\n"), std::string("\0\xff\n", 3), std::string(1 << 20, 'x')}) {
        const std::string damaged = "gameScore1=7\n" + damage;
        std::ofstream(file) << damaged;
        const FileStore store(file, log);
        EXPECT_EQ(store.read("gameScore1"), 7);
        EXPECT_EQ(store.read("timeCount1"), std::nullopt);
        // The number goes up with each damaged file, so earlier copies are not overwritten. A
        // plain comparison keeps the megabyte out of a failure message.
        EXPECT_TRUE(contentsOf(file.string() + ".damaged-" + std::to_string(++kept)) == damaged);
        EXPECT_EQ(contentsOf(file), "gameScore1=7\n");
    }
    // A whole line is kept, whether or not it ends in a newline.
    for (const char* whole : {"gameScore1=7\nselectCnt=2", "selectCnt=2\r\n", "selectCnt=2"}) {
        std::ofstream(file, std::ios::trunc) << whole;
        EXPECT_EQ(FileStore(file, log).read("selectCnt"), 2) << whole;
        EXPECT_FALSE(
            std::filesystem::exists(file.string() + ".damaged-" + std::to_string(kept + 1)))
            << whole;
    }
    remove(file);
    ::mkfifo(file.c_str(), 0600);
    // Opening a pipe that has no writer would normally block for ever; the store has to come back
    // with nothing instead.
    EXPECT_EQ(FileStore(file, log).read("gameScore1"), std::nullopt);
}

}  // namespace
}  // namespace vorrand
