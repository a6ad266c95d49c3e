// SPDX-License-Identifier: MIT
// Notes the moment a program is launched, on the clock the window host's trace uses, then becomes
// that program (same process id), so that its start-up is measured from the very beginning.
//
//   bench_launch_stamp STAMP_FILE PROGRAM [ARGUMENTS...]
//
// STAMP_FILE gets one line "<nanoseconds on CLOCK_MONOTONIC> launch".
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_launch_stamp STAMP_FILE PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::FILE* stamp = std::fopen(argv[1], "w");
  if (stamp == nullptr) {
    std::fprintf(stderr, "bench_launch_stamp: %s: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  std::fprintf(stamp, "%lld launch\n",
               static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
  std::fclose(stamp);
  execvp(argv[2], argv + 2);
  std::fprintf(stderr, "bench_launch_stamp: %s: %s\n", argv[2], std::strerror(errno));
  return 127;
}
