#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Norva needs, builds it and runs every test offscreen. Screens the tests visit
# are saved as PNG files in build/screens/. Where clang with libFuzzer is present, each fuzz
# target then runs for 20 seconds (scripts/fuzz.sh); a crash fails the run. As root with the
# packaging tools, the Debian package is then built, checked by lintian and its autopkgtest run
# (scripts/paquet-local.sh).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/scripts/install-deps.sh"
bash "$racine/scripts/build.sh"
cd "$racine/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

# libFuzzer comes with clang's runtime (Debian libclang-rt-14-dev), which clang alone lacks.
essai='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if command -v clang++ > /dev/null &&
   echo "$essai" | clang++ -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - 2> /dev/null; then
  bash "$racine/scripts/fuzz.sh" 20
else
  echo "Fuzz targets not run: clang++ with libFuzzer (Debian clang, libclang-rt-14-dev) is not installed."
fi

if [ "$(id -u)" -eq 0 ] && command -v dpkg-buildpackage > /dev/null && command -v lintian > /dev/null &&
   command -v autopkgtest > /dev/null; then
  bash "$racine/scripts/paquet-local.sh"
else
  echo "Debian package not checked: needs root, dpkg-buildpackage, lintian and autopkgtest."
fi
