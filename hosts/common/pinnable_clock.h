// SPDX-License-Identifier: MIT
// The time of day every host gives the program: an underlying clock (the local time, or the
// headless host's virtual time) moved by an offset, which a pin sets so that the next read gives
// the pinned time of day; the clock runs on from there. The command line's --clock in the window,
// the page's ?clock= and the protocol's clock command are pins.
#pragma once

#include <cstdint>
#include <optional>

namespace picswap {

class PinnableClock {
 public:
  // offset: hundredths added to the underlying clock until a pin moves it.
  explicit PinnableClock(std::int32_t offset = 0);

  // The next Read gives this time of day (hundredths since midnight).
  void Pin(std::int32_t timeOfDay) { pinned_ = timeOfDay; }
  // From now on the clock gives timeOfDay where the underlying clock reads underlying.
  void RunFrom(std::int32_t timeOfDay, std::int32_t underlying) {
    offset_ = timeOfDay - underlying;
  }
  // The program reads the time of day; the underlying clock reads underlying (hundredths since
  // midnight). A pin waiting takes effect here.
  [[nodiscard]] std::int32_t Read(std::int32_t underlying);
  // What a read would give, without taking a pin.
  [[nodiscard]] std::int32_t At(std::int32_t underlying) const;

 private:
  std::int32_t offset_;
  std::optional<std::int32_t> pinned_;
};

}  // namespace picswap
