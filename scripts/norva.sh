#!/usr/bin/env bash
# Installs what Norva needs, builds it, prepares its program folder and starts it there.
# Usage: scripts/norva.sh [program folder]   (default: ~/Norva)
# The folder receives the shipped data files on first run; later runs never overwrite a file a
# teacher changed there. Learners' files live in the folder chosen at first use.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier="${1:-$HOME/Norva}"
bash "$racine/scripts/install-deps.sh"
bash "$racine/scripts/build.sh"
mkdir -p "$dossier"
cp -rn "$racine/build/programme/." "$dossier/"
cd "$dossier"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Aucun écran graphique : NORVA démarre dans un écran virtuel (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$racine/build/src/norva"
fi
exec "$racine/build/src/norva"
