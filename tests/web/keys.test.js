// SPDX-License-Identifier: MIT
// Keys in the page, in headless Chromium: a key types what the keyboard types. Keys that type
// nothing (Shift, Caps Lock, Meta, a dead key) reach the game as nothing, the browser's Ctrl
// shortcuts stay the browser's, and a name typed with Shift keeps its capitals.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const web = require('./browser.js');
const { useBrowser } = require('./setup.js');
const { scrambledBoard, solveBoard, readScoreFile } = require('./board.js');

const CLOCK = '08:07:06.05';

const setup = useBrowser();

// Keys that must reach the game as nothing, each pressed alone (or with Ctrl, a shortcut the
// browser keeps).
const NOTHING_FOR_THE_GAME = {
  Shift: (page) => page.keyboard.press('Shift'),
  'Caps Lock': (page) => page.keyboard.press('CapsLock'),
  Meta: (page) => page.keyboard.press('Meta'),
  'a dead key': async (page) => {
    const session = await page.createCDPSession();
    for (const type of ['keyDown', 'keyUp']) {
      await session.send('Input.dispatchKeyEvent', { type, key: 'Dead', code: 'Quote' });
    }
  },
  'Ctrl+L': async (page) => {
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyL');
    await page.keyboard.up('Control');
  },
};

async function pressEachAndSee(page, what) {
  for (const [name, press] of Object.entries(NOTHING_FOR_THE_GAME)) {
    const before = await web.canvasPixels(page);
    await press(page);
    await web.settle(page);
    assert.equal(await page.evaluate(() => document.body.dataset.awaiting), what, `${name} at the ${what}`);
    assert.deepEqual(await web.canvasPixels(page), before, `${name} changed the screen at the ${what}`);
  }
}

async function typeWithShift(page, text) {
  for (const character of text) {
    if (character >= 'A' && character <= 'Z') {
      await page.keyboard.down('Shift');
      await page.keyboard.press(`Key${character}`);
      await page.keyboard.up('Shift');
    } else {
      await page.keyboard.press(character === ' ' ? 'Space' : `Key${character.toUpperCase()}`);
    }
  }
}

test('keys that type nothing do nothing at the menu and in the name entry; Shift types capitals', async () => {
  const page = await setup.openGame(`?clock=${CLOCK}`);
  await web.settle(page);
  await page.keyboard.press('x');
  await web.settle(page);
  await pressEachAndSee(page, 'menu-key');

  await page.keyboard.press('Space');
  await web.settle(page);
  await solveBoard(page, scrambledBoard(CLOCK));
  await web.settle(page, 500);
  await page.keyboard.press('Enter');  // past the fanfare's wait
  await web.settle(page);
  await pressEachAndSee(page, 'line');
  await typeWithShift(page, 'Ada Lovelace');
  await page.keyboard.press('Enter');
  await web.settle(page);
  const stored = Buffer.from(await page.evaluate(readScoreFile)).toString('latin1');
  assert.match(stored, /^RIREZ {9}Ada Lovelace {2}/);
  await page.close();
});
