// SPDX-License-Identifier: MIT
// The clock parameter (picswapPage.clock): ?clock=HH:MM:SS.cc in the address pins the first clock
// read of the first program after the page loads, and a clock reading written back in that form.
'use strict';

(function () {
  // The parameter in hundredths of a second since midnight, or -1 when it is missing or malformed.
  function clockParameter() {
    const text = new URLSearchParams(location.search).get('clock');
    const match = text && /^(\d\d):(\d\d):(\d\d)\.(\d\d)$/.exec(text);
    if (!match) return -1;
    const [h, m, s, c] = match.slice(1).map(Number);
    if (h > 23 || m > 59 || s > 59) return -1;
    return ((h * 60 + m) * 60 + s) * 100 + c;
  }
  let pinnedClock = clockParameter();

  // The pinned reading, once: only the first program after loading the page gets it, later ones -1.
  function takePinned() {
    const pinned = pinnedClock;
    pinnedClock = -1;
    return pinned;
  }

  function clockText(hundredths) {
    const two = (n) => String(n).padStart(2, '0');
    const seconds = Math.floor(hundredths / 100);
    return `${two(Math.floor(seconds / 3600))}:${two(Math.floor(seconds / 60) % 60)}:` +
           `${two(seconds % 60)}.${two(hundredths % 100)}`;
  }

  window.picswapPage.clock = { takePinned, clockText };
}());
