// SPDX-License-Identifier: MIT
// The rows that changed since the last presented frame: the rows drawn, where the pointer was and
// is, everything at a changed colour or size; and the scaled picture that draws only those.
#include "hosts/common/frame_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "hosts/common/scaled_picture.h"

namespace picswap {
namespace {

// The baseline frame is 320 by 200 with every pixel at index 7. Palette entry i is opaque with i
// in its low byte, so all 256 colours differ.
ShownFrame Frame() {
  ShownFrame frame;
  frame.width = 320;
  frame.height = 200;
  frame.indices.assign(320 * 200, 7);
  for (int i = 0; i < 256; ++i) frame.colours[i] = 0xFF000000u | i;
  return frame;
}

// Point holds 16-bit coordinates, so the ints are narrowed.
Point At(int x, int y) { return Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}; }

TEST(FrameChanges, OnlyTheRowsThatMayLookDifferent) {
  struct Case {
    const char* what;
    std::function<void(ShownFrame&)> change;
    std::vector<RowSpan> expected;
  };
  // Spans are half-open [first, end). One pixel on row 5 gives {5, 6}, and rows 40 to 60 give {40,
  // 61}. Changing colour 250 marks every row even though no pixel uses it. A pointer at row 190
  // covers 16 rows but is cut off at the frame's height 200.
  const Case cases[] = {
      {"nothing", [](ShownFrame&) {}, {}},
      {"one pixel", [](ShownFrame& f) { f.indices[5 * 320 + 319] = 1; }, {{5, 6}}},
      {"a square of 21 rows",
       [](ShownFrame& f) {
         for (int y = 40; y <= 60; ++y) f.indices[y * 320 + 40] = 0;
       },
       {{40, 61}}},
      {"two squares",
       [](ShownFrame& f) {
         f.indices[20 * 320] = 0;
         f.indices[160 * 320] = 0;
       },
       {{20, 21}, {160, 161}}},
      {"a colour", [](ShownFrame& f) { f.colours[250] = 0xFF313B38u; }, {{0, 200}}},
      {"the pointer shown", [](ShownFrame& f) { f.pointer = At(100, 190); }, {{190, 200}}},
      {"the size (the text screen of 80 columns)",
       [](ShownFrame& f) {
         f.width = 640;
         f.indices.assign(640 * 200, 7);
       },
       {{0, 200}}},
  };
  // Each case starts from a fresh FrameChanges, which reports every row before anything has been
  // presented.
  for (const Case& c : cases) {
    FrameChanges changes;
    ShownFrame frame = Frame();
    EXPECT_EQ(changes.ChangedRows(frame), (std::vector<RowSpan>{{0, 200}})) << "at first";
    changes.Presented(frame);
    c.change(frame);
    EXPECT_EQ(changes.ChangedRows(frame), c.expected) << c.what;
  }
}

TEST(FrameChanges, APointerThatMovesOrGoesChangesTheRowsItLeftAndEntered) {
  FrameChanges changes;
  ShownFrame frame = Frame();
  frame.pointer = At(10, 10);
  changes.Presented(frame);
  frame.pointer = At(300, 50);
  // A pointer covers 16 rows, so its old rows 10–25 and its new rows 50–65 both change.
  EXPECT_EQ(changes.ChangedRows(frame), (std::vector<RowSpan>{{10, 26}, {50, 66}}));
  frame.pointer = At(12, 20);  // overlapping rows join
  // The comparison is still against the frame presented with the pointer at row 10, since nothing
  // was presented since. Rows 10–25 and 20–35 overlap and become one span.
  EXPECT_EQ(changes.ChangedRows(frame), (std::vector<RowSpan>{{10, 36}}));
  frame.pointer.reset();
  EXPECT_EQ(changes.ChangedRows(frame), (std::vector<RowSpan>{{10, 26}}));
  frame.pointer = At(10, 10);
  frame.indices[3] = 0;  // a pixel under a pointer that stays
  // The pointer is back where it was presented, so only row 0, holding the changed pixel 3,
  // remains.
  EXPECT_EQ(changes.ChangedRows(frame), (std::vector<RowSpan>{{0, 1}}));
}

TEST(FrameChanges, AfterForgetEverythingIsNew) {
  FrameChanges changes;
  const ShownFrame frame = Frame();
  changes.Presented(frame);
  EXPECT_TRUE(changes.ChangedRows(frame).empty());
  changes.Forget();
  EXPECT_EQ(changes.ChangedRows(frame), (std::vector<RowSpan>{{0, 200}}));
}

TEST(ScaledPicture, DrawsTheWholePictureAtANewSizeThenOnlyWhatChanged) {
  ScaledPicture picture;
  ShownFrame frame = Frame();
  // Source rows map to output rows with the seams around them. At 960 by 720, source row 2 becomes
  // output rows 7 to 10.
  EXPECT_EQ(picture.RowsToDraw(frame, 960, 720), (std::vector<RowSpan>{{0, 720}}));
  picture.Presented(frame);
  EXPECT_TRUE(picture.RowsToDraw(frame, 960, 720).empty());
  frame.indices[2 * 320 + 9] = 3;
  EXPECT_EQ(picture.RowsToDraw(frame, 960, 720), (std::vector<RowSpan>{{7, 11}}));
  // A new size (the window resized, full screen): every row again.
  EXPECT_EQ(picture.RowsToDraw(frame, 1440, 1080), (std::vector<RowSpan>{{0, 1080}}));
  picture.Presented(frame);
  EXPECT_TRUE(picture.RowsToDraw(frame, 1440, 1080).empty());
  picture.Forget();
  EXPECT_EQ(picture.RowsToDraw(frame, 1440, 1080), (std::vector<RowSpan>{{0, 1080}}));
  // A zero width leaves nothing to draw.
  EXPECT_TRUE(picture.RowsToDraw(frame, 0, 1080).empty());  // a minimised window
}

TEST(ScaledPicture, WhatItDrawsIsTheFrameScaledWithThePointerOnTop) {
  ScaledPicture picture;
  ShownFrame frame = Frame();
  frame.pointer = At(100, 100);
  std::vector<std::uint32_t> target(960 * 720);
  for (const RowSpan span : picture.RowsToDraw(frame, 960, 720)) {
    picture.Draw(frame, span, target.data() + span.first * 960, 960);
  }
  EXPECT_EQ(target, ScaleFrame(ImageRows(ImageOf(frame)), 960, 720).pixels);
  // The pointer at (100, 100) scales by 3 across (960/320) and by 3.6 down (720/200), which puts
  // its tip at (300, 360).
  EXPECT_EQ(target[360 * 960 + 300], 0xFF000000u);  // the arrow's tip, black
}

}  // namespace
}  // namespace picswap
