// SPDX-License-Identifier: MIT
// The input queue the game takes from (picswapPage.events): events queued by the page's input, the
// game's waits for them, and what the game now waits for, which decides what a tap and the
// on-screen keys do.
'use strict';

(function () {
  const activity = window.picswapPage.activity;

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
  // A key pressed with no modifier, by its KeyboardEvent.key name ("s", "Escape", "Enter", ...).
  function pressKey(key) {
    queue({ type: 1, key });
  }
  document.addEventListener('visibilitychange', wakeGame);

  // ---- What the game waits for: "nothing" while it works, else the name it reported ----
  let awaited = 'nothing';
  function awaiting() {
    return awaited;
  }
  function setAwaited(name) {
    awaited = name;
    document.body.dataset.awaiting = name;
  }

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

  window.picswapPage.events = { queue, pressKey, awaiting, setAwaited, peekEvent, waitForEvent,
                                yieldToBrowser };
}());
