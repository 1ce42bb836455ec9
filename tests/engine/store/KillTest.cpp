// A process killed at any moment leaves a readable store that holds every write it finished.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "engine/store/TempFolder.h"

using namespace engine;

namespace {

std::string Text(int round, int i) { return "round " + std::to_string(round) + " write " + std::to_string(i); }

// Writes until killed, reporting each finished write of round `round` over the pipe.
[[noreturn]] void Writer(const std::string& path, int round, int out) {
    try {
        Store store(path);
        for (std::int32_t i = 0;; ++i) {
            const std::string suffix = std::to_string(round) + "_" + std::to_string(i);
            store.SetInt("Int_" + suffix, i);
            store.SetString("Text_" + suffix, Text(round, i));
            store.SetFloat("Latest_" + std::to_string(round), static_cast<float>(i));
            if (write(out, &i, sizeof i) != sizeof i) _exit(2);
        }
    } catch (...) {
        _exit(3);
    }
}

// The writes the child reported before it died.
std::vector<std::int32_t> KillAfter(const std::string& path, int round, int acknowledged) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        Writer(path, round, fds[1]);
    }
    close(fds[1]);
    std::vector<std::int32_t> acks;
    std::int32_t i = 0;
    while (static_cast<int>(acks.size()) < acknowledged && read(fds[0], &i, sizeof i) == sizeof i) acks.push_back(i);
    kill(child, SIGKILL);
    // Reports already in the pipe count too: those writes had finished.
    while (read(fds[0], &i, sizeof i) == sizeof i) acks.push_back(i);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;
    return acks;
}

}  // namespace

TEST(StoreKill, EveryAcknowledgedWriteSurvivesAKill) {
    TempFolder folder;
    const std::string path = folder / "settings.db";
    // Killed while creating the file, early, and deep into a run; each round also reopens the last.
    const int rounds[] = {0, 1, 40, 600, 3};
    std::vector<std::vector<std::int32_t>> acked;
    for (size_t round = 0; round < std::size(rounds); ++round) {
        acked.push_back(KillAfter(path, static_cast<int>(round), rounds[round]));
        Store store(path);
        for (size_t r = 0; r <= round; ++r) {
            SCOPED_TRACE("round " + std::to_string(r));
            for (std::int32_t i : acked[r]) {
                const std::string suffix = std::to_string(r) + "_" + std::to_string(i);
                ASSERT_EQ(store.GetInt("Int_" + suffix, -1), i);
                ASSERT_EQ(store.GetString("Text_" + suffix), Text(static_cast<int>(r), i));
            }
            if (!acked[r].empty()) {
                EXPECT_GE(store.GetFloat("Latest_" + std::to_string(r)), static_cast<float>(acked[r].back()));
            }
        }
    }
    EXPECT_GE(acked[3].size(), 600u);
    EXPECT_FALSE(std::filesystem::exists(Store::DamagedName(path, 0)));
}
