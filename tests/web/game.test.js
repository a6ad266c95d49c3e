// SPDX-License-Identifier: MIT
// The browser edition in headless Chromium, through real key, mouse and touch events on the page,
// against the native program's headless host on the same inputs and the same ?clock=.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { test } = require('node:test');
const web = require('./browser.js');
const { useBrowser } = require('./setup.js');
const { centre, boardFromDump, click, tap, drag, solveBoard, readScoreFile } = require('./board.js');
const { runHeadless, parseTones } = require('./headless.js');

const CLOCK = '12:34:56.78';

const setup = useBrowser();

// Mouse units of the centre of picture pixel (x, y), as the page computes them.
function units({ x, y }) {
  return `${2 * x + 1} ${y}`;
}

// Records every buffer the page's audio plays: its start on the audio clock and its length.
function recordAudio() {
  window.__played = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when) {
    window.__played.push({ when, length: this.buffer.length, rate: this.buffer.sampleRate });
    return start.apply(this, arguments);
  };
}

// The steps of one session, each with its browser gesture and the same input headless.
test('the page shows what the headless host shows, through keys, mouse and touch', async () => {
  const page = await setup.openGame(`?clock=${CLOCK}`, {
    viewport: { ...web.DESKTOP, hasTouch: true },
    beforeLoad: recordAudio,
  });

  const a = centre(9);
  const b = centre(50);
  const c = centre(77);
  const steps = [
    { name: 'title picture', browser: async () => {}, headless: [] },
    { name: 'menu', browser: () => page.keyboard.press('x'), headless: ['key x'] },
    { name: 'scrambled board', browser: () => page.keyboard.press('Space'),
      headless: ['tones', `clock ${CLOCK}`, 'key Space'] },
    { name: 'mouse pick', browser: () => click(page, a),
      headless: [`move ${units(a)}`, 'press left', 'run 20', 'release left'] },
    { name: 'mouse preview', browser: async () => {
      const at = await web.pagePoint(page, b.x, b.y);
      await page.mouse.move(at.x, at.y, { steps: 4 });
    }, headless: [`move ${units(b)}`] },
    { name: 'mouse drop', browser: () => click(page, b),
      headless: ['press left', 'run 20', 'release left'] },
    { name: 'touch pick', browser: () => tap(page, c),
      headless: [`move ${units(c)}`, 'press left', 'run 20', 'release left'] },
    { name: 'touch preview', browser: () => drag(page, c, a), headless: [`move ${units(a)}`] },
    { name: 'touch drop', browser: () => tap(page, a),
      headless: ['press left', 'run 20', 'release left'] },
  ];
  const script = [];
  steps.forEach((step, i) => script.push(...step.headless, 'settle', `png step${i}.png`));
  script.push('dump board.dump', 'tones');
  const headless = runHeadless(script, { clock: CLOCK });

  for (const [i, step] of steps.entries()) {
    await step.browser();
    await web.settle(page);
    await web.assertCanvasEquals(page, path.join(headless.directory, `step${i}.png`), step.name);
  }

  // The tones since the board's scramble began, with the lengths of the tone queue.
  const expected = parseTones(headless.output.split('\nok\n').slice(-2)[0] + '\n');
  const played = await page.evaluate(() => window.__played);
  const rate = played[0].rate;
  const tail = Math.ceil(0.003 * rate);
  const tones = played.filter((buffer) => buffer.length !== tail);
  const lengths = expected.map((tone) => tone.periods * 2048 / 1193182 * rate);
  assert.ok(tones.length >= expected.length, `${tones.length} tones played, ${expected.length} queued`);
  const last = tones.slice(-expected.length);
  last.forEach((buffer, i) => assert.ok(Math.abs(buffer.length - lengths[i]) <= 1.5,
                                       `tone ${i}: ${buffer.length} samples, ${lengths[i]} due`));
  page.board = boardFromDump(path.join(headless.directory, 'board.dump'));
  assert.deepEqual(page.pageErrors || [], []);
  module.exports.session = page;
});

test('a puzzle solved by clicks, a name typed, and the score listed after a reload', async () => {
  const page = module.exports.session;
  assert.ok(page, 'the session of the first test');
  const board = page.board;
  await solveBoard(page, board);
  await web.settle(page, 500);
  await page.keyboard.press('Enter');  // past the fanfare's wait
  await web.settle(page);
  await page.keyboard.type('Ada');
  await page.keyboard.press('Enter');
  await web.settle(page);
  const stored = Buffer.from(await page.evaluate(readScoreFile)).toString('latin1');
  assert.match(stored, /Ada/);

  await page.reload();
  await web.waitForFirstFrame(page);
  await web.settle(page);
  const kept = await page.evaluate(readScoreFile);
  assert.equal(Buffer.from(kept).toString('latin1'), stored, 'the score file after the reload');
  await page.keyboard.press('x');
  await web.settle(page);
  await page.keyboard.press('s');
  await web.settle(page);
  const headless = runHeadless(['settle', 'key x', 'settle', 'key s', 'settle', 'png listing.png'],
                               { scoreFile: Buffer.from(kept) });
  await web.assertCanvasEquals(page, path.join(headless.directory, 'listing.png'), 'score listing');
  await page.close();
});

test('without IndexedDB the game plays and says that scores will not be kept', async () => {
  const withoutIndexedDb = () => Object.defineProperty(window, 'indexedDB', { get: () => undefined });
  const page = await setup.openGame('', { beforeLoad: withoutIndexedDb });
  await web.settle(page);
  const notice = await page.$eval('#notice', (element) => element.textContent);
  assert.match(notice, /scores will not be kept/);
  await page.keyboard.press('x');
  await web.settle(page);
  const headless = runHeadless(['settle', 'key x', 'settle', 'png menu.png']);
  await web.assertCanvasEquals(page, path.join(headless.directory, 'menu.png'), 'menu');

  // The interrupt key ends the program; "Play again" starts it afresh.
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await page.waitForSelector('#play-again:not([hidden])');
  await page.click('#play-again');
  await page.waitForFunction(() => document.getElementById('play-again').hidden);
  await web.settle(page);
  const title = runHeadless(['settle', 'png title.png']);
  await web.assertCanvasEquals(page, path.join(title.directory, 'title.png'), 'title after Play again');
  await page.close();
});
