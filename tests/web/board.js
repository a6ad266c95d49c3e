// SPDX-License-Identifier: MIT
// The puzzle's board for the browser tests: where its squares lie on the page, which square stands
// where (read from a headless screen dump), and a board solved by clicks or taps.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const web = require('./browser.js');
const { runHeadless } = require('./headless.js');

const BOARD = { left: 20, top: 20, pitch: 20, columns: 14, rows: 8 };
const PUZZLE_PICTURE = fs.readFileSync(path.join(web.ROOT, 'assets', 'RIREZ.grh'));

// Board place n (8 * column + row): the pixel at its centre, and its sample point.
function centre(n) {
  return { x: BOARD.left + BOARD.pitch * Math.floor(n / BOARD.rows) + 10,
           y: BOARD.top + BOARD.pitch * (n % BOARD.rows) + 10 };
}
function sampleOffset(n) {
  const x = BOARD.left + BOARD.pitch * Math.floor(n / BOARD.rows) + 2;
  const y = BOARD.top + BOARD.pitch * (n % BOARD.rows) + 2;
  return y * 320 + x;
}

// For every board place, the square that stands there, from a headless screen dump.
function boardFromDump(dumpFile) {
  const screen = fs.readFileSync(dumpFile);
  const home = new Map();
  for (let n = 0; n < BOARD.columns * BOARD.rows; ++n) home.set(PUZZLE_PICTURE[7 + sampleOffset(n)], n);
  return Array.from({ length: BOARD.columns * BOARD.rows }, (_, n) => home.get(screen[sampleOffset(n)]));
}

// The board that the first puzzle after the title picture and the menu scrambles at this clock.
function scrambledBoard(clock) {
  const headless = runHeadless(['settle', 'key x', 'settle', `clock ${clock}`, 'key Space', 'settle',
                                'dump board.dump'], { clock });
  return boardFromDump(path.join(headless.directory, 'board.dump'));
}

async function click(page, point) {
  const at = await web.pagePoint(page, point.x, point.y);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await page.mouse.up();
}

async function tap(page, point) {
  const at = await web.pagePoint(page, point.x, point.y);
  await page.touchscreen.tap(at.x, at.y);
}

// A finger put down at one point of the picture and lifted at another.
async function drag(page, from, to) {
  const a = await web.pagePoint(page, from.x, from.y);
  const b = await web.pagePoint(page, to.x, to.y);
  await page.touchscreen.touchStart(a.x, a.y);
  await page.touchscreen.touchMove((a.x + b.x) / 2, (a.y + b.y) / 2);
  await page.touchscreen.touchMove(b.x, b.y);
  await page.touchscreen.touchEnd();
}

// Puts every square of the board in its place with press (click or tap), one pick and one drop a
// square, waiting for the game to take each; the board array follows the moves.
async function solveBoard(page, board, press = click) {
  const busy = () => page.waitForFunction(() => Module.page.idleSince !== null &&
                                          performance.now() - Module.page.idleSince > 60,
                                          { polling: 20, timeout: 20000 });
  for (let place = 0; place < board.length; ++place) {
    if (board[place] === place) continue;
    const from = board.indexOf(place);
    await press(page, centre(from));
    await busy();
    await press(page, centre(place));
    await busy();
    [board[place], board[from]] = [board[from], board[place]];
  }
}

// The bytes of the page's score file (its name matched without regard to case, as the game does).
function readScoreFile() {
  const name = Module.FS.readdir('/picswap').find((entry) => /^score\.dat$/i.test(entry));
  return name ? Array.from(Module.FS.readFile('/picswap/' + name)) : [];
}

module.exports = { BOARD, centre, boardFromDump, scrambledBoard, click, tap, drag, solveBoard,
                   readScoreFile };
