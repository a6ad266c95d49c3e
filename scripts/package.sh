#!/usr/bin/env bash
# Builds the Debian package picswap_<version>_<arch>.deb from this tree with dpkg-buildpackage and
# checks it with lintian (no error, no warning). The package and its debug symbols land in
# PACKAGE_OUT (default build-deb/); the path of the package is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${PACKAGE_OUT:-build-deb}
bash scripts/install-deps.sh package

# debian/changelog names the package's version; it must be the version the program reports.
version=$(sed -n 's/^project(picswap VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
changelog_version=$(dpkg-parsechangelog --show-field Version)
if [ "$version" != "$changelog_version" ]; then
  echo "package.sh: CMakeLists.txt says $version, debian/changelog says $changelog_version" >&2
  exit 1
fi

# dpkg-buildpackage writes into the tree and puts its results beside it, so it works on a copy:
# the files git knows and new ones it does not ignore (build folders stay out).
mkdir -p "$out"
out=$(cd "$out" && pwd)
source_copy="$out/picswap-$version"
rm -rf "$source_copy" "$out"/picswap_* "$out"/picswap-dbgsym_*
mkdir -p "$source_copy"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - | tar -xf - -C "$source_copy"
else
  tar --exclude='./build*' -cf - . | tar -xf - -C "$source_copy"
fi

# A compiler cache makes the second build of the tree cheap; debhelper gives the build a home of
# its own, so the cache is named by its folder.
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
  export CCACHE_DIR
fi

(cd "$source_copy" && dpkg-buildpackage --build=binary --no-sign -J"$(nproc)")

deb="$out/picswap_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb"
lintian --fail-on error,warning --info "$out"/picswap_"$version"_*.changes
echo "$deb"
