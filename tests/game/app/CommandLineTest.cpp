/*
 * Checks that ParseCommandLine turns a list of words into a set of options, or into an empty
 * result with a reason in the caller's string. One test reads back the fields from a long valid
 * list, the other expects each malformed list to be refused.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/app/CommandLine.h"

namespace bb {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
  std::string err;
  auto cl = ParseCommandLine({"--headless", "--seconds", "12.5", "--scene", "GamePlay", "--data-dir", "/tmp/x", "--seed",
                              "42", "--screenshot", "a.png", "--at", "3", "--autoplay", "--easy-drive", "self", "--stats"},
                             err);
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
  EXPECT_EQ(cl->easyDrive, 2);
  EXPECT_TRUE(cl->stats);
  for (const auto& [word, mode] : {std::pair{"off", 0}, std::pair{"hold", 1}}) {
    auto other = ParseCommandLine({"--easy-drive", word}, err);
    ASSERT_TRUE(other) << err;
    EXPECT_EQ(other->easyDrive, mode) << word;
  }
  // -1 means the flag was absent, which must stay distinct from 0, an explicit off.
  EXPECT_EQ(ParseCommandLine({"--autoplay"}, err)->easyDrive, -1) << "left as stored";
}

TEST(CommandLine, RefusesBadInputWithAReason) {
  // Each row is one whole argument list. "--at" fails with no "--screenshot" beside it, and
  // "--easy-drive" takes only its words: "2" is refused although "self" is stored as 2.
  const std::vector<std::vector<std::string>> bad = {
      {"--fly"},           {"--seconds"},          {"--seconds", "soon"}, {"--seconds", "-1"},
      {"--seconds", "nan"}, {"--seed", "-3"},      {"--seed", "99999999999"}, {"--seed", "1x"},
      {"--at", "2"},       {"--scene", ""},        {"--data-dir"},        {"--screenshot"},
      {"--easy-drive"},    {"--easy-drive", "fast"}, {"--easy-drive", "2"},
  };
  for (const auto& args : bad) {
    // Fresh for each row, so a reason left by an earlier one cannot satisfy the check.
    std::string err;
    EXPECT_FALSE(ParseCommandLine(args, err)) << args[0];
    EXPECT_FALSE(err.empty()) << args[0];
  }
}

}  // namespace
}  // namespace bb
