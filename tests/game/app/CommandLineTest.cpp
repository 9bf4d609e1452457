/*
 * Checks that the command-line parser fills its options from a full set of flags, and that it
 * answers bad input with no result and a non-empty error text.
 */
#include <gtest/gtest.h>

#include "game/app/CommandLine.h"

namespace bb {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
  std::string err;
  auto cl = ParseCommandLine({"--headless", "--seconds", "12.5", "--scene", "GamePlay", "--data-dir", "/tmp/x", "--seed",
                              "42", "--screenshot", "a.png", "--at", "3", "--autoplay", "--stats"},
                             err);
  // Stops here on failure, because the lines below read through the result.
  ASSERT_TRUE(cl) << err;
  EXPECT_TRUE(cl->headless);
  EXPECT_DOUBLE_EQ(cl->seconds, 12.5);
  EXPECT_EQ(cl->scene, "GamePlay");
  EXPECT_EQ(cl->dataDir, "/tmp/x");
  EXPECT_TRUE(cl->seeded);
  EXPECT_EQ(cl->seed, 42u);
  EXPECT_EQ(cl->screenshotPath, "a.png");
  EXPECT_DOUBLE_EQ(cl->screenshotAt, 3);
  EXPECT_TRUE(cl->autoplay);
  EXPECT_TRUE(cl->stats);
}

TEST(CommandLine, RefusesBadInputWithAReason) {
  // Some entries are less obvious: "nan" reads as a number yet is refused, 99999999999 is beyond
  // 32 bits, "1x" has a trailing letter, and --at needs --screenshot beside it.
  const std::vector<std::vector<std::string>> bad = {
      {"--fly"},           {"--seconds"},          {"--seconds", "soon"}, {"--seconds", "-1"},
      {"--seconds", "nan"}, {"--seed", "-3"},      {"--seed", "99999999999"}, {"--seed", "1x"},
      {"--at", "2"},       {"--scene", ""},        {"--data-dir"},        {"--screenshot"},
  };
  for (const auto& args : bad) {
    std::string err;
    EXPECT_FALSE(ParseCommandLine(args, err)) << args[0];
    EXPECT_FALSE(err.empty()) << args[0];
  }
}

}  // namespace
}  // namespace bb
