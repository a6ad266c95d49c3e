// SPDX-License-Identifier: MIT
// The controls below the screen (picswapPage.controls): starting the game and "Play again", the
// link to share the board, the score file as a download, and square pixels.
'use strict';

(function () {
  const { DATA_DIR, clock } = window.picswapPage;
  const { canvas, notice, playAgain, squarePixels, share, downloadScores } =
    window.picswapPage.elements;

  // ---- Starting the game, and again once it has finished ----
  let running = false;
  function run() {
    if (running) return;
    running = true;
    playAgain.hidden = true;
    canvas.focus();
    Module.ccall('picswap_web_run', 'number', [], [], { async: true });
  }
  function programFinished() {
    running = false;
    playAgain.hidden = false;
  }
  playAgain.addEventListener('click', run);

  // ---- The board as a link: this page with the clock reading that seeded its scramble ----
  function offerShareLink(hundredths) {
    const url = new URL(location.href);
    url.searchParams.set('clock', clock.clockText(hundredths));
    share.href = url.href;
    share.hidden = false;
  }

  // ---- The score file as a download, byte for byte as stored ----
  function scoreFileName() {
    return Module.FS.readdir(DATA_DIR).find((name) => /^score\.dat$/i.test(name));
  }
  downloadScores.addEventListener('click', () => {
    const name = scoreFileName();
    if (!name) {
      notice.textContent = 'No scores yet: solve a puzzle first.';
      return;
    }
    const blob = new Blob([Module.FS.readFile(DATA_DIR + '/' + name)],
                          { type: 'application/octet-stream' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'SCORE.DAT';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    canvas.focus();
  });

  squarePixels.addEventListener('change', () => {
    document.body.classList.toggle('square', squarePixels.checked);
    canvas.focus();
  });

  window.picswapPage.controls = { run, programFinished, offerShareLink };
}());
