// SPDX-License-Identifier: MIT
// What the browser tests share: a static server for the built site, headless Chromium driven by
// puppeteer-core, and the page's canvas read back as pixels.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const os = require('node:os');
const puppeteer = require('puppeteer-core');

const ROOT = path.resolve(__dirname, '..', '..');
const SITE = process.env.PICSWAP_SITE || path.join(ROOT, 'build-web', 'site');
const CHROMIUM = process.env.PICSWAP_CHROMIUM || '/usr/bin/chromium';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.json': 'application/json', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };

// Serves the site on 127.0.0.1 at a free port; resolves to { origin, close }.
function serveSite(site = SITE) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ origin: `http://127.0.0.1:${server.address().port}`,
                close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }) });
    });
  });
}

// Headless Chromium with a fresh profile; as root it must run without its sandbox.
async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'picswap-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--autoplay-policy=no-user-gesture-required', '--window-size=1024,800'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Waits until the page just loaded has shown the game's first frame.
async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.Module && Module.page.framesPresented > 0, { timeout: 20000 });
}

// The viewport of a desktop browser's window.
const DESKTOP = { width: 1024, height: 800 };

// Opens the page in a new tab of browser (or of a browser context) and waits until the game has
// shown its first frame; the page's uncaught errors collect in page.pageErrors. The tab has
// viewport, or emulates device (one of puppeteer's KnownDevices); beforeLoad, when given, runs in
// the page before the page's own scripts.
async function openGame(browser, url, { viewport = DESKTOP, device = null, beforeLoad = null } = {}) {
  const page = await browser.newPage();
  await (device ? page.emulate(device) : page.setViewport(viewport));
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  page.on('pageerror', (error) => { page.pageErrors = (page.pageErrors || []).concat(String(error)); });
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

// Waits until the game has only waited for input for quietMs with no sound playing: it waits for
// the player.
async function settle(page, quietMs = 300, timeoutMs = 30000) {
  await page.waitForFunction((quiet) => {
    const since = Module.page.idleSince;
    return since !== null && performance.now() - since >= quiet && Module.page.audioQuiet();
  }, { polling: 50, timeout: timeoutMs }, quietMs);
}

// From the title picture, through the menu, to a scrambled board waiting for the player.
async function startPuzzle(page) {
  await page.keyboard.press('x');
  await settle(page);
  await page.keyboard.press('Space');
  await settle(page);
}

// A 600 x 600 photo drawn and encoded by the browser into file: a disc of diameter 300 in colour on
// white. Returns file.
async function discPhoto(page, file, colour = '#d01010') {
  const url = await page.evaluate((fill) => {
    const canvas = document.createElement('canvas');
    canvas.width = 600;
    canvas.height = 600;
    const context = canvas.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, 600, 600);
    context.fillStyle = fill;
    context.beginPath();
    context.arc(300, 300, 150, 0, 2 * Math.PI);
    context.fill();
    return canvas.toDataURL('image/png');
  }, colour);
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
  return file;
}

// The canvas's pixels as an array of 0xRRGGBB numbers.
async function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, 320, 200).data;
    const pixels = [];
    for (let i = 0; i < data.length; i += 4) pixels.push((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return pixels;
  });
}

// A PNG file decoded by the browser into the same form as canvasPixels.
async function pngPixels(page, file) {
  const url = 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
  return page.evaluate(async (source) => {
    const image = new Image();
    image.src = source;
    await image.decode();
    const scratch = document.createElement('canvas');
    scratch.width = image.width;
    scratch.height = image.height;
    const context = scratch.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    const pixels = [];
    for (let i = 0; i < data.length; i += 4) pixels.push((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return pixels;
  }, url);
}

// Clicks "Download scores" with downloads going to the folder into: resolves to the bytes saved.
async function downloadScores(page, into) {
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: into,
                                                      browserContextId: page.browserContext().id });
  await page.click('#download-scores');
  const file = path.join(into, 'SCORE.DAT');
  for (let waited = 0; !fs.existsSync(file) && waited < 10000; waited += 100) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return fs.readFileSync(file);
}

// Where a point of the picture (0-319, 0-199) lies on the page, at the centre of its pixel.
async function pagePoint(page, x, y) {
  return page.evaluate((px, py) => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.left + (px + 0.5) * r.width / 320, y: r.top + (py + 0.5) * r.height / 200 };
  }, x, y);
}

// Asserts that the canvas shows exactly the headless host's frame in pngFile; what names the
// moment in the message.
async function assertCanvasEquals(page, pngFile, what) {
  const expected = await pngPixels(page, pngFile);
  const actual = await canvasPixels(page);
  assert.equal(actual.length, expected.length);
  const differing = actual.filter((pixel, i) => pixel !== expected[i]).length;
  assert.equal(differing, 0, `${what}: ${differing} pixels differ from the headless frame`);
}

module.exports = { ROOT, SITE, DESKTOP, serveSite, launchBrowser, waitForFirstFrame, openGame,
                   settle, startPuzzle, discPhoto, canvasPixels, pngPixels, pagePoint,
                   downloadScores, assertCanvasEquals };
