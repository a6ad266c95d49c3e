// SPDX-License-Identifier: MIT
// The page's storage with several tabs open in headless Chromium: what one tab stores (a photo, the
// shipped picture again) never undoes a score that another tab stored after it opened, and a score
// file loaded in one tab is the one the next score in any tab goes into.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { isDeepStrictEqual } = require('node:util');
const { before, test } = require('node:test');
const web = require('./browser.js');
const { useBrowser } = require('./setup.js');
const { scrambledBoard, solveBoard, readScoreFile } = require('./board.js');

const CLOCK = '10:20:30.40';

const setup = useBrowser({ scratch: 'picswap-storage-' });
let board;
before(() => {
  board = scrambledBoard(CLOCK);
});

// A tab of its own in the context, its game waiting at the title picture.
async function openTab(context, query = '') {
  const page = await setup.openGame(query, { context });
  await web.settle(page);
  return page;
}

// Waits until everything the tab has begun to store is stored.
async function stored(page) {
  await page.waitForFunction(() => Module.page.storesPending === 0, { polling: 50 });
}

// A photo chosen in the tab, converted into its next puzzle; resolves to its puzzle's files.
async function choosePhoto(page, colour) {
  const file = await web.discPhoto(page, path.join(setup.folder, `${colour.slice(1)}.png`), colour);
  await (await page.$('#photo')).uploadFile(file);
  await page.waitForFunction(() => /next puzzle/.test(document.getElementById('notice').textContent),
                             { polling: 50 });
  const files = await page.evaluate(puzzleFiles);
  await stored(page);
  return files;
}
function puzzleFiles() {
  return ['RIREZ.grh', 'RIREZ.pal'].map((name) => Array.from(Module.FS.readFile('/picswap/' + name)));
}

// The tab (opened with ?clock=CLOCK) plays its first puzzle to the name entry and types name.
async function solveToNameEntry(page, name) {
  await page.bringToFront();
  await web.startPuzzle(page);
  await solveBoard(page, [...board]);
  await web.settle(page, 500);
  await page.keyboard.press('Enter');  // past the fanfare's wait
  await web.settle(page);
  await page.keyboard.type(name);
}

// What the tab finds stored once it is loaded afresh: the score file and the puzzle's files.
async function reloaded(page) {
  await page.bringToFront();
  await page.reload();
  await web.waitForFirstFrame(page);
  await web.settle(page);
  return { score: Buffer.from(await page.evaluate(readScoreFile)).toString('latin1'),
           puzzle: await page.evaluate(puzzleFiles) };
}

// Tab 1 and tab 2 open; tab 2 stores a score; then tab 1, whose copy of the score file is older,
// stores a picture.
const STORES_IN_THE_OLDER_TAB = {
  'its own photo': { before: async () => {}, after: (tab) => choosePhoto(tab, '#d01010') },
  'the shipped picture again': {
    before: (tab) => choosePhoto(tab, '#1010d0'),
    after: async (tab) => {
      await tab.bringToFront();
      await tab.click('#shipped-picture');
      await stored(tab);
    },
  },
};
for (const [what, steps] of Object.entries(STORES_IN_THE_OLDER_TAB)) {
  test(`a tab that stores ${what} keeps the score another tab stored after it opened`, async () => {
    const context = await setup.browser.createBrowserContext();
    const tab1 = await openTab(context);
    const tab2 = await openTab(context, `?clock=${CLOCK}`);
    await steps.before(tab1);
    await solveToNameEntry(tab2, 'Ada');
    await tab2.keyboard.press('Enter');
    await web.settle(tab2);
    const score = Buffer.from(await tab2.evaluate(readScoreFile)).toString('latin1');
    assert.match(score, /^RIREZ {9}Ada {11}/);

    await steps.after(tab1);
    assert.equal((await reloaded(tab1)).score, score, 'the score file after tab 1 stored');
    await context.close();
  });
}

test('two tabs storing photos while a third adds a score keep the score and one whole photo', async () => {
  const context = await setup.browser.createBrowserContext();
  const photoTabs = [await openTab(context), await openTab(context)];
  const scoreTab = await openTab(context, `?clock=${CLOCK}`);
  await solveToNameEntry(scoreTab, 'Bea');
  const [, red, blue] = await Promise.all([
    scoreTab.keyboard.press('Enter').then(() => web.settle(scoreTab)),
    choosePhoto(photoTabs[0], '#d01010'),
    choosePhoto(photoTabs[1], '#1010d0'),
  ]);
  const score = Buffer.from(await scoreTab.evaluate(readScoreFile)).toString('latin1');
  assert.match(score, /^RIREZ {9}Bea {11}/);

  const kept = await reloaded(photoTabs[0]);
  assert.equal(kept.score, score, 'the score file');
  assert.notDeepEqual(red, blue);
  assert.ok([red, blue].some((photo) => isDeepStrictEqual(photo, kept.puzzle)),
            'the stored picture and palette are those of one photo');
  await context.close();
});

test('a score file loaded in one tab is the file another tab adds its next score to', async () => {
  const context = await setup.browser.createBrowserContext();
  const scoreTab = await openTab(context, `?clock=${CLOCK}`);
  const loadingTab = await openTab(context);
  const loaded = 'RIREZ         Old           99 \r\n';
  const file = path.join(setup.folder, 'loaded.dat');
  fs.writeFileSync(file, loaded, 'latin1');
  loadingTab.once('dialog', (dialog) => dialog.accept());
  await loadingTab.bringToFront();
  const [chooser] = await Promise.all([loadingTab.waitForFileChooser(),
                                       loadingTab.click('#load-scores')]);
  await chooser.accept([file]);
  await loadingTab.waitForFunction(() => /page's now/.test(document.getElementById('notice').textContent),
                                   { polling: 50 });
  await stored(loadingTab);

  await solveToNameEntry(scoreTab, 'Ada');
  await scoreTab.keyboard.press('Enter');
  await web.settle(scoreTab);
  const score = (await reloaded(loadingTab)).score;
  assert.ok(score.startsWith(loaded), JSON.stringify(score));
  assert.match(score.slice(loaded.length), /^RIREZ {9}Ada {11} ?\d+ \r\n$/);
  await context.close();
});
