// Saving children killed at awkward moments: the file on disk must always hold
// one whole state, the old or the new.
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/SettingsStore.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

class SettingsCrashTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.ok()); }
  fs::path File() const { return dir_ / "settings.json"; }

  TempDir temp_{"bb_settings_crash"};
  const fs::path& dir_ = temp_.path();
};

// The state a saving child writes for save number n: every part derives from n,
// so a file mixing two saves is caught.
std::string BigValue(std::int32_t n, std::size_t size = 300000) {
  std::string big;
  const std::string piece = std::to_string(n) + ";";
  while (big.size() < size) big += piece;
  return big;
}

void SetState(SettingsStore& store, std::int32_t n, std::size_t size = 300000) {
  store.SetInt("Counter", n);
  store.SetText("Big", BigValue(n, size));
  store.SetFloat("Half", static_cast<float>(n) * 0.5f);
}

// Checks that `file` holds one whole state and returns its number.
std::int32_t ExpectCompleteState(const fs::path& file, std::size_t size = 300000) {
  SettingsStore store(file);
  EXPECT_EQ(store.Load(), SettingsLoad::Fine);
  const std::int32_t n = store.GetInt("Counter", -1);
  EXPECT_GE(n, 0) << "no counter";
  EXPECT_TRUE(store.GetText("Big") == BigValue(n, size)) << "Big does not match counter " << n;
  EXPECT_EQ(store.GetFloat("Half"), static_cast<float>(n) * 0.5f);
  return n;
}

// Saves state after state forever, reporting each successful save with '+'.
[[noreturn]] void SaveForever(const fs::path& file, int reportFd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  SettingsStore store(file);
  const SettingsLoad loaded = store.Load();
  if (loaded != SettingsLoad::Fine && loaded != SettingsLoad::NoFile) {
    (void)!::write(reportFd, "F", 1);
    ::_exit(1);
  }
  for (std::int32_t n = store.GetInt("Counter", -1) + 1; n < 10000000; ++n) {
    SetState(store, n);
    const char report = store.Save() ? '+' : 'F';
    if (::write(reportFd, &report, 1) != 1 || report != '+') break;
  }
  ::_exit(0);
}

TEST_F(SettingsCrashTest, KillDuringSavesLeavesACompleteFile) {
  struct Moment {
    int saves;       // kill once the child has reported this many saves...
    int pauseMicros; // ...and then worked on the next one for about this long
  };
  const Moment moments[] = {{1, 0}, {2, 300}, {3, 1000}, {5, 0}, {8, 2000}, {13, 5000}};
  std::int32_t counter = -1;  // what the file held after the previous kill
  for (const Moment& m : moments) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      SaveForever(File(), fds[1]);
    }
    ::close(fds[1]);
    int reported = 0;
    char report = 0;
    while (reported < m.saves && ::read(fds[0], &report, 1) == 1 && report == '+') ++reported;
    if (m.pauseMicros > 0) ::usleep(static_cast<useconds_t>(m.pauseMicros));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(fds[0]);
    ASSERT_EQ(reported, m.saves) << "the child stopped saving";

    const std::int32_t now = ExpectCompleteState(File());
    EXPECT_GE(now, counter + m.saves) << "a reported save is missing";
    counter = now;
  }
  EXPECT_FALSE(fs::exists(dir_ / "settings.json.damaged"));
}

TEST_F(SettingsCrashTest, DeathHalfwayThroughAWriteLeavesTheOldFile) {
  // The file size limit kills the child (SIGXFSZ) in the middle of writing
  // its second save, which is bigger than the limit.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{200000, 200000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    SettingsStore store(File());
    SetState(store, 1, 100000);
    if (!store.Save()) ::_exit(1);
    SetState(store, 2, 300000);
    store.Save();
    ::_exit(2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "child status " << status;
  EXPECT_EQ(ExpectCompleteState(File(), 100000), 1);
}

}  // namespace
}  // namespace bb
