// SPDX-License-Identifier: MIT
// The game's storage (picswapPage.storage): its data directory in emscripten's IDBFS, kept in
// IndexedDB when the browser keeps it, and the Web Lock that lets one tab at a time update it.
'use strict';

(function () {
  const { DATA_DIR, SHIPPED_DIR } = window.picswapPage;
  const { notice } = window.picswapPage.elements;
  const SCORE_LOCK = 'picswap-scores';
  const EIO = 5;  // the errno the game reads as a failed write

  let storageKept = true;
  function syncStorage(populate) {
    return new Promise((resolve) => Module.FS.syncfs(populate, (error) => resolve(error || null)));
  }
  function storageUnavailable() {
    storageKept = false;
    notice.textContent = 'This browser window keeps no storage: scores will not be kept.';
  }
  function copyShippedPictures() {
    const FS = Module.FS;
    for (const name of FS.readdir(SHIPPED_DIR)) {
      if (name === '.' || name === '..') continue;
      if (!FS.analyzePath(DATA_DIR + '/' + name).exists) {
        FS.writeFile(DATA_DIR + '/' + name, FS.readFile(SHIPPED_DIR + '/' + name));
      }
    }
  }

  // Makes the data directory, loads it from IndexedDB and gives it the shipped pictures it lacks.
  // afterCopy runs once the pictures are in place, before they are stored.
  async function prepare(afterCopy) {
    const FS = Module.FS;
    FS.mkdir(DATA_DIR);
    // Without IndexedDB (some private windows) the directory stays in memory; emscripten's IDBFS
    // would abort the program rather than report it.
    if (!window.indexedDB) {
      storageUnavailable();
    } else {
      try {
        FS.mount(FS.filesystems.IDBFS, {}, DATA_DIR);
        if (await syncStorage(true)) storageUnavailable();
      } catch (error) {
        storageUnavailable();
      }
    }
    copyShippedPictures();
    afterCopy();
    if (storageKept && await syncStorage(false)) storageUnavailable();
  }

  let releaseLock = null;
  function takeLock() {
    if (!navigator.locks) return Promise.resolve();  // pages served without https have none
    return new Promise((acquired) => {
      navigator.locks.request(SCORE_LOCK, () => new Promise((release) => {
        releaseLock = release;
        acquired();
      }));
    });
  }
  function giveLockBack() {
    if (releaseLock) {
      releaseLock();
      releaseLock = null;
    }
  }

  // Stores the data directory's files as they are now, under the lock; a failure is told in the
  // notice after what it already says.
  async function storeFiles() {
    if (!storageKept) return;
    await takeLock();
    try {
      if (await syncStorage(false)) notice.textContent += ' It could not be stored for next time.';
    } finally {
      giveLockBack();
    }
  }

  // The game's score update: the lock taken and the directory reloaded before, stored (when the
  // game asks) and the lock given back after. Each returns 0 or the errno the game reads.
  async function beginScoreUpdate() {
    if (!storageKept) return 0;
    await takeLock();
    return (await syncStorage(true)) ? EIO : 0;
  }
  async function endScoreUpdate(store) {
    let result = 0;
    if (storageKept && store && await syncStorage(false)) result = EIO;
    giveLockBack();
    return result;
  }

  window.picswapPage.storage = { prepare, storeFiles, beginScoreUpdate, endScoreUpdate };
}());
