#!/usr/bin/env bash
# The browser edition's tests: builds the site with emscripten and plays it in headless Chromium
# (puppeteer-core, pinned in tests/web/package-lock.json) against the headless host of build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian ships npm apart from nodejs; a Node.js from elsewhere brings its own.
if ! command -v npm >/dev/null; then
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends npm
fi
bash scripts/web.sh build
program=$PWD/build/picswap
cd tests/web
npm ci --no-audit --no-fund --loglevel=error
PICSWAP_PROGRAM=$program node --test
