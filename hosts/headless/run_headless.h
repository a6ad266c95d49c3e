// SPDX-License-Identifier: MIT
// Runs picswap on the headless host, with commands from one stream and answers to another.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace picswap {

// The time of day when the virtual clock starts, unless told otherwise: 12:00:00.00.
inline constexpr std::int32_t kDefaultStartHundredths = 12 * 60 * 60 * 100;

// Runs the program headless until it ends; returns its exit status.
int RunHeadless(std::istream& in, std::ostream& out, const std::filesystem::path& dataDir,
                std::int32_t startHundredths);
// The same on standard input and output, as the command line runs it. SIGTERM and SIGHUP end the
// program like the end of the input (a closed window): at its next poll point, with its exit
// line, never in the middle of a write.
int RunHeadlessOnStandardStreams(const std::filesystem::path& dataDir,
                                 std::int32_t startHundredths);

}  // namespace picswap
