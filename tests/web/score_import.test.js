// SPDX-License-Identifier: MIT
// Another score file in place of the page's, in headless Chromium: chosen with "Load scores" or
// dropped on the page, confirmed with both files' line counts, stored byte for byte; a file that is
// no score file is refused and the page's file stays.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const web = require('./browser.js');
const { useBrowser } = require('./setup.js');
const { readScoreFile } = require('./board.js');

const setup = useBrowser({ scratch: 'picswap-scores-' });

// A score file as the desktop game leaves it: CR LF lines, a name with bytes above 127, and a 1Ah
// with bytes behind it that the listing never shows.
const DESKTOP_SCORES = Buffer.concat([
  Buffer.from('RIREZ         Ada           43 \r\n', 'latin1'),
  Buffer.from('RIREZ         Zo\xe9 \xff         -7 \r\n', 'latin1'),
  Buffer.from('RIREZ         Bea           117 \r\n', 'latin1'),
  Buffer.from([0x1a, 0x00, 0xe9, 0xff, 0x0d]),
]);
// The page's own file before the import: one line.
const PAGE_SCORES = Buffer.from('RIREZ         Cy            51 \r\n', 'latin1');

// The two ways a score file reaches the page: "Load scores", and a file dropped on the page (sent
// as the browser sends a drop, with the file in its data transfer).
const GIVE_FILE = {
  chosen: async (page, file) => {
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#load-scores')]);
    await chooser.accept([file]);
  },
  dropped: async (page, file) => {
    await page.evaluate((content, name) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(content)], name));
      const canvas = document.getElementById('screen');
      for (const type of ['dragenter', 'dragover', 'drop']) {
        canvas.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
      }
    }, [...fs.readFileSync(file)], path.basename(file));
  },
};

// A fresh page at the title picture whose score file holds PAGE_SCORES, stored.
async function pageWithScores() {
  const context = await setup.browser.createBrowserContext();
  const page = await setup.openGame('', { context });
  await web.settle(page);
  await page.evaluate(async (content) => {
    Module.FS.writeFile('/picswap/SCORE.DAT', new Uint8Array(content));
    await picswapPage.storage.storeFiles(['SCORE.DAT']);
  }, [...PAGE_SCORES]);
  return { context, page };
}

// Answers the page's next confirmation with accept; resolves to its message.
function nextConfirmation(page, accept) {
  return new Promise((resolve) => {
    page.once('dialog', async (dialog) => {
      resolve(dialog.message());
      await (accept ? dialog.accept() : dialog.dismiss());
    });
  });
}

async function noticeMatches(page, pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(document.getElementById('notice').textContent),
                             { polling: 50 }, pattern.source);
}

for (const [how, giveFile] of Object.entries(GIVE_FILE)) {
  test(`a score file ${how} replaces the page's byte for byte, kept after a reload`, async () => {
    const { context, page } = await pageWithScores();
    const file = path.join(setup.folder, `desktop-${how}.dat`);
    fs.writeFileSync(file, DESKTOP_SCORES);
    const asked = nextConfirmation(page, true);
    await giveFile(page, file);
    const message = await asked;
    assert.match(message, /\(1 line\).*\(3 lines\)/, message);
    await noticeMatches(page, /are the page's now/);
    await page.waitForFunction(() => Module.page.storesPending === 0, { polling: 50 });

    const downloads = fs.mkdtempSync(path.join(setup.folder, 'download-'));
    assert.deepEqual(await web.downloadScores(page, downloads), DESKTOP_SCORES, 'the download');
    await page.reload();
    await web.waitForFirstFrame(page);
    await web.settle(page);
    assert.deepEqual(Buffer.from(await page.evaluate(readScoreFile)), DESKTOP_SCORES, 'after the reload');
    await context.close();
  });
}

// Files that stay out: each is refused with a message, or, at the player's no, kept out.
const KEPT_OUT = [
  { what: 'a picture chosen', give: GIVE_FILE.chosen, notice: /not a score file/,
    file: (page) => web.discPhoto(page, path.join(setup.folder, 'disc.png')) },
  { what: 'junk chosen', give: GIVE_FILE.chosen, notice: /not a score file/,
    file: async () => {
      const file = path.join(setup.folder, 'junk.bin');
      fs.writeFileSync(file, Buffer.from([0x52, 0x49, 0x00, 0x0a, 0xff, 0x0d, 0x33, 0x0d, 0x0a, 0x07]));
      return file;
    } },
  { what: 'junk dropped', give: GIVE_FILE.dropped, notice: /neither a picture nor a score file/,
    file: async () => {
      const file = path.join(setup.folder, 'notes.txt');
      fs.writeFileSync(file, 'shopping list\nmilk\n');
      return file;
    } },
  { what: 'a score file, the player saying no', give: GIVE_FILE.chosen, notice: /keeps its scores/,
    confirm: false,
    file: async () => {
      const file = path.join(setup.folder, 'declined.dat');
      fs.writeFileSync(file, DESKTOP_SCORES);
      return file;
    } },
];
for (const { what, give, file, notice, confirm } of KEPT_OUT) {
  test(`${what}: the page's score file stays as it was`, async () => {
    const { context, page } = await pageWithScores();
    let asked = false;
    page.on('dialog', (dialog) => {
      asked = true;
      dialog.dismiss();
    });
    await give(page, await file(page));
    await noticeMatches(page, notice);
    assert.equal(asked, confirm === false, 'asked to confirm');
    assert.deepEqual(Buffer.from(await page.evaluate(readScoreFile)), PAGE_SCORES);
    const pictureKept = await page.evaluate(() => !document.getElementById('shipped-picture').hidden);
    assert.equal(pictureKept, false, 'the puzzle keeps the shipped picture');
    await context.close();
  });
}

test('which files the page takes as score files', async () => {
  const page = await setup.openGame();
  const cases = [
    ['', true, 'an empty file, as the game creates it'],
    ['RIREZ         Ada           43 \r\n', true, 'a line as the game writes it'],
    ['RIREZ         Ada           43', true, 'a last line without its CR LF'],
    ['RIREZ         A\x01a           -43 \r\n\r\n', true, 'a control character in a name, a blank line'],
    ['RIREZ         Ada           43 \r\n\x1a\x00\x89PNG\r', true, 'anything after a 1Ah'],
    ['\x89PNG\r\n\x1a\n', false, "a PNG's header: a line without a move count"],
    ['RIREZ         Ada           43 \r', false, 'a CR without its LF'],
    ['RIREZ         Ada\n           43 \r\n', false, 'a LF without a CR'],
    ['RIREZ    \x00     Ada           43 \r\n', false, 'a NUL in the text'],
    ['RIREZ         R2D2\r\n', false, 'a word mixing digits and letters is no move count'],
  ];
  const verdicts = await page.evaluate((texts) => texts.map((text) =>
    picswapPage.scoreText.isScoreFile(Uint8Array.from(text, (c) => c.charCodeAt(0)))),
  cases.map(([text]) => text));
  cases.forEach(([, expected, what], i) => assert.equal(verdicts[i], expected, what));
  await page.close();
});
