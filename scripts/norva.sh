#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Norva needs, builds it and starts it on its program folder.
# Usage: scripts/norva.sh [program folder]   (default: ~/Norva)
# NORVA makes the folder from the built files at first start; each later start brings in the new
# lessons, sequences and questionnaires of the build, keeping whatever a teacher changed there.
# Learners' files live in the folder chosen at first use.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier="${1:-$HOME/Norva}"
bash "$racine/scripts/install-deps.sh"
bash "$racine/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Aucun écran graphique : NORVA démarre dans un écran virtuel (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$racine/build/src/norva" "$dossier"
fi
exec "$racine/build/src/norva" "$dossier"
