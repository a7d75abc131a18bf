#!/usr/bin/env bash
# Installs what Norva needs, builds it and runs every test offscreen. Screens the tests visit
# are saved as PNG files in build/screens/.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
bash "$racine/scripts/install-deps.sh"
bash "$racine/scripts/build.sh"
cd "$racine/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
