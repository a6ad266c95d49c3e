// SPDX-License-Identifier: MIT
// picswap's page: the Module object that emscripten's picswap.js reads, wired from the parts the
// scripts before this one (in the site's page.js) put into picswapPage. The game's own code runs in
// picswap.js and calls Module.page; this must run before picswap.js does.
'use strict';

(function () {
  const { activity, input, screen, audio, storage, clock, photo, controls } = window.picswapPage;

  // The calls web_bridge.cpp makes, on the figures tests and measurements read.
  const page = Object.assign(activity, {
    peekEvent: input.peekEvent,
    present: screen.present,
    waitForEvent: input.waitForEvent,
    yieldToBrowser: input.yieldToBrowser,
    puzzleClockRead: controls.offerShareLink,
    pinnedClock: clock.takePinned,
    audioQuiet: audio.quiet,
    audioSampleRate: audio.sampleRate,
    playSamples: audio.playSamples,
    beginScoreUpdate: storage.beginScoreUpdate,
    endScoreUpdate: storage.endScoreUpdate,
    programFinished: controls.programFinished,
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
