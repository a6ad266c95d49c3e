#!/usr/bin/env bash
# Installs what picswap needs, builds it, prepares the per-user data directory with the shipped
# pictures, and starts the game there, so scores stay with the player and out of the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target picswap

data_dir=${XDG_DATA_HOME:-$HOME/.local/share}/picswap
mkdir -p "$data_dir"
for file in assets/*; do
  [ -e "$data_dir/$(basename "$file")" ] || cp "$file" "$data_dir/"
done
exec build/picswap --data-dir "$data_dir" "$@"
