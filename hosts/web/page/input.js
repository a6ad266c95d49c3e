// SPDX-License-Identifier: MIT
// The player's input on the screen (picswapPage.input): keys, the mouse and touch on the canvas,
// queued for the game. A tap is a click where the game reads the mouse; where it waits for a key
// only, a tap is a key, and at the name entry it opens the phone's keyboard.
'use strict';

(function () {
  const TAP_SLOP_PX = 10;  // a touch that moves less than this is a tap, not a drag
  // The key a tap gives where the game waits for a key: one that every such screen takes as "any
  // other key" (the menu starts a puzzle with it, a question takes it as no).
  const TAP_KEY = ' ';
  const KEY_ONLY = new Set(['any-key', 'menu-key', 'yes-no']);
  // Keys the browser keeps even while the game has the focus: reload, full screen and the
  // developer tools.
  const BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);

  const { canvas, typeIn } = window.picswapPage.elements;
  const { audio, events } = window.picswapPage;

  function mouseUnits(clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    const clamp = (v, hi) => Math.min(hi, Math.max(0, Math.floor(v)));
    return { x: clamp((clientX - r.left) / r.width * 640, 639),
             y: clamp((clientY - r.top) / r.height * 200, 199) };
  }

  // ---- Keys ----
  // Whether a key is the browser's rather than the game's: with Meta, or with Ctrl a character
  // (the browser's shortcuts: Ctrl+L, Ctrl+R, ...) but Ctrl+C, the game's interrupt key; and Tab,
  // which moves the focus between the page's controls, except at the name entry, where it types.
  function browsersKey(e, ctrl) {
    if (e.metaKey || BROWSER_KEYS.has(e.key)) return true;
    if (ctrl && [...e.key].length === 1 && e.key.toLowerCase() !== 'c') return true;
    return e.key === 'Tab' && events.awaiting() !== 'line';
  }
  function keyDown(e) {
    audio.start();
    if (e.isComposing || e.key === 'Unidentified') return;
    // AltGr types characters; browsers report it as Ctrl with Alt on some systems.
    const altGraph = e.getModifierState('AltGraph');
    const ctrl = e.ctrlKey && !altGraph;
    const alt = e.altKey && !altGraph;
    if (browsersKey(e, ctrl)) return;
    const modifiers = (e.shiftKey ? 1 : 0) | (ctrl ? 2 : 0) | (alt ? 4 : 0);
    events.queue({ type: 1, key: e.key.slice(0, 24), modifiers });
    e.preventDefault();
  }
  canvas.addEventListener('keydown', keyDown);

  // ---- The mouse ----
  canvas.addEventListener('mousemove', (e) => {
    events.queue(Object.assign({ type: 2 }, mouseUnits(e.clientX, e.clientY)));
  });
  function buttonsChanged(e) {
    events.queue(Object.assign({ type: 3, buttons: e.buttons & 7 },
                               mouseUnits(e.clientX, e.clientY)));
  }
  canvas.addEventListener('mousedown', (e) => {
    audio.start();
    canvas.focus({ focusVisible: false });
    events.queue(Object.assign({ type: 2 }, mouseUnits(e.clientX, e.clientY)));
    buttonsChanged(e);
    e.preventDefault();
  });
  window.addEventListener('mouseup', buttonsChanged);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // ---- Touch: a drag moves the pointer, so a picked square's preview follows the finger ----
  function tapped(at) {
    const awaited = events.awaiting();
    if (awaited === 'line') {
      typeIn.focus({ preventScroll: true });  // within the tap, so that the keyboard opens
    } else if (KEY_ONLY.has(awaited)) {
      events.pressKey(TAP_KEY);
    } else {
      events.queue(Object.assign({ type: 3, buttons: 1 }, at));
      events.queue(Object.assign({ type: 3, buttons: 0 }, at));
    }
  }
  let touch = null;
  canvas.addEventListener('touchstart', (e) => {
    audio.start();
    if (events.awaiting() !== 'line') canvas.focus({ focusVisible: false });
    const t = e.changedTouches[0];
    touch = { id: t.identifier, x: t.clientX, y: t.clientY, dragging: false };
    events.queue(Object.assign({ type: 2 }, mouseUnits(t.clientX, t.clientY)));
    e.preventDefault();
  }, { passive: false });
  canvas.addEventListener('touchmove', (e) => {
    for (const t of e.changedTouches) {
      if (!touch || t.identifier !== touch.id) continue;
      const moved = Math.hypot(t.clientX - touch.x, t.clientY - touch.y);
      if (moved >= TAP_SLOP_PX) touch.dragging = true;
      if (touch.dragging) {
        events.queue(Object.assign({ type: 2 }, mouseUnits(t.clientX, t.clientY)));
      }
    }
    e.preventDefault();
  }, { passive: false });
  canvas.addEventListener('touchend', (e) => {
    for (const t of e.changedTouches) {
      if (!touch || t.identifier !== touch.id) continue;
      if (!touch.dragging) tapped(mouseUnits(t.clientX, t.clientY));
      touch = null;
    }
    e.preventDefault();
  }, { passive: false });
  canvas.addEventListener('touchcancel', () => { touch = null; });

  window.picswapPage.input = { keyDown };
}());
