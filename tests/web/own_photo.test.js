// SPDX-License-Identifier: MIT
// The player's own photo on the page, in headless Chromium: a photo chosen or dropped becomes the
// next puzzle with its circle kept round in the 4:3 shape, and a file that is no picture leaves the
// old one.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { test } = require('node:test');
const web = require('./browser.js');
const { useBrowser } = require('./setup.js');

const BOARD = { left: 20, top: 20, right: 299, bottom: 179 };

const setup = useBrowser({ scratch: 'picswap-photo-' });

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
    const page = await setup.openGame();
    await web.settle(page);
    const photo = await web.discPhoto(page, path.join(setup.folder, 'circle.png'));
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
  const page = await setup.openGame();
  await web.settle(page);
  const readPicture = () => Array.from(Module.FS.readFile('/picswap/RIREZ.grh'));
  const before = await page.evaluate(readPicture);
  const file = path.join(setup.folder, 'notes.png');
  fs.writeFileSync(file, 'not a picture at all\n');
  await GIVE_PHOTO.chosen(page, file);
  await page.waitForFunction(() => /keeps its picture/.test(document.getElementById('notice').textContent));
  assert.deepEqual(await page.evaluate(readPicture), before);
  await page.close();
});

// ---- Large photos: the page's memory while it reads them ----

// The renderer processes of the browser: their ids, from /proc.
function rendererIds() {
  const parentOf = (pid) => Number(fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
  const browserId = setup.browser.process().pid;
  return fs.readdirSync('/proc').filter((entry) => /^\d+$/.test(entry)).filter((pid) => {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) return false;
      for (let at = parentOf(pid), depth = 0; at > 1 && depth < 8; at = parentOf(at), ++depth) {
        if (at === browserId) return true;
      }
    } catch {
      // The process ended meanwhile.
    }
    return false;
  });
}
function statusMb(pid, field) {
  return Number(new RegExp(`${field}:\\s+(\\d+)`).exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) / 1024;
}
// The most any renderer's memory rose above where it stood before during work (its peak, which the
// kernel keeps once told to start afresh), in MB.
async function rendererGrowthMb(work) {
  const before = new Map(rendererIds().map((pid) => [pid, statusMb(pid, 'VmRSS')]));
  for (const pid of before.keys()) fs.writeFileSync(`/proc/${pid}/clear_refs`, '5');
  await work();
  return Math.max(...[...before].map(([pid, rss]) => statusMb(pid, 'VmHWM') - rss));
}

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; ++bit) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (crc ^ 0xffffffff) >>> 0;
}

// A PNG of width x height black pixels, one bit each: a few kilobytes that decode to gigabytes.
function blackPng(width, height) {
  const chunk = (type, data) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([Buffer.from(type), data])));
    return Buffer.concat([length, Buffer.from(type), data, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 1;  // bit depth 1, colour type 0: grey
  const rows = zlib.deflateSync(Buffer.alloc((Math.ceil(width / 8) + 1) * height), { level: 9 });
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                        chunk('IDAT', rows), chunk('IEND', Buffer.alloc(0))]);
}

// A 6000 x 4000 JPEG photo (24 megapixels), drawn and encoded by the browser in a page of its own.
async function largeJpeg(file) {
  const page = await setup.browser.newPage();
  const encoded = await page.evaluate(async () => {
    const canvas = new OffscreenCanvas(6000, 4000);
    const context = canvas.getContext('2d');
    const gradient = context.createLinearGradient(0, 0, 6000, 4000);
    gradient.addColorStop(0, '#d01010');
    gradient.addColorStop(1, '#1010d0');
    context.fillStyle = gradient;
    context.fillRect(0, 0, 6000, 4000);
    const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/jpeg' })).arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
    return btoa(text);
  });
  await page.close();
  fs.writeFileSync(file, Buffer.from(encoded, 'base64'));
  return file;
}

const wasmBytes = () => Module.HEAPU8.buffer.byteLength;

test('a 16000 x 16000 picture is refused unread, the page growing by less than 100 MB', async (t) => {
  const page = await setup.openGame();
  await web.settle(page);
  const file = path.join(setup.folder, 'huge.png');
  fs.writeFileSync(file, blackPng(16000, 16000));
  const growth = await rendererGrowthMb(async () => {
    await GIVE_PHOTO.chosen(page, file);
    await page.waitForFunction(() => /too large/.test(document.getElementById('notice').textContent));
  });
  t.diagnostic(`the renderer grew by ${growth.toFixed(0)} MB`);
  assert.ok(growth < 100, `the renderer grew by ${growth.toFixed(0)} MB`);
  await page.close();
});

test('a 24-megapixel photo becomes the puzzle, the page growing by less than 100 MB, the game not at all', async (t) => {
  const file = await largeJpeg(path.join(setup.folder, 'large.jpg'));
  const page = await setup.openGame();
  await web.settle(page);
  const gameBefore = await page.evaluate(wasmBytes);
  const growth = await rendererGrowthMb(async () => {
    await GIVE_PHOTO.chosen(page, file);
    await page.waitForFunction(() => /next puzzle/.test(document.getElementById('notice').textContent));
  });
  t.diagnostic(`the renderer grew by ${growth.toFixed(0)} MB`);
  assert.ok(growth < 100, `the renderer grew by ${growth.toFixed(0)} MB`);
  assert.equal(await page.evaluate(wasmBytes), gameBefore, 'the game\'s memory');
  await page.close();
});
