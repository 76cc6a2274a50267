// Runs the portable checks as a plain Win32 program, to hold the simulation's expectations against a
// real Win32 (Wine). Prints each failed check's mismatches and a closing count; exits non-zero on failure.
#include <cstdio>

#include "checks.hpp"

int main() {
  int passed = 0;
  int failed = 0;
  for (const Check& check : all_checks()) {
    Mismatches mismatches = check.run();
    if (mismatches.empty()) {
      ++passed;
      continue;
    }
    ++failed;
    std::printf("FAILED %s\n", check.name);
    for (const std::string& line : mismatches) std::printf("  %s\n", line.c_str());
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
