// SPDX-License-Identifier: MIT
// picswap's page: the Module object that emscripten's picswap.js reads, wired from the parts the
// scripts before this one (in the site's page.js) put into picswapPage. The game's own code runs in
// picswap.js and calls Module.page; this must run before picswap.js does.
'use strict';

(function () {
  const { activity, events, keys, screen, audio, storage, clock, photo, controls } =
    window.picswapPage;

  // What the game waits for decides what a tap does, which of the game's keys show as buttons,
  // and when a board may be shared.
  function inputAwaited(awaited) {
    events.setAwaited(awaited);
    keys.show(awaited);
    controls.inputAwaited(awaited);
  }

  // The calls web_bridge.cpp makes, on the figures tests and measurements read.
  const page = Object.assign(activity, {
    peekEvent: events.peekEvent,
    present: screen.present,
    waitForEvent: events.waitForEvent,
    yieldToBrowser: events.yieldToBrowser,
    puzzleClockRead: controls.clockRead,
    inputAwaited,
    pinnedClock: clock.takePinned,
    audioQuiet: audio.quiet,
    audioSampleRate: audio.sampleRate,
    playSamples: audio.playSamples,
    beginScoreUpdate: storage.beginScoreUpdate,
    endScoreUpdate: storage.endScoreUpdate,
    programFinished: (status) => {
      inputAwaited('nothing');
      controls.programFinished(status);
    },
  });

  window.Module = {
    page,
    preRun: [() => {
      Module.addRunDependency('picswap-data');
      storage.prepare(photo.showShippedChoice)
        .then(() => Module.removeRunDependency('picswap-data'));
    }],
    onRuntimeInitialized: controls.run,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };
}());
