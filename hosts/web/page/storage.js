// SPDX-License-Identifier: MIT
// The game's storage (picswapPage.storage): its data directory in emscripten's IDBFS, kept in
// IndexedDB when the browser keeps it, and the Web Lock that lets one tab at a time update it.
// Several tabs share what is stored, each with its own copy in memory: a tab stores only the files
// it changed, whole, and never its copy of the rest, which another tab may have stored anew since.
'use strict';

(function () {
  const { DATA_DIR, SHIPPED_DIR, activity } = window.picswapPage;
  const { notice } = window.picswapPage.elements;
  const SCORE_LOCK = 'picswap-scores';
  const EIO = 5;  // the errno the game reads as a failed write

  let storageKept = true;
  // Loads everything stored into the data directory (IDBFS's populate).
  function loadStored() {
    return new Promise((resolve) => Module.FS.syncfs(true, (error) => resolve(error || null)));
  }
  function storageUnavailable() {
    storageKept = false;
    notice.textContent = 'This browser window keeps no storage: scores will not be kept.';
  }

  // ---- The files of the data directory, as this tab holds them ----
  function pathOf(name) {
    return DATA_DIR + '/' + name;
  }
  function fileNames() {
    return Module.FS.readdir(DATA_DIR).filter((name) => name !== '.' && name !== '..');
  }
  // Each file's modification time, by name.
  function modificationTimes() {
    return new Map(fileNames().map((name) => [name, Module.FS.stat(pathOf(name)).mtime.getTime()]));
  }
  // The files as they are now, copied, in the record form IDBFS keeps in IndexedDB.
  function capture(names) {
    return names.map((name) => {
      const stat = Module.FS.stat(pathOf(name));
      return { name, record: { timestamp: stat.mtime, mode: stat.mode,
                               contents: Module.FS.readFile(pathOf(name)) } };
    });
  }
  // Puts captured files back into the data directory, with their times.
  function restore(files) {
    for (const { name, record } of files) {
      Module.FS.writeFile(pathOf(name), record.contents);
      const time = record.timestamp.getTime();
      Module.FS.utime(pathOf(name), time, time);
    }
  }
  // Stores exactly these files in IndexedDB, in one transaction, where IDBFS's next load finds
  // them; nothing else stored is touched. Resolves to null, or to what failed.
  function putFiles(files) {
    if (files.length === 0) return Promise.resolve(null);
    const IDBFS = Module.FS.filesystems.IDBFS;
    return new Promise((resolve) => {
      IDBFS.getDB(DATA_DIR, (error, db) => {
        if (error) {
          resolve(error);
          return;
        }
        try {
          const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
          const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
          for (const { name, record } of files) store.put(record, pathOf(name));
          transaction.oncomplete = () => resolve(null);
          transaction.onabort = () => resolve(transaction.error || new Error('not stored'));
        } catch (failure) {
          resolve(failure);
        }
      });
    });
  }

  // ---- The lock between the tabs ----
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
  async function underLock(work) {
    await takeLock();
    try {
      return await work();
    } finally {
      giveLockBack();
    }
  }

  // Makes the data directory, loads it from IndexedDB and gives it the shipped pictures it lacks,
  // storing those. afterCopy runs once the pictures are in place.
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
      } catch (error) {
        storageUnavailable();
      }
    }
    const copyShippedPictures = () => {
      const missing = FS.readdir(SHIPPED_DIR).filter((name) => name !== '.' && name !== '..' &&
                                                     !FS.analyzePath(pathOf(name)).exists);
      for (const name of missing) FS.writeFile(pathOf(name), FS.readFile(SHIPPED_DIR + '/' + name));
      return missing;
    };
    if (!storageKept) {
      copyShippedPictures();
    } else {
      await underLock(async () => {
        if (await loadStored()) {
          storageUnavailable();
          copyShippedPictures();
        } else if (await putFiles(capture(copyShippedPictures()))) {
          storageUnavailable();
        }
      });
    }
    afterCopy();
  }

  // Stores these files of the data directory as they are now, under the lock; a failure is told
  // in the notice after what it already says. Module.page.storesPending counts the stores begun
  // and not yet done.
  async function storeFiles(names) {
    if (!storageKept) return;
    // Taken now: until the lock comes, this tab's own score update may load older ones over them.
    const files = capture(names);
    activity.storesPending += 1;
    try {
      const failure = await underLock(() => {
        restore(files);
        return putFiles(files);
      });
      if (failure) notice.textContent += ' It could not be stored for next time.';
    } finally {
      activity.storesPending -= 1;
    }
  }

  // The game's score update: the lock taken and the directory loaded before; after, the files the
  // game changed stored (when it asks) and the lock given back. Each returns 0 or the errno the
  // game reads.
  let loadedTimes = new Map();
  async function beginScoreUpdate() {
    if (!storageKept) return 0;
    await takeLock();
    if (await loadStored()) return EIO;
    loadedTimes = modificationTimes();
    return 0;
  }
  async function endScoreUpdate(store) {
    let result = 0;
    if (storageKept && store) {
      const changed = [...modificationTimes()].filter(([name, time]) => loadedTimes.get(name) !== time)
        .map(([name]) => name);
      if (await putFiles(capture(changed))) result = EIO;
    }
    giveLockBack();
    return result;
  }

  window.picswapPage.storage = { prepare, storeFiles, beginScoreUpdate, endScoreUpdate };
}());
