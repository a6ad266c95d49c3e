// SPDX-License-Identifier: MIT
// The game's screen (picswapPage.screen): each frame the game presents, drawn on the canvas.
'use strict';

(function () {
  const { canvas } = window.picswapPage.elements;
  const activity = window.picswapPage.activity;
  const context2d = canvas.getContext('2d', { alpha: false });
  const frame = context2d.createImageData(320, 200);
  const frameWords = new Uint32Array(frame.data.buffer);

  // 0xAARRGGBB words into the canvas's bytes R, G, B, A, which a little-endian word holds as ABGR.
  function canvasWords(argb, words) {
    for (let i = 0; i < argb.length; ++i) {
      const v = argb[i];
      words[i] = 0xff000000 | ((v & 0xff) << 16) | (v & 0xff00) | ((v >>> 16) & 0xff);
    }
  }

  // The 80-column start-up text screen, squeezed into the 320 pixels.
  function drawWide(argb, width, height) {
    const wide = new ImageData(width, height);
    canvasWords(argb, new Uint32Array(wide.data.buffer));
    const scratch = document.createElement('canvas');
    scratch.width = width;
    scratch.height = height;
    scratch.getContext('2d').putImageData(wide, 0, 0);
    context2d.drawImage(scratch, 0, 0, 320, 200);
  }

  function present(argb, width, height) {
    if (width === 320 && height === 200) {
      canvasWords(argb, frameWords);
      context2d.putImageData(frame, 0, 0);
    } else {
      drawWide(argb, width, height);
    }
    activity.framesPresented += 1;
    activity.lastPresentMs = performance.now();
    activity.idleSince = null;
    if (activity.firstFrameMs === null) activity.firstFrameMs = performance.now();
  }

  window.picswapPage.screen = { present };
}());
