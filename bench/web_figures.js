// SPDX-License-Identifier: MIT
// The browser edition's figures: the bytes the page transfers (gzip), the time from navigation to
// the first frame on the canvas, the CPU of the page's renderer process while the game waits
// (title, menu, play loop), and the time from an input to the frame that shows its effect.
//
//   node bench/web_figures.js   (after bash scripts/web.sh build; run from tests/web's modules)
//
// Environment: BENCH_SECONDS, the CPU sample of each waiting state (default 10 s); BENCH_LAUNCHES,
// the loads whose first frame is timed (default 7); BENCH_GESTURES, the picks timed (default 20).
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const web = require('../tests/web/browser.js');

const SECONDS = Number(process.env.BENCH_SECONDS || 10);
const LAUNCHES = Number(process.env.BENCH_LAUNCHES || 7);
const GESTURES = Number(process.env.BENCH_GESTURES || 20);
const TICKS_PER_SECOND = 100;  // USER_HZ on Linux

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function transferredBytes() {
  return fs.readdirSync(web.SITE).reduce((sum, name) =>
    sum + zlib.gzipSync(fs.readFileSync(path.join(web.SITE, name)), { level: 9 }).length, 0);
}

// CPU ticks (user + system) of every renderer process of the browser.
function rendererTicks(browser) {
  const browserPid = browser.process().pid;
  let ticks = 0;
  for (const pid of fs.readdirSync('/proc').filter((entry) => /^\d+$/.test(entry))) {
    try {
      const command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!command.includes('--type=renderer')) continue;
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      const parent = Number(fields[1]);
      if (!isDescendant(parent, browserPid)) continue;
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {
      // The process ended meanwhile.
    }
  }
  return ticks;
}
function isDescendant(pid, ancestor) {
  for (let at = pid, depth = 0; at > 1 && depth < 8; ++depth) {
    if (at === ancestor) return true;
    at = Number(fs.readFileSync(`/proc/${at}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
  }
  return false;
}

// Sampled after a pause: the browser compiles the hot parts of the game's code into faster machine
// code in the background during the first seconds of each new state, once only.
async function cpuPercent(browser) {
  await sleep(3000);
  const before = rendererTicks(browser);
  await sleep(SECONDS * 1000);
  return (rendererTicks(browser) - before) / TICKS_PER_SECOND / SECONDS * 100;
}

async function main() {
  const server = await web.serveSite();
  const browser = await web.launchBrowser();
  const figures = [['bytes transferred (gzip)', `${(transferredBytes() / 1024).toFixed(0)} KB`]];

  const firstFrames = [];
  for (let i = 0; i < LAUNCHES; ++i) {
    const page = await browser.newPage();
    await page.goto(`${server.origin}/`);
    await page.waitForFunction(() => window.Module && Module.page.firstFrameMs !== null);
    firstFrames.push(await page.evaluate(() => Module.page.firstFrameMs));
    await page.close();
  }
  figures.push(['navigation to first frame (median)', `${median(firstFrames).toFixed(0)} ms`]);

  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 800 });
  await page.goto(`${server.origin}/?clock=12:34:56.78`);
  await page.waitForFunction(() => window.Module && Module.page.framesPresented > 0);
  await web.settle(page);
  figures.push(['renderer CPU, title picture', `${(await cpuPercent(browser)).toFixed(2)} %`]);
  await page.keyboard.press('x');
  await web.settle(page);
  figures.push(['renderer CPU, menu', `${(await cpuPercent(browser)).toFixed(2)} %`]);
  await page.keyboard.press('Space');
  await web.settle(page);
  figures.push(['renderer CPU, play loop', `${(await cpuPercent(browser)).toFixed(2)} %`]);

  // A pick and its drop back on the same square: the black square shows in the frame after.
  const delays = [];
  for (let i = 0; i < GESTURES; ++i) {
    const at = await web.pagePoint(page, 30 + 20 * (i % 14), 30);
    await page.mouse.move(at.x, at.y);
    await web.settle(page, 100);
    await page.mouse.down();
    await page.waitForFunction(() => Module.page.lastPresentMs > Module.page.lastInputMs,
                               { polling: 'raf' });
    delays.push(await page.evaluate(() => Module.page.lastPresentMs - Module.page.lastInputMs));
    await page.mouse.up();
    await web.settle(page, 100);
  }
  figures.push(['input to frame (median, max)',
                `${median(delays).toFixed(1)} ms, ${Math.max(...delays).toFixed(1)} ms`]);

  await browser.close();
  await server.close();
  for (const [name, value] of figures) console.log(`| ${name} | ${value} |`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
