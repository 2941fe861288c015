/*
 * Checks that stored preferences survive a process killed without warning. A forked child writes
 * through its own engine and signals over a pipe; the parent kills it, then reads the same
 * directory twice, first with ReadAll and then through a new engine.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/prefs/DataDirOptions.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/TempDir.h"

using namespace engine;

namespace {

constexpr int kKeys = 300;

// The child writes every key, tells the parent, then waits to be killed
// without any chance to close the store.
[[noreturn]] void WriteThenWaitForTheKill(const std::filesystem::path& dir, int signalFd)
{
    Engine e(prefs_test::DataDirOptions(dir));
    auto& s = e.GetSystem<PrefsStore>();
    if (!s.ok()) _exit(3);
    for (int i = 0; i < kKeys; ++i) {
        s.SetInt("int" + std::to_string(i), i * 7);
        s.SetFloat("float" + std::to_string(i), static_cast<float>(i) / 8.0f);
        s.SetString("string" + std::to_string(i), "value " + std::to_string(i));
    }
    char done = 'w';
    if (write(signalFd, &done, 1) != 1) _exit(4);
    // Returning would destroy the engine and might close the store in order, which would defeat
    // the test.
    for (;;) pause();
}

TEST(PrefsDurability, AKilledProcessKeepsEveryValueItWrote)
{
    prefs_test::TempDir tmp;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        WriteThenWaitForTheKill(tmp.path(), fds[1]);
    }
    // With this copy open, the read below would block forever if the child exited early, as the
    // pipe would never reach its end.
    close(fds[1]);
    char got = 0;
    ssize_t n = read(fds[0], &got, 1);
    close(fds[0]);
    // The kill and the wait come before the check on n, so a failed child is still reaped.
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_EQ(n, 1) << "the child failed before writing (status " << status << ")";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    std::string error;
    auto all = PrefsStore::ReadAll(tmp.path(), &error);
    ASSERT_TRUE(all.has_value()) << error;
    EXPECT_EQ(all->size(), static_cast<size_t>(3 * kKeys));

    Engine e(prefs_test::DataDirOptions(tmp.path()));
    auto& s = e.GetSystem<PrefsStore>();
    ASSERT_TRUE(s.ok()) << s.error();
    for (int i = 0; i < kKeys; ++i) {
        ASSERT_EQ(s.GetInt("int" + std::to_string(i), -1), i * 7) << i;
        ASSERT_EQ(s.GetFloat("float" + std::to_string(i), -1.0f), static_cast<float>(i) / 8.0f) << i;
        ASSERT_EQ(s.GetString("string" + std::to_string(i)), "value " + std::to_string(i)) << i;
    }
}

}  // namespace
