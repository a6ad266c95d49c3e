// SPDX-License-Identifier: MIT
// The controls below the screen (picswapPage.controls): starting the game and "Play again", the
// link to share the board and the board's code beside it, square pixels, and where the focus goes
// after a control is used.
'use strict';

(function () {
  const { clock } = window.picswapPage;
  const { canvas, playAgain, squarePixels, share, boardCode, controls } = window.picswapPage.elements;

  // ---- Starting the game, and again once it has finished ----
  let running = false;
  function run() {
    if (running) return;
    running = true;
    playAgain.hidden = true;
    // The screen takes the keys from the start; its ring shows once the keyboard moves the focus.
    canvas.focus({ focusVisible: false });
    Module.ccall('picswap_web_run', 'number', [], [], { async: true });
  }
  function programFinished() {
    running = false;
    playAgain.hidden = false;
  }
  playAgain.addEventListener('click', run);

  // ---- The board as a link: this page with the clock reading that seeded its scramble ----
  // The reading is shown too, as the board's code: the desktop game's --clock takes it.
  // The game reads the clock elsewhere too (the end screen counts with it): the link is offered
  // only once a board waits for the player, with the last reading before it, which seeded it.
  let lastClockRead = null;
  function clockRead(hundredths) {
    lastClockRead = hundredths;
  }
  function offerShareLink() {
    if (lastClockRead === null) return;
    const code = clock.clockText(lastClockRead);
    const url = new URL(location.href);
    url.searchParams.set('clock', code);
    share.href = url.href;
    share.hidden = false;
    boardCode.querySelector('code').textContent = code;
    boardCode.hidden = false;
    lastClockRead = null;
  }
  function inputAwaited(awaited) {
    if (awaited === 'board') offerShareLink();
  }

  squarePixels.addEventListener('change', () => {
    document.body.classList.toggle('square', squarePixels.checked);
  });

  // ---- The focus after a control is used ----
  // Clicked or tapped, a control hands the focus back to the screen, so that the game's keys reach
  // it again; used from the keyboard, it keeps the focus, so that Tab goes on from there. A control
  // that moved the focus itself (to the name's text field) leaves it there.
  let byPointer = false;
  controls.addEventListener('pointerdown', () => { byPointer = true; });
  controls.addEventListener('keydown', () => { byPointer = false; });
  controls.addEventListener('click', (e) => {
    const control = e.target.closest('button, label, a');
    if (!byPointer || !control) return;
    setTimeout(() => {  // after the browser's own handling, which may focus a label's checkbox
      const focused = document.activeElement;
      if (focused === document.body || control.contains(focused)) {
        canvas.focus({ preventScroll: true, focusVisible: false });
      }
    });
  });

  window.picswapPage.controls = { run, programFinished, clockRead, inputAwaited };
}());
