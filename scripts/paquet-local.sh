#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package on this machine in build-paquet/, without its tests (run them with
# scripts/tests.sh), checks it with lintian (no error or warning allowed) and runs its
# autopkgtest here, which installs the package and the test's needs on this machine: for CI
# and for a machine given to it. NORVA_TRAVAUX=<n> sets the build's jobs (all processors by
# default). The round in fresh chroots is scripts/paquet-debian.sh.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$racine/debian/changelog" -S Version)
amont=${version%-*}
travail="$racine/build-paquet"
rm -rf "$travail"
mkdir -p "$travail/norva-$amont"
( cd "$racine" && git ls-files -co --exclude-standard | tar -c --files-from=- ) | tar -x -C "$travail/norva-$amont"
( cd "$travail/norva-$amont" &&
  DEB_BUILD_OPTIONS="nocheck parallel=${NORVA_TRAVAUX:-$(nproc)}" DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc -b > "$travail/dpkg-buildpackage.log" 2>&1 ) ||
  { tail -40 "$travail/dpkg-buildpackage.log" >&2; exit 1; }
echo "== lintian --info --display-info --fail-on error,warning"
lintian --info --display-info --fail-on error,warning "$travail"/norva_"${version}"_*.changes
echo "== autopkgtest -- null"
autopkgtest "$travail"/norva_"${version}"_*.deb "$travail/norva-$amont" -- null
