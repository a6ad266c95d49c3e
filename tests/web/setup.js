// SPDX-License-Identifier: MIT
// The setup every browser test file shares: before its first test the built site served and
// headless Chromium launched, with a scratch folder for the files its tests write if it asks for
// one; after its last test all of them closed and removed.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before } = require('node:test');
const web = require('./browser.js');

// Called at the top of a test file. serve: false for a file that serves its sites itself; scratch:
// the name prefix of a fresh temporary folder. Returns the setup: its browser, server and folder are
// set before the first test runs.
function useBrowser({ serve = true, scratch = null } = {}) {
  const setup = {
    browser: null,
    server: null,
    folder: null,
    // Opens the served page with query ('' or '?clock=...') in a new tab of context (the browser's
    // own unless given) and waits for the game's first frame; options as for web.openGame.
    openGame(query = '', { context = setup.browser, ...options } = {}) {
      return web.openGame(context, `${setup.server.origin}/${query}`, options);
    },
  };
  before(async () => {
    if (serve) setup.server = await web.serveSite();
    setup.browser = await web.launchBrowser();
    if (scratch) setup.folder = fs.mkdtempSync(path.join(os.tmpdir(), scratch));
  });
  after(async () => {
    await setup.browser?.close();
    await setup.server?.close();
    if (setup.folder) fs.rmSync(setup.folder, { recursive: true, force: true });
  });
  return setup;
}

module.exports = { useBrowser };
