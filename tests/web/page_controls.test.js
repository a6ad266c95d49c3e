// SPDX-License-Identifier: MIT
// The page's own controls in headless Chromium: the link that shares a board, and the score file
// as a download.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const web = require('./browser.js');

let server;
let browser;
before(async () => {
  server = await web.serveSite();
  browser = await web.launchBrowser();
});
after(async () => {
  await browser.close();
  await server.close();
});

test('a shared link gives whoever opens it the board of the player who shared it', async () => {
  const sharer = await web.openGame(browser, `${server.origin}/`);
  assert.equal(await sharer.$eval('#share', (link) => link.hidden), true, 'no link before a puzzle');
  await web.settle(sharer);
  await web.startPuzzle(sharer);
  const link = await sharer.$eval('#share', (element) => (element.hidden ? null : element.href));
  assert.match(link, /[?&]clock=\d\d%3A\d\d%3A\d\d\.\d\d$/);
  const board = await web.canvasPixels(sharer);

  const friend = await web.openGame(browser, link);
  await web.settle(friend);
  await web.startPuzzle(friend);
  const friendsBoard = await web.canvasPixels(friend);
  const differing = friendsBoard.filter((pixel, i) => pixel !== board[i]).length;
  assert.equal(differing, 0, `${differing} pixels of the shared board differ`);
  await sharer.close();
  await friend.close();
});

test('"Download scores" saves the score file byte for byte as stored', async () => {
  const page = await web.openGame(browser, `${server.origin}/`);
  await web.settle(page);
  // A stored file with everything a score file may hold: CR LF line ends, an end-of-file mark
  // with bytes behind it, and bytes above 127.
  const bytes = [...Buffer.from('RIREZ         Ada           43\r\n'), 0x1a, 0x00, 0xe9, 0xff];
  await page.evaluate((content) => {
    Module.FS.writeFile('/picswap/SCORE.DAT', new Uint8Array(content));
  }, bytes);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'picswap-download-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  await page.click('#download-scores');
  const file = path.join(folder, 'SCORE.DAT');
  for (let waited = 0; !fs.existsSync(file) && waited < 10000; waited += 100) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.deepEqual([...fs.readFileSync(file)], bytes);
  fs.rmSync(folder, { recursive: true, force: true });
  await page.close();
});
