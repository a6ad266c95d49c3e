// SPDX-License-Identifier: MIT
// The whole game by touch alone on a phone-sized page in headless Chromium: taps on the screen, the
// game's keys as buttons below it, and the name typed through the phone's keyboard, against the
// native program's headless host on the same keys.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { test } = require('node:test');
const { KnownDevices } = require('puppeteer-core');
const web = require('./browser.js');
const { useBrowser } = require('./setup.js');
const { scrambledBoard, solveBoard, tap, readScoreFile } = require('./board.js');
const { runHeadless } = require('./headless.js');

const CLOCK = '09:08:07.06';

const setup = useBrowser();

// A tap in the middle of the screen.
const tapScreen = (page) => tap(page, { x: 160, y: 100 });
// A tap on the button of the game's key that shows this text.
async function tapKey(page, text) {
  const buttons = await page.$$('#keys button:not([hidden])');
  for (const button of buttons) {
    if ((await button.evaluate((element) => element.textContent)) === text) {
      await button.tap();
      return;
    }
  }
  assert.fail(`no button "${text}"`);
}
// What the page offers now: what the game waits for, and the texts of the keys' buttons.
function offered(page) {
  return page.evaluate(() => ({
    awaiting: document.body.dataset.awaiting,
    keys: [...document.querySelectorAll('#keys button:not([hidden])')].map((b) => b.textContent),
  }));
}

test('a phone plays the whole game by touch: taps, the keys\' buttons and the phone\'s keyboard', async () => {
  const page = await setup.openGame(`?clock=${CLOCK}`, { device: KnownDevices['iPhone 13'] });

  // Each step: the gesture, what the page then offers, and the same keys headless.
  const steps = [
    { name: 'title picture', act: async () => {}, awaiting: 'any-key', keys: [], headless: [] },
    { name: 'menu', act: tapScreen, awaiting: 'menu-key', keys: ['S scores', 'Esc leave'],
      headless: ['key Space'] },
    { name: 'leave prompt', act: () => tapKey(page, 'Esc leave'), awaiting: 'yes-no',
      keys: ['Y yes', 'N no'], headless: ['key Escape'] },
    { name: 'menu again', act: () => tapKey(page, 'N no'), awaiting: 'menu-key',
      keys: ['S scores', 'Esc leave'], headless: ['key n'] },
    { name: 'score listing', act: () => tapKey(page, 'S scores'), awaiting: 'any-key', keys: [],
      headless: ['key s'] },
    { name: 'title screen', act: tapScreen, awaiting: 'menu-key', keys: ['S scores', 'Esc leave'],
      headless: ['key Space'] },
    { name: 'scrambled board', act: tapScreen, awaiting: 'board', keys: ['C whole picture', 'Esc leave'],
      headless: [`clock ${CLOCK}`, 'key Space'] },
    { name: 'whole picture', act: () => tapKey(page, 'C whole picture'), awaiting: 'key-or-button',
      keys: [], headless: ['key c'] },
    { name: 'board again', act: tapScreen, awaiting: 'board', keys: ['C whole picture', 'Esc leave'],
      headless: ['move 321 100', 'press left', 'run 20', 'release left'] },
    { name: 'exit prompt', act: () => tapKey(page, 'Esc leave'), awaiting: 'yes-no',
      keys: ['Y yes', 'N no'], headless: ['key Escape'] },
    { name: 'board once more', act: () => tapKey(page, 'N no'), awaiting: 'board',
      keys: ['C whole picture', 'Esc leave'], headless: ['key n'] },
  ];
  const script = ['settle'];
  steps.forEach((step, i) => script.push(...step.headless, 'settle', `png step${i}.png`));
  const headless = runHeadless(script, { clock: CLOCK });
  for (const [i, step] of steps.entries()) {
    await step.act(page);
    await web.settle(page);
    assert.deepEqual(await offered(page), { awaiting: step.awaiting, keys: step.keys }, step.name);
    await web.assertCanvasEquals(page, path.join(headless.directory, `step${i}.png`), step.name);
  }

  // Solved by taps; a tap after the fanfare opens the name entry, a tap there the phone's keyboard.
  await solveBoard(page, scrambledBoard(CLOCK), tap);
  await web.settle(page, 500);
  assert.equal((await offered(page)).awaiting, 'key-or-button');
  await tapScreen(page);
  await web.settle(page);
  assert.deepEqual(await offered(page), { awaiting: 'line', keys: ['Type your name'] });
  await tapScreen(page);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'type-in');
  // A phone's keyboard types without keys, and composes a word before it settles: "Lin" as a
  // character, then "d" and "da" composed, and "da" settled.
  await page.keyboard.sendCharacter('L');
  await page.keyboard.sendCharacter('i');
  const session = await page.createCDPSession();
  await session.send('Input.imeSetComposition', { text: 'd', selectionStart: 1, selectionEnd: 1 });
  await session.send('Input.imeSetComposition', { text: 'da', selectionStart: 2, selectionEnd: 2 });
  await session.send('Input.insertText', { text: 'da' });
  await page.keyboard.press('Enter');
  await web.settle(page);
  assert.equal((await offered(page)).awaiting, 'key-or-button');
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'type-in', 'the keyboard closes');
  const stored = Buffer.from(await page.evaluate(readScoreFile));
  assert.match(stored.toString('latin1'), /^RIREZ {9}Lida {10}/);

  await tapScreen(page);
  await web.settle(page);
  await tapKey(page, 'S scores');
  await web.settle(page);
  const listing = runHeadless(['settle', 'key x', 'settle', 'key s', 'settle', 'png listing.png'],
                              { scoreFile: stored });
  await web.assertCanvasEquals(page, path.join(listing.directory, 'listing.png'), 'score listing');
  assert.deepEqual(page.pageErrors || [], []);
  await page.close();
});
