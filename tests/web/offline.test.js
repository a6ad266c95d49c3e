// SPDX-License-Identifier: MIT
// The page as an installed app in headless Chromium: installable, playable with the network gone
// after the first load, and replaced by a new version of the site on the next visit.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const web = require('./browser.js');
const { useBrowser } = require('./setup.js');

// Each test serves a site of its own.
const setup = useBrowser({ serve: false });

// A copy of the built site that a test may change, as a new version of it would.
function copySite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'picswap-site-'));
  fs.cpSync(web.SITE, folder, { recursive: true });
  return folder;
}

// Opens the page and waits until its service worker has the site cached and answers its requests.
async function openCached(origin) {
  const page = await web.openGame(setup.browser, `${origin}/`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  return page;
}

async function siteCaches(page) {
  return page.evaluate(() => caches.keys());
}

test('the page is installable as an app, with the game\'s icons', async () => {
  const server = await web.serveSite();
  const page = await openCached(server.origin);
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await (await fetch(`${server.origin}/manifest.webmanifest`)).json();
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
  await page.close();
  await server.close();
});

test('after the first load the page reloads and plays with the network gone', async () => {
  const server = await web.serveSite();
  const page = await openCached(server.origin);
  await server.close();
  await page.setOfflineMode(true);
  // A shared board's link too: the page is the same whatever its query.
  await page.goto(`${server.origin}/?clock=12:34:56.78`);
  await web.waitForFirstFrame(page);
  await web.settle(page);
  const title = await web.canvasPixels(page);
  await web.startPuzzle(page);
  const board = await web.canvasPixels(page);
  assert.ok(board.filter((pixel, i) => pixel !== title[i]).length > 20000, 'the puzzle is on the screen');
  assert.equal(await page.$eval('#share', (link) => link.hidden), false, 'a puzzle has started');
  assert.deepEqual(page.pageErrors || [], []);
  await page.close();
});

test('a new version of the site replaces the cached one on the next visit', async () => {
  const site = copySite();
  const server = await web.serveSite(site);
  const page = await openCached(server.origin);
  const [firstCache] = await siteCaches(page);

  // The new version: a changed page, and the worker the build would write for it.
  const index = path.join(site, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8')
    .replace('<title>', '<meta name="site-version" content="next">\n<title>'));
  const worker = path.join(site, 'service-worker.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8')
    .replace(/const VERSION = '[^']*';/, "const VERSION = 'next';"));

  // The visit after the change finds the new worker; it fetches the new site and drops the old.
  await page.reload();
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === 'picswap-site-next';
  }, { polling: 100, timeout: 20000 });
  assert.notEqual(firstCache, 'picswap-site-next');
  await page.reload();
  await web.waitForFirstFrame(page);
  assert.equal(await page.$eval('meta[name="site-version"]', (meta) => meta.content), 'next');
  await page.close();
  await server.close();
  fs.rmSync(site, { recursive: true, force: true });
});
