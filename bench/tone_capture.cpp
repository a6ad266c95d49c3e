// SPDX-License-Identifier: MIT
// Measures the tones of a puzzle's start in a capture of the window host's audio output (SDL's
// disk audio driver: raw 32-bit float samples, one channel): the puzzle palette's three tones and
// the scramble's 80, each tone's length against its timer periods, and the gaps in the run.
//
//   bench_tone_capture FILE [RATE]
//
// Tone boundaries are found from the wave itself: its phase runs on without a jump where the pitch
// changes, so the boundary inside the half cycle where the spacing of the zero crossings changes
// is where the two frequencies together make up that half cycle.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/tone_timer.h"

namespace {

struct Expected {
  double hz;
  double seconds;
};

// The tones as the program's sound rules make them: divisor 1193180 / frequency, ticks of 1/22 s
// rounded half to even, and half as many periods again.
Expected Tone(int frequency, double duration) {
  const long ticks = std::lround(std::nearbyint(duration * 22));
  const long periods = ticks + ticks / 2;
  const int divisor = 1193180 / frequency;
  return {static_cast<double>(picswap::kPitClockHz) / divisor,
          static_cast<double>(periods * picswap::kPitTicksPerPeriod) / picswap::kPitClockHz};
}

std::vector<Expected> PuzzleStartTones() {
  std::vector<Expected> tones = {Tone(100, 4), Tone(200, 4), Tone(500, 4)};
  for (int exchange = 0; exchange < 40; ++exchange) {
    tones.push_back(Tone(40, 0.5));
    tones.push_back(Tone(80, 1));
  }
  return tones;
}

struct Run {
  std::size_t first;  // first sample with sound
  std::size_t end;    // the sample where the fade-out begins
};

// Stretches of sound separated by at least 5 ms of silence; a run ends where its level begins to
// fall.
std::vector<Run> FindRuns(const std::vector<float>& x, int rate) {
  std::vector<Run> runs;
  const std::size_t quiet = static_cast<std::size_t>(rate) / 200;
  std::size_t i = 0;
  while (i < x.size()) {
    while (i < x.size() && x[i] == 0.0f) ++i;
    if (i >= x.size()) break;
    const std::size_t first = i;
    std::size_t lastLoud = i;
    float level = 0.0f;
    std::size_t silent = 0;
    for (; i < x.size() && silent < quiet; ++i) {
      silent = x[i] == 0.0f ? silent + 1 : 0;
      const float a = std::fabs(x[i]);
      if (a > level * 0.999f) {
        level = std::max(level, a);
        lastLoud = i;
      }
    }
    runs.push_back({first, lastLoud + 1});
  }
  return runs;
}

// Zero crossings within the run, in seconds, interpolated between the samples around them.
std::vector<double> Crossings(const std::vector<float>& x, const Run& run, int rate) {
  std::vector<double> at;
  for (std::size_t i = run.first + 1; i < run.end; ++i) {
    if ((x[i - 1] > 0.0f) != (x[i] > 0.0f) && x[i - 1] != x[i]) {
      const double fraction = x[i - 1] / (x[i - 1] - x[i]);
      at.push_back((static_cast<double>(i - 1) + fraction) / rate);
    }
  }
  return at;
}

struct Measured {
  std::vector<double> lengths;  // seconds, of the tones found, in order
  std::size_t parsed = 0;       // expected tones accounted for
};

// Follows the expected tones from index `from` through one run.
Measured Parse(const std::vector<float>& x, const Run& run, int rate,
               const std::vector<Expected>& tones, std::size_t from) {
  constexpr double kTolerance = 20e-6;
  Measured m;
  // A tone out of silence starts on its rising edge, at phase 0, where the band-limited edge is
  // still 0: its first sound is the sample after.
  std::vector<double> edges = {static_cast<double>(run.first - 1) / rate};
  for (const double c : Crossings(x, run, rate)) edges.push_back(c);
  std::size_t tone = from;
  double toneStart = edges.front();
  for (std::size_t k = 0; k + 1 < edges.size() && tone < tones.size(); ++k) {
    const double length = edges[k + 1] - edges[k];
    if (std::fabs(length - 0.5 / tones[tone].hz) <= kTolerance || tone + 1 >= tones.size()) {
      continue;
    }
    const double fa = tones[tone].hz;
    const double fb = tones[tone + 1].hz;
    const double boundary = (0.5 - fb * edges[k + 1] + fa * edges[k]) / (fa - fb);
    if (boundary < edges[k] - kTolerance || boundary > edges[k + 1] + kTolerance) {
      break;  // not the tone expected next
    }
    m.lengths.push_back(boundary - toneStart);
    toneStart = boundary;
    ++tone;
  }
  m.lengths.push_back(static_cast<double>(run.end) / rate - toneStart);
  m.parsed = tone + 1 - from;
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bench_tone_capture FILE [RATE]\n";
    return 2;
  }
  const int rate = argc > 2 ? std::stoi(argv[2]) : 48000;
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<float> x;
  for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) x.push_back(sample);
  const std::vector<Expected> tones = PuzzleStartTones();
  const std::vector<Run> runs = FindRuns(x, rate);
  // The puzzle's start: the run that begins with the palette's first tone and goes furthest.
  std::optional<std::size_t> best;
  Measured bestMeasured;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const Measured m = Parse(x, runs[r], rate, tones, 0);
    if (!best || m.parsed > bestMeasured.parsed) {
      best = r;
      bestMeasured = m;
    }
  }
  if (!best) {
    std::cout << "tones=0 runs=" << runs.size() << "\n";
    return 1;
  }
  // The runs after it carry on with the tones still missing: each such seam is a gap.
  std::vector<double> lengths = bestMeasured.lengths;
  std::size_t done = bestMeasured.parsed;
  int gaps = 0;
  double gapSeconds = 0.0;
  for (std::size_t r = *best + 1; r < runs.size() && done < tones.size(); ++r) {
    const Measured m = Parse(x, runs[r], rate, tones, done);
    ++gaps;
    gapSeconds += static_cast<double>(runs[r].first - runs[r - 1].end) / rate;
    lengths.insert(lengths.end(), m.lengths.begin(), m.lengths.end());
    done += m.parsed;
  }
  double worst = 0.0;
  std::size_t worstAt = 0;
  for (std::size_t i = 0; i < lengths.size() && i < tones.size(); ++i) {
    const double error = std::fabs(lengths[i] - tones[i].seconds);
    if (error > worst) {
      worst = error;
      worstAt = i;
    }
  }
  std::printf("tones=%zu of=%zu worst_error_ms=%.3f worst_tone=%zu gaps=%d gap_ms=%.1f\n",
              std::min(lengths.size(), tones.size()), tones.size(), worst * 1e3, worstAt + 1, gaps,
              gapSeconds * 1e3);
  return 0;
}
