// Runs the portable Win32 checks against the simulation, one test per check.
#include <gtest/gtest.h>

#include "portable/checks.hpp"

namespace {

class Portable : public testing::TestWithParam<Check> {};

TEST_P(Portable, BehavesAsWin32) {
  Mismatches mismatches = GetParam().run();
  std::string report;
  for (const std::string& line : mismatches)
    report += line + "\n";
  EXPECT_TRUE(mismatches.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(Win32, Portable, testing::ValuesIn(all_checks()),
                         [](const testing::TestParamInfo<Check>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
