// SPDX-License-Identifier: MIT
// Choosing a small palette for a picture: median cut, then a few rounds of k-means refinement.
#include "median_cut.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace picswap::convert {

namespace {

// Each round reassigns every distinct colour to its nearest entry and moves each entry to the mean
// of its members; the number of rounds is fixed, with no test for convergence.
constexpr int kRefinementRounds = 6;

struct ColourCount {
  Rgb8 colour;
  int count = 0;
};

int Channel(const Rgb8& c, int channel) {
  return channel == 0 ? c.red : channel == 1 ? c.green : c.blue;
}

// Counts each colour under a 24-bit key; std::map keeps its keys ascending, so the list comes out
// sorted by red, then green, then blue, the same on every run.
std::vector<ColourCount> DistinctColours(std::span<const Rgb8> pixels) {
  std::map<std::uint32_t, int> counts;
  for (const Rgb8& p : pixels) {
    ++counts[(p.red << 16) | (p.green << 8) | p.blue];
  }
  std::vector<ColourCount> colours;
  colours.reserve(counts.size());
  for (const auto& [key, count] : counts) {
    colours.push_back({Rgb8{static_cast<std::uint8_t>(key >> 16),
                            static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key)},
                       count});
  }
  return colours;
}

// A box of the colour cube: a run of the distinct colours.
struct Box {
  std::size_t first = 0;
  std::size_t last = 0;  // one past
  double error = 0;      // the pixels' summed squared spread, weighted like ColourDistance
  int widestChannel = 0;
};

// These multiply each channel's spread in Measure, so when choosing where to split, a spread in
// green counts twice as much as the same spread in blue.
constexpr std::array<double, 3> kChannelWeights = {3, 4, 2};

// Each channel's spread is the count-weighted sum of squared distances from the mean, found as the
// sum of v²n minus (sum of vn)² over N. For red values 0 and 10, one pixel each, that is 100 − 50
// = 50, and red's weight of 3 makes it 150. The error adds the three channels, and the widest
// channel is the first one with the largest weighted spread.
void Measure(Box& box, const std::vector<ColourCount>& colours) {
  std::array<double, 3> sum{}, squares{};
  double total = 0;
  for (std::size_t i = box.first; i < box.last; ++i) {
    for (int ch = 0; ch < 3; ++ch) {
      const double v = Channel(colours[i].colour, ch);
      sum[ch] += v * colours[i].count;
      squares[ch] += v * v * colours[i].count;
    }
    total += colours[i].count;
  }
  box.error = 0;
  double widest = -1;
  for (int ch = 0; ch < 3; ++ch) {
    const double spread = kChannelWeights[ch] * (squares[ch] - sum[ch] * sum[ch] / total);
    box.error += spread;
    if (spread > widest) {
      widest = spread;
      box.widestChannel = ch;
    }
  }
}

// Splits box at the pixel median of its widest channel; returns the upper half.
Box Split(Box& box, std::vector<ColourCount>& colours) {
  const int ch = box.widestChannel;
  // Ties broken by the whole colour: a total order sorts alike in every standard library, so the
  // browser page (libc++) and the command-line tool (libstdc++) choose the same palette.
  std::sort(colours.begin() + box.first, colours.begin() + box.last,
            [ch](const ColourCount& a, const ColourCount& b) {
              return std::tuple(Channel(a.colour, ch), a.colour.red, a.colour.green,
                                a.colour.blue) <
                     std::tuple(Channel(b.colour, ch), b.colour.red, b.colour.green, b.colour.blue);
            });
  // The sort reordered only this box's run of colours, so every other box's first and last still
  // cover the same colours.
  long total = 0;
  for (std::size_t i = box.first; i < box.last; ++i) total += colours[i].count;
  long seen = 0;
  // The cut always leaves at least one colour on each side: it starts one past first, and the loop
  // stops before last. For counts 5, 1, 1 the first colour alone reaches half of 7, so the cut
  // falls at index 1; for counts 1, 1, 5 it falls at 2.
  std::size_t cut = box.first + 1;
  for (std::size_t i = box.first; i + 1 < box.last; ++i) {
    seen += colours[i].count;
    cut = i + 1;
    if (seen * 2 >= total) break;
  }
  Box upper{cut, box.last};
  box.last = cut;
  Measure(box, colours);
  Measure(upper, colours);
  return upper;
}

std::vector<Rgb8> Refine(std::vector<Rgb8> palette, const std::vector<ColourCount>& colours) {
  for (int round = 0; round < kRefinementRounds; ++round) {
    std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
    for (const ColourCount& c : colours) {
      std::size_t best = 0;
      // On equal distances the earlier entry stays, since only a strictly smaller distance
      // replaces it.
      int bestDistance = ColourDistance(c.colour, palette[0]);
      for (std::size_t k = 1; k < palette.size(); ++k) {
        const int d = ColourDistance(c.colour, palette[k]);
        if (d < bestDistance) {
          bestDistance = d;
          best = k;
        }
      }
      sums[best][0] += c.colour.red * static_cast<double>(c.count);
      sums[best][1] += c.colour.green * static_cast<double>(c.count);
      sums[best][2] += c.colour.blue * static_cast<double>(c.count);
      sums[best][3] += c.count;
    }
    // An entry that drew no colours this round keeps its colour. Means are rounded half up by
    // adding 0.5 before truncating.
    for (std::size_t k = 0; k < palette.size(); ++k) {
      if (sums[k][3] > 0) {
        const auto mean = [&](int ch) {
          return static_cast<std::uint8_t>(sums[k][ch] / sums[k][3] + 0.5);
        };
        palette[k] = Rgb8{mean(0), mean(1), mean(2)};
      }
    }
  }
  return palette;
}

}  // namespace

std::vector<Rgb8> ChoosePalette(std::span<const Rgb8> pixels, int maxColours) {
  std::vector<ColourCount> colours = DistinctColours(pixels);
  if (colours.empty() || maxColours <= 0) {
    return {};
  }
  // With few enough distinct colours, each one becomes an entry as it is, in key order, and no
  // refinement runs.
  if (colours.size() <= static_cast<std::size_t>(maxColours)) {
    std::vector<Rgb8> exact;
    for (const ColourCount& c : colours) exact.push_back(c.colour);
    return exact;
  }
  std::vector<Box> boxes{Box{0, colours.size()}};
  Measure(boxes[0], colours);
  while (boxes.size() < static_cast<std::size_t>(maxColours)) {
    // The box whose pixels are spread most gains most from a split.
    auto worst = std::max_element(boxes.begin(), boxes.end(),
                                  [](const Box& a, const Box& b) { return a.error < b.error; });
    // A run of one distinct colour cannot be split, so the loop then stops with fewer boxes.
    if (worst->last - worst->first < 2) break;
    Box upper = Split(*worst, colours);
    boxes.push_back(upper);
  }
  std::vector<Rgb8> palette;
  for (const Box& box : boxes) {
    std::array<double, 4> sum{};
    for (std::size_t i = box.first; i < box.last; ++i) {
      sum[0] += colours[i].colour.red * static_cast<double>(colours[i].count);
      sum[1] += colours[i].colour.green * static_cast<double>(colours[i].count);
      sum[2] += colours[i].colour.blue * static_cast<double>(colours[i].count);
      sum[3] += colours[i].count;
    }
    // Each box starts as the count-weighted mean of its colours, rounded. Every box holds at least
    // one colour, so sum[3] is positive.
    palette.push_back(Rgb8{static_cast<std::uint8_t>(sum[0] / sum[3] + 0.5),
                           static_cast<std::uint8_t>(sum[1] / sum[3] + 0.5),
                           static_cast<std::uint8_t>(sum[2] / sum[3] + 0.5)});
  }
  return Refine(std::move(palette), colours);
}

}  // namespace picswap::convert
