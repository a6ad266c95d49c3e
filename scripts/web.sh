#!/usr/bin/env bash
# The browser edition: `bash scripts/web.sh build` builds the static site into build-web/site/ with
# Debian's emscripten; `bash scripts/web.sh` builds it and serves it on http://127.0.0.1:8080/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's emcc finds its Node.js modules here even under a Node.js that is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

build() {
  if ! command -v emcmake >/dev/null; then
    echo "web.sh: emscripten is missing; run: bash scripts/install-deps.sh test" >&2
    exit 1
  fi
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DPICSWAP_TESTS=OFF \
    -DPICSWAP_WITH_SDL=OFF >/dev/null
  cmake --build build-web -j"${WEB_JOBS:-2}"
}

case "${1:-serve}" in
  build)
    build
    ;;
  serve)
    build
    echo "picswap: http://127.0.0.1:${PORT:-8080}/ (Ctrl+C stops the server)"
    exec python3 -m http.server "${PORT:-8080}" --bind 127.0.0.1 --directory build-web/site
    ;;
  *)
    echo "usage: bash scripts/web.sh [build|serve]" >&2
    exit 2
    ;;
esac
