// SPDX-License-Identifier: MIT
// Takes the README's screenshots of the page afresh, in headless Chromium: the title picture and a
// board in a desktop browser, a board played by touch on a phone, and a photo of the player's own
// as the puzzle, each the same on every run. Not a test: after `bash scripts/web.sh build` and
// `npm ci` in tests/web, run `node tests/web/take_screenshots.js [FOLDER]` (docs/screenshots unless
// FOLDER is given).
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { KnownDevices } = require('puppeteer-core');
const web = require('./browser.js');
const { centre, click, tap, drag } = require('./board.js');

// A board every run scrambles the same.
const CLOCK = '12:34:56.78';
// A desktop browser's window, small enough for the README's table.
const WINDOW = { width: 800, height: 640 };
// An iPhone 13 held upright, one image pixel to a CSS pixel.
const PHONE = { ...KnownDevices['iPhone 13'],
                viewport: { ...KnownDevices['iPhone 13'].viewport, deviceScaleFactor: 1 } };

// A holiday photo drawn by the browser: the sun setting over the sea behind green hills, a sailing
// boat on the water, every part shaded so that few squares share a colour. Returns file.
async function holidayPhoto(page, file) {
  const url = await page.evaluate(() => {
    const canvas = document.createElement('canvas');
    canvas.width = 1200;
    canvas.height = 900;
    const context = canvas.getContext('2d');
    const fill = (paint, draw) => {
      context.fillStyle = paint;
      context.beginPath();
      draw();
      context.fill();
    };
    const glow = context.createRadialGradient(760, 470, 60, 760, 470, 900);
    glow.addColorStop(0, '#ffd08a');
    glow.addColorStop(0.4, '#e0705a');
    glow.addColorStop(1, '#1c2760');
    fill(glow, () => context.rect(0, 0, 1200, 520));
    fill('#ffe25a', () => context.arc(760, 470, 110, 0, 2 * Math.PI));
    const sea = context.createLinearGradient(0, 520, 1200, 900);
    sea.addColorStop(0, '#3a8fc0');
    sea.addColorStop(1, '#0b3d66');
    fill(sea, () => context.rect(0, 520, 1200, 380));
    const hill = context.createLinearGradient(0, 480, 600, 900);
    hill.addColorStop(0, '#6fae4a');
    hill.addColorStop(1, '#14401f');
    fill(hill, () => {
      context.moveTo(0, 640);
      context.quadraticCurveTo(260, 430, 560, 700);
      context.quadraticCurveTo(820, 900, 0, 900);
    });
    fill('#b02a2a', () => context.rect(800, 700, 200, 26));
    fill('#ffffff', () => {
      context.moveTo(900, 440);
      context.lineTo(900, 690);
      context.lineTo(990, 690);
    });
    return canvas.toDataURL('image/png');
  });
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
  return file;
}

// Opens the page, takes the shot after what the scene does, and closes the page.
async function shoot(browser, url, options, scene, file) {
  const page = await web.openGame(browser, url, options);
  await web.settle(page);
  await scene(page);
  await page.screenshot({ path: file });
  await page.close();
}

const SCENES = {
  'web-title.png': { options: { viewport: WINDOW }, scene: async () => {} },
  'web-puzzle.png': { options: { viewport: WINDOW }, scene: async (page) => {
    await web.startPuzzle(page);
    await click(page, centre(26));
    await web.settle(page);
    // The pointer moves on: the picked square's place shows black, its preview under the pointer.
    const to = await web.pagePoint(page, centre(43).x, centre(43).y);
    await page.mouse.move(to.x, to.y, { steps: 4 });
    await web.settle(page);
  } },
  'web-phone.png': { options: { device: PHONE }, scene: async (page) => {
    for (const point of [{ x: 160, y: 100 }, { x: 160, y: 100 }, centre(26)]) {
      await tap(page, point);  // to the menu, to the board, and a square picked
      await web.settle(page);
    }
    await drag(page, centre(26), centre(43));  // the picked square's preview follows the finger
    await web.settle(page);
  } },
  'web-own-photo.png': { options: { viewport: { width: 800, height: 660 } }, scene: async (page) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'picswap-screenshot-'));
    await (await page.$('#photo')).uploadFile(await holidayPhoto(page, path.join(folder, 'holiday.png')));
    await page.waitForFunction(() => /next puzzle/.test(document.getElementById('notice').textContent));
    fs.rmSync(folder, { recursive: true, force: true });
    await web.startPuzzle(page);
  } },
};

async function main() {
  const into = path.resolve(process.argv[2] || path.join(web.ROOT, 'docs', 'screenshots'));
  const server = await web.serveSite();
  const browser = await web.launchBrowser();
  try {
    for (const [name, { options, scene }] of Object.entries(SCENES)) {
      await shoot(browser, `${server.origin}/?clock=${CLOCK}`, options, scene, path.join(into, name));
      console.log(path.join(into, name));
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
