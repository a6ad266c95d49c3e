// SPDX-License-Identifier: MIT
// What the page's scripts share, in one namespace, picswapPage: the page's elements, where the
// game's files live, and the figures the game's activity leaves for tests and measurements. Each
// script after this one adds its own part to it; module.js, last, hands them to the game as Module.
'use strict';

window.picswapPage = {
  DATA_DIR: '/picswap',  // the game's data directory, kept in IndexedDB
  SHIPPED_DIR: '/shipped',  // the pictures built into picswap.js

  elements: {
    canvas: document.getElementById('screen'),
    notice: document.getElementById('notice'),
    playAgain: document.getElementById('play-again'),
    squarePixels: document.getElementById('square-pixels'),
    share: document.getElementById('share'),
    boardCode: document.getElementById('board-code'),
    downloadScores: document.getElementById('download-scores'),
    loadScores: document.getElementById('load-scores'),
    scoresInput: document.getElementById('scores-file'),
    photoInput: document.getElementById('photo'),
    photoButton: document.getElementById('photo-button'),
    shippedPicture: document.getElementById('shipped-picture'),
    controls: document.getElementById('controls'),
    keyButtons: document.querySelectorAll('#keys button'),
    typeIn: document.getElementById('type-in'),
  },

  // Becomes Module.page once module.js adds the game's calls to it, so these stay readable there.
  activity: {
    firstFrameMs: null,
    framesPresented: 0,
    lastInputMs: null,  // when the last input was queued, and the last frame was presented
    lastPresentMs: null,
    // Since when the game has only waited for input (its idle waits are 20 ms and longer), or
    // null while it works: what tests and measurements wait for.
    idleSince: null,
    storesPending: 0,  // stores of files begun and not yet done
  },
};
