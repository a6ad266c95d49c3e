// SPDX-License-Identifier: MIT
// The player's own photo on the page, in headless Chromium: a photo chosen or dropped becomes the
// next puzzle with its circle kept round in the 4:3 shape, and a file that is no picture leaves the
// old one.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const web = require('./browser.js');

const BOARD = { left: 20, top: 20, right: 299, bottom: 179 };

let server;
let browser;
let folder;
before(async () => {
  server = await web.serveSite();
  browser = await web.launchBrowser();
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'picswap-photo-'));
});
after(async () => {
  await browser.close();
  await server.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

const isRed = (p) => (p >> 16) > 150 && ((p >> 8) & 255) < 100 && (p & 255) < 100;

// The two ways a photo reaches the page: the file chooser, and a file dropped onto the page (sent
// as the browser sends a drop, with the file in its data transfer).
const GIVE_PHOTO = {
  chosen: async (page, file) => (await page.$('#photo')).uploadFile(file),
  dropped: async (page, file) => {
    const bytes = [...fs.readFileSync(file)];
    await page.evaluate((content, name) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(content)], name, { type: 'image/png' }));
      const canvas = document.getElementById('screen');
      for (const type of ['dragenter', 'dragover', 'drop']) {
        canvas.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
      }
    }, bytes, path.basename(file));
  },
};

for (const [how, givePhoto] of Object.entries(GIVE_PHOTO)) {
  test(`a photo ${how} on the page becomes the next puzzle, its circle round`, async () => {
    const page = await web.openGame(browser, `${server.origin}/`);
    await web.settle(page);
    const photo = await web.discPhoto(page, path.join(folder, 'circle.png'));
    await givePhoto(page, photo);
    await page.waitForFunction(() => /next puzzle/.test(document.getElementById('notice').textContent));
    assert.equal(await page.$eval('#shipped-picture', (button) => button.hidden), false);

    await web.startPuzzle(page);
    await page.keyboard.press('c');  // the cheat view: the whole picture in place
    await web.settle(page);
    const pixels = await web.canvasPixels(page);
    let left = 320, right = -1, top = 200, bottom = -1, red = 0, other = 0;
    for (let y = BOARD.top; y <= BOARD.bottom; ++y) {
      for (let x = BOARD.left; x <= BOARD.right; ++x) {
        const pixel = pixels[y * 320 + x];
        const white = (pixel >> 16) > 200 && ((pixel >> 8) & 255) > 200 && (pixel & 255) > 200;
        if (isRed(pixel)) {
          ++red;
          left = Math.min(left, x); right = Math.max(right, x);
          top = Math.min(top, y); bottom = Math.max(bottom, y);
        } else if (!white) {
          ++other;
        }
      }
    }
    const area = (BOARD.right - BOARD.left + 1) * (BOARD.bottom - BOARD.top + 1);
    assert.ok(red > area / 10, `the board shows the photo's red disc (${red} red pixels)`);
    assert.ok(other < area / 20, `${other} board pixels are neither the photo's red nor its white`);
    // Shown 4:3, each pixel stands 1.2 times as tall as wide: a round disc is 1.2 times as many
    // pixels wide as it is high.
    const width = right - left + 1;
    const height = bottom - top + 1;
    assert.ok(Math.abs(width / (1.2 * height) - 1) < 0.06, `the disc is ${width} x ${height} pixels`);
    await page.close();
  });
}

test('a file that is no picture is refused with a message, and the picture stays', async () => {
  const page = await web.openGame(browser, `${server.origin}/`);
  await web.settle(page);
  const readPicture = () => Array.from(Module.FS.readFile('/picswap/RIREZ.grh'));
  const before = await page.evaluate(readPicture);
  const file = path.join(folder, 'notes.png');
  fs.writeFileSync(file, 'not a picture at all\n');
  await GIVE_PHOTO.chosen(page, file);
  await page.waitForFunction(() => /keeps its picture/.test(document.getElementById('notice').textContent));
  assert.deepEqual(await page.evaluate(readPicture), before);
  await page.close();
});
