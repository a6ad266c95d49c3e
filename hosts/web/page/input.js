// SPDX-License-Identifier: MIT
// The player's input (picswapPage.input): keys, the mouse and touch on the canvas, queued for the
// game to take at its poll points, and the game's waits for that input.
'use strict';

(function () {
  const TAP_SLOP_PX = 10;  // a touch that moves less than this is a tap, not a drag
  // Keys the browser must not act on while the game has the focus; with Ctrl or Meta held (and for
  // reload, full screen and the developer tools) the browser keeps its shortcuts.
  const BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);

  const { canvas } = window.picswapPage.elements;
  const activity = window.picswapPage.activity;
  const audio = window.picswapPage.audio;

  // ---- The queue the game takes from ----
  const events = [];
  let wake = null;
  function wakeGame() {
    if (wake) {
      const resolve = wake;
      wake = null;
      resolve();
    }
  }
  function queue(event) {
    activity.idleSince = null;
    activity.lastInputMs = performance.now();
    events.push(Object.assign({ time: Math.floor(performance.now()) >>> 0, x: 0, y: 0,
                                buttons: 0, modifiers: 0, key: '' }, event));
    wakeGame();
  }
  function mouseUnits(clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    const clamp = (v, hi) => Math.min(hi, Math.max(0, Math.floor(v)));
    return { x: clamp((clientX - r.left) / r.width * 640, 639),
             y: clamp((clientY - r.top) / r.height * 200, 199) };
  }

  // ---- Keys and the mouse ----
  canvas.addEventListener('keydown', (e) => {
    audio.start();
    if (e.isComposing || e.key === 'Unidentified') return;
    const modifiers = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    queue({ type: 1, key: e.key.slice(0, 24), modifiers });
    const browserShortcut = e.metaKey || (e.ctrlKey && e.key !== 'c' && e.key !== 'Pause');
    if (!browserShortcut && !BROWSER_KEYS.has(e.key)) e.preventDefault();
  });
  canvas.addEventListener('mousemove', (e) => {
    queue(Object.assign({ type: 2 }, mouseUnits(e.clientX, e.clientY)));
  });
  function buttonsChanged(e) {
    queue(Object.assign({ type: 3, buttons: e.buttons & 7 }, mouseUnits(e.clientX, e.clientY)));
  }
  canvas.addEventListener('mousedown', (e) => {
    audio.start();
    canvas.focus();
    queue(Object.assign({ type: 2 }, mouseUnits(e.clientX, e.clientY)));
    buttonsChanged(e);
    e.preventDefault();
  });
  window.addEventListener('mouseup', buttonsChanged);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // ---- Touch: a tap is a click where the finger was; a drag moves the pointer, so a picked
  // square's preview follows the finger ----
  let touch = null;
  canvas.addEventListener('touchstart', (e) => {
    audio.start();
    canvas.focus();
    const t = e.changedTouches[0];
    touch = { id: t.identifier, x: t.clientX, y: t.clientY, dragging: false };
    queue(Object.assign({ type: 2 }, mouseUnits(t.clientX, t.clientY)));
    e.preventDefault();
  }, { passive: false });
  canvas.addEventListener('touchmove', (e) => {
    for (const t of e.changedTouches) {
      if (!touch || t.identifier !== touch.id) continue;
      const moved = Math.hypot(t.clientX - touch.x, t.clientY - touch.y);
      if (moved >= TAP_SLOP_PX) touch.dragging = true;
      if (touch.dragging) queue(Object.assign({ type: 2 }, mouseUnits(t.clientX, t.clientY)));
    }
    e.preventDefault();
  }, { passive: false });
  canvas.addEventListener('touchend', (e) => {
    for (const t of e.changedTouches) {
      if (!touch || t.identifier !== touch.id) continue;
      if (!touch.dragging) {
        const at = mouseUnits(t.clientX, t.clientY);
        queue(Object.assign({ type: 3, buttons: 1 }, at));
        queue(Object.assign({ type: 3, buttons: 0 }, at));
      }
      touch = null;
    }
    e.preventDefault();
  }, { passive: false });
  canvas.addEventListener('touchcancel', () => { touch = null; });
  document.addEventListener('visibilitychange', wakeGame);

  // ---- The game's side: taking events and waiting for them ----
  function peekEvent(take) {
    return take ? events.shift() : events[0];
  }
  function waitForEvent(timeoutMs) {
    if (timeoutMs >= 20 || timeoutMs < 0) {
      if (activity.idleSince === null) activity.idleSince = performance.now();
    } else {
      activity.idleSince = null;
    }
    if (events.length > 0) return Promise.resolve();
    return new Promise((resolve) => {
      let timer = null;
      wake = () => {
        if (timer !== null) clearTimeout(timer);
        resolve();
      };
      if (timeoutMs >= 0) timer = setTimeout(wakeGame, timeoutMs);
    });
  }
  // Lets the browser deliver what it holds (input among it) before the game goes on working.
  function yieldToBrowser() {
    activity.idleSince = null;
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(0);
    });
  }

  window.picswapPage.input = { peekEvent, waitForEvent, yieldToBrowser };
}());
