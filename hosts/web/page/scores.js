// SPDX-License-Identifier: MIT
// The score file between the page and the player (picswapPage.scores): "Download scores" saves it,
// "Load scores" (or a score file dropped on the page) puts another in its place, byte for byte.
'use strict';

(function () {
  const { DATA_DIR, storage, scoreText } = window.picswapPage;
  const { notice, downloadScores, loadScores, scoresInput } = window.picswapPage.elements;

  // The score file's name in the data directory, in whatever letter case it has, or undefined.
  function scoreFileName() {
    return Module.FS.readdir(DATA_DIR).find((name) => /^score\.dat$/i.test(name));
  }

  // ---- The score file as a download, byte for byte as stored ----
  downloadScores.addEventListener('click', () => {
    const name = scoreFileName();
    if (!name) {
      notice.textContent = 'No scores yet: solve a puzzle first.';
      return;
    }
    const blob = new Blob([Module.FS.readFile(DATA_DIR + '/' + name)],
                          { type: 'application/octet-stream' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'SCORE.DAT';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });

  // ---- Another score file in place of the page's ----
  const linesText = (count) => `${count} line${count === 1 ? '' : 's'}`;

  // Puts file in place of the page's score file once the player confirms it. A file that is no
  // score file is refused with refusal, and the page's file stays as it was.
  async function importScores(file, refusal = 'This file is not a score file; the page keeps its scores.') {
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {  // gone since it was chosen, unreadable, or too large for the device
      notice.textContent = 'This file could not be read; the page keeps its scores.';
      return;
    }
    if (!scoreText.isScoreFile(bytes)) {
      notice.textContent = refusal;
      return;
    }
    const existing = scoreFileName();
    const name = existing || 'SCORE.DAT';
    const path = DATA_DIR + '/' + name;
    const own = existing ? Module.FS.readFile(path) : new Uint8Array(0);
    if (!confirm(`Replace this page's scores (${linesText(scoreText.lineCount(own))}) with ` +
                 `those of ${file.name} (${linesText(scoreText.lineCount(bytes))})?`)) {
      notice.textContent = 'The page keeps its scores.';
      return;
    }
    // A new file under the name, as the game's own appends make one: a listing open on the old
    // one reads it to its end.
    if (existing) Module.FS.unlink(path);
    Module.FS.writeFile(path, bytes);
    notice.textContent = `The scores of ${file.name} are the page's now.`;
    await storage.storeFiles([name]);
  }

  loadScores.addEventListener('click', () => scoresInput.click());
  scoresInput.addEventListener('change', () => {
    if (scoresInput.files.length > 0) importScores(scoresInput.files[0]);
    scoresInput.value = '';
  });

  window.picswapPage.scores = { importScores };
}());
