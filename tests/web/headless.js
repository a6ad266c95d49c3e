// SPDX-License-Identifier: MIT
// Runs the native program headless on a script of protocol commands, in a data directory of its
// own, for the frames, dumps and tones the browser must match.
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { ROOT } = require('./browser.js');

const PROGRAM = process.env.PICSWAP_PROGRAM || path.join(ROOT, 'build', 'picswap');

// A fresh data directory holding the shipped pictures (and scoreFile's bytes as SCORE.DAT).
function dataDirectory(scoreFile) {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'picswap-web-test-'));
  for (const name of ['TIT.grh', 'tit.pal', 'RIREZ.grh', 'RIREZ.pal']) {
    fs.copyFileSync(path.join(ROOT, 'assets', name), path.join(directory, name));
  }
  if (scoreFile) fs.writeFileSync(path.join(directory, 'SCORE.DAT'), scoreFile);
  return directory;
}

// Runs the commands; file names in them (png, dump) are taken inside the returned directory.
// Returns { directory, output }.
function runHeadless(commands, { clock = '12:00:00.00', scoreFile = null } = {}) {
  const directory = dataDirectory(scoreFile);
  const result = spawnSync(PROGRAM, ['--headless', '--clock', clock, '--data-dir', directory],
                           { input: commands.join('\n') + '\nquit\n', cwd: directory,
                             encoding: 'utf8', timeout: 120000 });
  if (result.status !== 0) {
    throw new Error(`headless run failed (${result.status}): ${result.stderr}`);
  }
  return { directory, output: result.stdout };
}

// The lines of the answers to `tones` commands: [{ start, frequency, periods }].
function parseTones(output) {
  return output.split('\n').map((line) => line.trim().split(' '))
    .filter((fields) => fields.length === 3 && fields.every((f) => /^[0-9.]+$/.test(f)))
    .map(([start, frequency, periods]) => ({ start: Number(start), frequency: Number(frequency),
                                             periods: Number(periods) }));
}

module.exports = { runHeadless, parseTones, dataDirectory };
