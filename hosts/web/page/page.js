// SPDX-License-Identifier: MIT
// picswap's page: hands the browser's input, clock, audio and storage to the game and shows its
// frames on the canvas. The game's own code runs in picswap.js and calls Module.page.
'use strict';

(function () {
  const DATA_DIR = '/picswap';
  const SHIPPED_DIR = '/shipped';
  const SCORE_LOCK = 'picswap-scores';
  const EIO = 5;  // the errno the game reads as a failed write
  const TAP_SLOP_PX = 10;  // a touch that moves less than this is a tap, not a drag

  const canvas = document.getElementById('screen');
  const context2d = canvas.getContext('2d', { alpha: false });
  const frame = context2d.createImageData(320, 200);
  const frameWords = new Uint32Array(frame.data.buffer);
  const notice = document.getElementById('notice');
  const playAgain = document.getElementById('play-again');
  const squarePixels = document.getElementById('square-pixels');
  const share = document.getElementById('share');
  const downloadScores = document.getElementById('download-scores');
  const photoInput = document.getElementById('photo');
  const shippedPicture = document.getElementById('shipped-picture');

  // ---- Input: a queue the game takes from at its poll points ----
  const events = [];
  let wake = null;
  function wakeGame() {
    if (wake) {
      const resolve = wake;
      wake = null;
      resolve();
    }
  }
  function queue(event) {
    page.idleSince = null;
    page.lastInputMs = performance.now();
    events.push(Object.assign({ time: Math.floor(performance.now()) >>> 0, x: 0, y: 0,
                                buttons: 0, modifiers: 0, key: '' }, event));
    wakeGame();
  }
  function mouseUnits(clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    const clamp = (v, hi) => Math.min(hi, Math.max(0, Math.floor(v)));
    return { x: clamp((clientX - r.left) / r.width * 640, 639),
             y: clamp((clientY - r.top) / r.height * 200, 199) };
  }

  // Keys the browser must not act on while the game has the focus; with Ctrl or Meta held (and for
  // reload, full screen and the developer tools) the browser keeps its shortcuts.
  const BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);
  canvas.addEventListener('keydown', (e) => {
    startAudio();
    if (e.isComposing || e.key === 'Unidentified') return;
    const modifiers = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    queue({ type: 1, key: e.key.slice(0, 24), modifiers });
    if (!e.metaKey && !(e.ctrlKey && e.key !== 'c' && e.key !== 'Pause') && !BROWSER_KEYS.has(e.key)) {
      e.preventDefault();
    }
  });
  canvas.addEventListener('mousemove', (e) => queue(Object.assign({ type: 2 }, mouseUnits(e.clientX, e.clientY))));
  function buttonsChanged(e) {
    queue(Object.assign({ type: 3, buttons: e.buttons & 7 }, mouseUnits(e.clientX, e.clientY)));
  }
  canvas.addEventListener('mousedown', (e) => {
    startAudio();
    canvas.focus();
    queue(Object.assign({ type: 2 }, mouseUnits(e.clientX, e.clientY)));
    buttonsChanged(e);
    e.preventDefault();
  });
  window.addEventListener('mouseup', buttonsChanged);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // Touch: a tap is a click where the finger was; a drag moves the pointer, so a picked square's
  // preview follows the finger.
  let touch = null;
  canvas.addEventListener('touchstart', (e) => {
    startAudio();
    canvas.focus();
    const t = e.changedTouches[0];
    touch = { id: t.identifier, x: t.clientX, y: t.clientY, dragging: false };
    queue(Object.assign({ type: 2 }, mouseUnits(t.clientX, t.clientY)));
    e.preventDefault();
  }, { passive: false });
  canvas.addEventListener('touchmove', (e) => {
    for (const t of e.changedTouches) {
      if (!touch || t.identifier !== touch.id) continue;
      if (Math.hypot(t.clientX - touch.x, t.clientY - touch.y) >= TAP_SLOP_PX) touch.dragging = true;
      if (touch.dragging) queue(Object.assign({ type: 2 }, mouseUnits(t.clientX, t.clientY)));
    }
    e.preventDefault();
  }, { passive: false });
  canvas.addEventListener('touchend', (e) => {
    for (const t of e.changedTouches) {
      if (!touch || t.identifier !== touch.id) continue;
      if (!touch.dragging) {
        const at = mouseUnits(t.clientX, t.clientY);
        queue(Object.assign({ type: 3, buttons: 1 }, at));
        queue(Object.assign({ type: 3, buttons: 0 }, at));
      }
      touch = null;
    }
    e.preventDefault();
  }, { passive: false });
  canvas.addEventListener('touchcancel', () => { touch = null; });
  document.addEventListener('visibilitychange', wakeGame);

  // ---- Audio: starts at the player's first gesture, as browsers demand ----
  let audio = null;
  let audioOffset = null;  // seconds added to a sample's time to place it on the audio clock
  // How far ahead of the audio clock a run of tones is placed: the game learns that a tone has
  // started at its next poll, which a long step (loading a picture) can hold back.
  const AUDIO_LEAD_S = 0.1;
  let pendingTail = null;  // the fade-out after the last tone, until the next tone follows it
  let scheduledEnd = 0;  // when on the audio clock the last sound scheduled ends
  // A running audio context costs the page CPU even in silence: it is suspended a second after the
  // last sound and resumed for the next.
  const AUDIO_IDLE_MS = 1000;
  let suspendTimer = null;
  function suspendWhenQuiet() {
    clearTimeout(suspendTimer);
    const quietInMs = Math.max(0, (scheduledEnd - audio.currentTime) * 1000) + AUDIO_IDLE_MS;
    suspendTimer = setTimeout(() => {
      if (audio.currentTime >= scheduledEnd) {
        audio.suspend();
      } else {
        suspendWhenQuiet();
      }
    }, quietInMs);
  }
  function startAudio() {
    if (!audio) {
      const AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return;
      audio = new AudioContextClass();
      // Started within the gesture, which lets the page resume it later without one.
      audio.resume();
      suspendWhenQuiet();
    }
  }

  // ---- Storage: the data directory in IndexedDB when the browser keeps it ----
  let storageKept = true;
  function syncStorage(populate) {
    return new Promise((resolve) => Module.FS.syncfs(populate, (error) => resolve(error || null)));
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
  // Whether the puzzle picture in the data directory is the player's own.
  function photoInUse() {
    const FS = Module.FS;
    const stored = FS.readFile(DATA_DIR + '/RIREZ.grh');
    const shipped = FS.readFile(SHIPPED_DIR + '/RIREZ.grh');
    return stored.length !== shipped.length || stored.some((byte, i) => byte !== shipped[i]);
  }
  function storageUnavailable() {
    storageKept = false;
    notice.textContent = 'This browser window keeps no storage: scores will not be kept.';
  }
  async function prepareData() {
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
    shippedPicture.hidden = !photoInUse();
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

  // ---- The clock parameter: ?clock=HH:MM:SS.cc pins the first clock read ----
  function clockParameter() {
    const text = new URLSearchParams(location.search).get('clock');
    const match = text && /^(\d\d):(\d\d):(\d\d)\.(\d\d)$/.exec(text);
    if (!match) return -1;
    const [h, m, s, c] = match.slice(1).map(Number);
    if (h > 23 || m > 59 || s > 59) return -1;
    return ((h * 60 + m) * 60 + s) * 100 + c;
  }
  let pinnedClock = clockParameter();
  function clockText(hundredths) {
    const two = (n) => String(n).padStart(2, '0');
    const seconds = Math.floor(hundredths / 100);
    return `${two(Math.floor(seconds / 3600))}:${two(Math.floor(seconds / 60) % 60)}:` +
           `${two(seconds % 60)}.${two(hundredths % 100)}`;
  }

  // ---- The player's own photo: decoded by the browser, converted by the game's converter ----
  // Larger photos are refused before decoding: their pixels alone would take hundreds of MB.
  const MAX_PHOTO_PIXELS = 40e6;
  async function storeFiles() {
    if (!storageKept) return;
    await takeLock();
    try {
      if (await syncStorage(false)) notice.textContent += ' It could not be stored for next time.';
    } finally {
      if (releaseLock) {
        releaseLock();
        releaseLock = null;
      }
    }
  }
  async function photoPixels(file) {
    const bitmap = await createImageBitmap(file);
    try {
      if (bitmap.width * bitmap.height > MAX_PHOTO_PIXELS) return null;
      const scratch = document.createElement('canvas');
      scratch.width = bitmap.width;
      scratch.height = bitmap.height;
      const context = scratch.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    } finally {
      bitmap.close();
    }
  }
  function convert(image) {
    const pointer = Module._malloc(image.data.length);
    if (!pointer) return { result: 1, message: 'The photo is too large for this device.' };
    try {
      Module.HEAPU8.set(image.data, pointer);
      // Called directly: ccall would take the game's pending sleep for this call's own.
      const result = Module._picswap_web_convert(image.width, image.height, pointer,
                                                 squarePixels.checked ? 1 : 0);
      return { result, message: Module.UTF8ToString(Module._picswap_web_convert_message()) };
    } finally {
      Module._free(pointer);
    }
  }
  async function usePhoto(file) {
    notice.textContent = 'Reading the photo...';
    let image;
    try {
      image = await photoPixels(file);
    } catch (error) {
      notice.textContent = 'This file is not a picture this browser can read; the puzzle keeps ' +
                           'its picture.';
      return;
    }
    if (!image) {
      notice.textContent = 'This photo is too large for this device; the puzzle keeps its picture.';
      return;
    }
    const { result, message } = convert(image);
    if (result !== 0) {
      notice.textContent = `${message} The puzzle keeps its picture.`;
      return;
    }
    notice.textContent = `Your photo is the next puzzle.${message ? ' ' + message : ''}`;
    shippedPicture.hidden = false;
    await storeFiles();
  }
  photoInput.addEventListener('change', () => {
    if (photoInput.files.length > 0) usePhoto(photoInput.files[0]);
    photoInput.value = '';
    canvas.focus();
  });
  document.addEventListener('dragover', (e) => {
    e.preventDefault();
    document.body.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    document.body.classList.remove('dragging');
    if (e.dataTransfer.files.length > 0) usePhoto(e.dataTransfer.files[0]);
  });
  shippedPicture.addEventListener('click', async () => {
    for (const name of ['RIREZ.grh', 'RIREZ.pal']) {
      Module.FS.writeFile(DATA_DIR + '/' + name, Module.FS.readFile(SHIPPED_DIR + '/' + name));
    }
    notice.textContent = 'The next puzzle uses the shipped picture.';
    shippedPicture.hidden = true;
    canvas.focus();
    await storeFiles();
  });

  // ---- The score file as a download, byte for byte as stored ----
  function scoreFileName() {
    return Module.FS.readdir(DATA_DIR).find((name) => /^score\.dat$/i.test(name));
  }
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
    canvas.focus();
  });

  let running = false;
  function run() {
    if (running) return;
    running = true;
    playAgain.hidden = true;
    canvas.focus();
    Module.ccall('picswap_web_run', 'number', [], [], { async: true });
  }
  playAgain.addEventListener('click', run);
  squarePixels.addEventListener('change', () => {
    document.body.classList.toggle('square', squarePixels.checked);
    canvas.focus();
  });

  const page = {
    firstFrameMs: null,
    framesPresented: 0,
    lastInputMs: null,  // when the last input was queued, and the last frame was presented
    lastPresentMs: null,
    // Since when the game has only waited for input (its idle waits are 20 ms and longer), or
    // null while it works: what tests and measurements wait for.
    idleSince: null,
    peekEvent(take) {
      return take ? events.shift() : events[0];
    },
    present(argb, width, height) {
      if (width === 320 && height === 200) {
        for (let i = 0; i < argb.length; ++i) {
          const v = argb[i];  // 0xAARRGGBB into the canvas's bytes R, G, B, A
          frameWords[i] = 0xff000000 | ((v & 0xff) << 16) | (v & 0xff00) | ((v >>> 16) & 0xff);
        }
        context2d.putImageData(frame, 0, 0);
      } else {
        // The 80-column start-up text screen, squeezed into the 320 pixels.
        const wide = new ImageData(width, height);
        const words = new Uint32Array(wide.data.buffer);
        for (let i = 0; i < argb.length; ++i) {
          const v = argb[i];
          words[i] = 0xff000000 | ((v & 0xff) << 16) | (v & 0xff00) | ((v >>> 16) & 0xff);
        }
        const scratch = document.createElement('canvas');
        scratch.width = width;
        scratch.height = height;
        scratch.getContext('2d').putImageData(wide, 0, 0);
        context2d.drawImage(scratch, 0, 0, 320, 200);
      }
      page.framesPresented += 1;
      page.lastPresentMs = performance.now();
      page.idleSince = null;
      if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
    },
    waitForEvent(timeoutMs) {
      if (timeoutMs >= 20 || timeoutMs < 0) {
        if (page.idleSince === null) page.idleSince = performance.now();
      } else {
        page.idleSince = null;
      }
      if (events.length > 0) return Promise.resolve();
      return new Promise((resolve) => {
        let timer = null;
        wake = () => {
          if (timer !== null) clearTimeout(timer);
          resolve();
        };
        if (timeoutMs >= 0) timer = setTimeout(wakeGame, timeoutMs);
      });
    },
    yieldToBrowser() {
      page.idleSince = null;
      return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        channel.port2.postMessage(0);
      });
    },
    puzzleClockRead(hundredths) {
      const url = new URL(location.href);
      url.searchParams.set('clock', clockText(hundredths));
      share.href = url.href;
      share.hidden = false;
    },
    pinnedClock() {
      const pinned = pinnedClock;
      pinnedClock = -1;  // only the first program after loading the page
      return pinned;
    },
    // Whether every sound scheduled so far has ended.
    audioQuiet() {
      return !audio || audio.currentTime >= scheduledEnd;
    },
    audioSampleRate() {
      return audio ? audio.sampleRate : 0;
    },
    playSamples(startSample, samples, tail) {
      if (!audio) return;
      if (audio.state === 'suspended') audio.resume();
      const rate = audio.sampleRate;
      if (!tail && pendingTail && pendingTail.startSample === startSample) {
        pendingTail.source.stop();  // the tone goes on: no fade-out between
      }
      let when = startSample / rate + audioOffset;
      if (audioOffset === null || when < audio.currentTime) {
        audioOffset = audio.currentTime + AUDIO_LEAD_S - startSample / rate;
        when = startSample / rate + audioOffset;
      }
      const buffer = audio.createBuffer(1, samples.length, rate);
      buffer.copyToChannel(samples, 0);
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      source.start(when);
      scheduledEnd = Math.max(scheduledEnd, when + samples.length / rate);
      suspendWhenQuiet();
      if (tail) pendingTail = { startSample, source };
    },
    async beginScoreUpdate() {
      if (!storageKept) return 0;
      await takeLock();
      return (await syncStorage(true)) ? EIO : 0;
    },
    async endScoreUpdate(store) {
      let result = 0;
      if (storageKept && store && await syncStorage(false)) result = EIO;
      if (releaseLock) {
        releaseLock();
        releaseLock = null;
      }
      return result;
    },
    programFinished() {
      running = false;
      playAgain.hidden = false;
    },
  };

  window.Module = {
    page,
    preRun: [() => {
      Module.addRunDependency('picswap-data');
      prepareData().then(() => Module.removeRunDependency('picswap-data'));
    }],
    onRuntimeInitialized: run,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };
}());
