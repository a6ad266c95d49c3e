// SPDX-License-Identifier: MIT
// The score file's text as the game reads it (picswapPage.scoreText): its lines, and whether a file
// is one the page takes in place of its own score file.
'use strict';

(function () {
  const CR = 0x0d;
  const LF = 0x0a;
  const END_OF_TEXT = 0x1a;

  // The lines the listing shows, as the game reads them: a line ends at a CR, a LF right after it
  // is consumed, and the first 1Ah or the file's end ends the text. Each line is its bytes (NULs
  // kept, for the check below) and whether its CR had the LF after it.
  function lines(bytes) {
    const found = [];
    let start = 0;
    let at = 0;
    for (; at < bytes.length && bytes[at] !== END_OF_TEXT; ++at) {
      if (bytes[at] !== CR) continue;
      const withLf = bytes[at + 1] === LF;
      found.push({ bytes: bytes.subarray(start, at), ended: withLf ? 'CR LF' : 'CR' });
      if (withLf) ++at;
      start = at + 1;
    }
    if (at > start) found.push({ bytes: bytes.subarray(start, at), ended: 'none' });
    return found;
  }

  // A line as the game writes it ends in its move count: the last word, parted by blanks, is a
  // number with an optional minus. Blank lines are a player's edit the listing shows as they are.
  const SCORE_LINE = /(?:^|[ \t])-?\d+[ \t]*$/;
  const asText = new TextDecoder('latin1');  // one character a byte; digits and blanks as ASCII
  function isScoreLine(line) {
    if (line.ended === 'CR') return false;
    if (line.bytes.length === 0) return true;
    if (line.bytes.includes(LF) || line.bytes.includes(0)) return false;
    return SCORE_LINE.test(asText.decode(line.bytes));
  }

  // Whether the page takes these bytes as its score file: text in CR LF lines (the last may lack
  // its CR LF) each of which is blank or ends in a move count, up to the first 1Ah; whatever follows
  // a 1Ah is kept unread, as the game keeps it. A picture or other binary file has bytes a score
  // line never holds (a NUL, a lone CR or LF) or lines without a count ("\x89PNG"), so it is
  // refused, and the page's own scores never give way to a file the listing would show as junk.
  function isScoreFile(bytes) {
    return lines(bytes).every(isScoreLine);
  }

  function lineCount(bytes) {
    return lines(bytes).length;
  }

  window.picswapPage.scoreText = { isScoreFile, lineCount };
}());
