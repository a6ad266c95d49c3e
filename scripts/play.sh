#!/usr/bin/env bash
# Installs what picswap needs, builds it and starts the game in the per-user data directory.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target picswap

# --user-data keeps the files in ${XDG_DATA_HOME:-~/.local/share}/picswap and copies the shipped
# pictures there the first time, so scores stay with the player and out of the source tree.
exec build/picswap --user-data "$@"
