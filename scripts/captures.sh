#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the screenshots the AppStream metainfo lists from the screens the tests saved
# (build/screens/, after scripts/tests.sh) to data/bureau/captures/, under stable names.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
ecrans="$racine/build/screens"
captures="$racine/data/bureau/captures"
declare -A choix=(
  [identification]=ecran-feuille1-choix-1024x768
  [jumeaux]=ecran-jumeaux-1024x768
  [questionnaire]=ecran-livres-question-1024x768
)
mkdir -p "$captures"
for nom in "${!choix[@]}"; do
  source="$ecrans/${choix[$nom]}.png"
  [ -f "$source" ] || { echo "captures.sh: $source is missing: run scripts/tests.sh first" >&2; exit 1; }
  cp "$source" "$captures/$nom.png"
done
