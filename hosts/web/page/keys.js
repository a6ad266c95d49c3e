// SPDX-License-Identifier: MIT
// The game's keys on the page (picswapPage.keys): buttons for the keys the game takes where it
// waits (S and Escape at the menu, Y and N at a question, C and Escape in a puzzle), so that a
// phone plays without a keyboard, and a text field that opens the phone's keyboard at the name
// entry and hands what is typed into it to the game as keys.
'use strict';

(function () {
  const { canvas, keyButtons, typeIn } = window.picswapPage.elements;
  const { events, input } = window.picswapPage;

  // Each button shows where the game waits for one of the names in its data-for.
  function show(awaited) {
    for (const button of keyButtons) {
      button.hidden = !button.dataset.for.split(' ').includes(awaited);
    }
    // The name is in: the phone's keyboard closes.
    if (awaited !== 'line' && document.activeElement === typeIn) {
      canvas.focus({ focusVisible: false });
    }
  }
  for (const button of keyButtons) {
    button.addEventListener('click', () => {
      if (button.dataset.key) {
        events.pressKey(button.dataset.key);
      } else {
        typeIn.focus({ preventScroll: true });  // the button that opens the keyboard
      }
    });
  }

  // ---- The text field ----
  // A phone's keyboard types into the field without keys of its own, and may compose a word in
  // it before it settles; the game gets each character as it appears. What the field holds is
  // what was sent of the word in progress: a changed tail is taken back with Backspace and sent
  // again, and a settled word leaves the field empty.
  let sent = '';
  function send(text) {
    const now = [...text];
    const before = [...sent];
    let same = 0;
    while (same < now.length && same < before.length && now[same] === before[same]) ++same;
    for (let i = same; i < before.length; ++i) events.pressKey('Backspace');
    for (const character of now.slice(same)) events.pressKey(character);
    sent = text;
  }
  function settle() {
    send(typeIn.value);
    typeIn.value = '';
    sent = '';
  }
  typeIn.addEventListener('input', (e) => {
    if (e.isComposing) {
      send(typeIn.value);
    } else {
      settle();
    }
  });
  typeIn.addEventListener('compositionend', settle);
  // Characters come through the input event; the named keys (Enter, Backspace, the arrows, ...)
  // and Ctrl or Alt with a character go to the game as they do from the screen.
  typeIn.addEventListener('keydown', (e) => {
    const character = [...e.key].length === 1;
    const altGraph = e.getModifierState('AltGraph');
    if (character && (altGraph || !(e.ctrlKey || e.altKey || e.metaKey))) return;
    input.keyDown(e);
  });

  window.picswapPage.keys = { show };
}());
