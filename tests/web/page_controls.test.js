// SPDX-License-Identifier: MIT
// The page's own controls in headless Chromium: the link that shares a board and the board's code,
// the score file as a download, the keyboard's way through the controls, and the page's layout on
// desktops and phones.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { KnownDevices } = require('puppeteer-core');
const web = require('./browser.js');
const { useBrowser } = require('./setup.js');

const setup = useBrowser({ scratch: 'picswap-controls-' });

test('a shared link gives whoever opens it the board of the player who shared it', async () => {
  const sharer = await setup.openGame();
  assert.deepEqual(await sharer.$$eval('#share, #board-code', (shown) => shown.map((e) => e.hidden)),
                   [true, true], 'no link and no code before a puzzle');
  await web.settle(sharer);
  await web.startPuzzle(sharer);
  const link = await sharer.$eval('#share', (element) => (element.hidden ? null : element.href));
  assert.match(link, /[?&]clock=\d\d%3A\d\d%3A\d\d\.\d\d$/);
  // Beside it the board's code, the same clock reading, for the desktop game's --clock.
  const code = await sharer.$eval('#board-code', (element) => (element.hidden ? null : element.textContent));
  assert.equal(code.trim().split(/\s+/).pop(), new URL(link).searchParams.get('clock'));
  const board = await web.canvasPixels(sharer);

  const friend = await web.openGame(setup.browser, link);
  await web.settle(friend);
  await web.startPuzzle(friend);
  const friendsBoard = await web.canvasPixels(friend);
  const differing = friendsBoard.filter((pixel, i) => pixel !== board[i]).length;
  assert.equal(differing, 0, `${differing} pixels of the shared board differ`);
  await sharer.close();
  await friend.close();
});

test('"Download scores" saves the score file byte for byte as stored', async () => {
  const page = await setup.openGame();
  await web.settle(page);
  // A stored file with everything a score file may hold: CR LF line ends, an end-of-file mark
  // with bytes behind it, and bytes above 127.
  const bytes = [...Buffer.from('RIREZ         Ada           43\r\n'), 0x1a, 0x00, 0xe9, 0xff];
  await page.evaluate((content) => {
    Module.FS.writeFile('/picswap/SCORE.DAT', new Uint8Array(content));
  }, bytes);
  const downloads = fs.mkdtempSync(path.join(setup.folder, 'download-'));
  assert.deepEqual([...await web.downloadScores(page, downloads)], bytes);
  await page.close();
});

test('the end screen reached without a puzzle offers no board to share', async () => {
  const page = await setup.openGame();
  await web.settle(page);
  for (const key of ['x', 'Escape', 'y']) {
    await page.keyboard.press(key);
    await web.settle(page);
  }
  await new Promise((resolve) => setTimeout(resolve, 2500));  // the count reads the clock each second
  assert.equal(await page.$eval('#share', (link) => link.hidden), true);
  await page.close();
});

// The element that has the focus: its id (or its text; '' when the page as a whole has it, on the
// way round from the last control to the first), and whether a ring is drawn around it.
function focused() {
  const element = document.activeElement;
  if (element === document.body) return { name: '', ring: false };
  const style = getComputedStyle(element);
  return { name: element.id || element.textContent.trim(),
           ring: element.matches(':focus-visible') && style.outlineStyle !== 'none' &&
                 parseFloat(style.outlineWidth) >= 2 };
}

test('Tab and Shift+Tab reach every control and come back to the screen, each with a ring', async () => {
  const page = await setup.openGame();
  await web.settle(page);
  await page.keyboard.press('x');
  await web.settle(page);
  const controls = ['S scores', 'Esc leave', 'download-scores', 'load-scores', 'photo-button',
                    'square-pixels'];
  for (const [key, order] of [['Tab', controls], ['Shift+Tab', [...controls].reverse()]]) {
    const seen = [];
    for (let presses = 0; presses < 12; ++presses) {
      if (key === 'Tab') {
        await page.keyboard.press('Tab');
      } else {
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
      }
      const at = await page.evaluate(focused);
      if (at.name === 'screen') break;
      seen.push(at);
    }
    assert.deepEqual(seen.map((at) => at.name).filter((name) => name !== ''), order, key);
    assert.ok(seen.every((at) => at.name === '' || at.ring), `${key}: ${JSON.stringify(seen)}`);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'screen', `${key} comes back`);
    assert.equal(await page.evaluate(() => document.body.dataset.awaiting), 'menu-key');
  }

  // Used from the keyboard a control keeps the focus; clicked, it hands it back to the screen.
  await page.focus('#square-pixels');
  await page.keyboard.press('Space');
  assert.deepEqual(await page.evaluate(() => [document.getElementById('square-pixels').checked,
                                             document.activeElement.id]), [true, 'square-pixels']);
  await page.click('#square-pixels');
  await page.waitForFunction(() => document.activeElement.id === 'screen');
  await page.close();
});

for (const [width, height] of [[1024, 800], [1366, 768]]) {
  test(`at ${width} x ${height} the photo's notice stays on the page, which does not scroll`, async () => {
    const page = await setup.openGame();
    await page.setViewport({ width, height });
    await web.settle(page);
    const disc = await web.discPhoto(page, path.join(setup.folder, 'disc.png'));
    await (await page.$('#photo')).uploadFile(disc);
    await page.waitForFunction(() => /next puzzle/.test(document.getElementById('notice').textContent));
    const layout = await page.evaluate(() => ({
      scrolls: document.documentElement.scrollHeight > innerHeight,
      noticeBottom: document.getElementById('notice').getBoundingClientRect().bottom,
      screenBottom: document.getElementById('screen').getBoundingClientRect().bottom,
    }));
    assert.equal(layout.scrolls, false);
    assert.ok(layout.noticeBottom <= height && layout.screenBottom <= height, JSON.stringify(layout));
    await page.close();
  });
}

test('on a phone every control is at least 44 pixels each way, the screen as large as it can be', async () => {
  const page = await setup.browser.newPage();
  for (const [device, screenFills] of [['iPhone 13', 'width'], ['iPhone 13 landscape', 'height']]) {
    await page.emulate(KnownDevices[device]);
    await page.goto(`${setup.server.origin}/`);
    await web.waitForFirstFrame(page);
    await web.settle(page);
    await page.keyboard.press('x');  // the menu: its keys show as buttons
    await web.settle(page);
    const sizes = await page.evaluate(() => [...document.querySelectorAll('button, input[type=checkbox], a')]
      .filter((element) => element.getClientRects().length > 0)
      .map((element) => {
        // A box is tapped through the label that holds it.
        const r = (element.closest('label') ?? element).getBoundingClientRect();
        return { name: element.id || element.textContent.trim(), width: r.width, height: r.height };
      }));
    assert.ok(sizes.length >= 5, `${device}: ${JSON.stringify(sizes)}`);
    for (const size of sizes) {
      assert.ok(size.width >= 44 && size.height >= 44, `${device}: ${JSON.stringify(size)}`);
    }
    const fit = await page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return { width: r.width, height: r.height, innerWidth, innerHeight };
    });
    const full = screenFills === 'width' ? fit.width === fit.innerWidth : fit.height === fit.innerHeight;
    assert.ok(full, `${device}: the screen fills the ${screenFills}: ${JSON.stringify(fit)}`);
  }
  await page.close();
});

test('the page describes itself for search engines and link previews', async () => {
  const page = await setup.openGame();
  const description = await page.$eval('meta[name=description]', (meta) => meta.content);
  assert.match(description, /picture puzzle/);
  await page.close();
});
