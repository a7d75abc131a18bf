#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The timed displays of activities D to G measured at the screen: for each screen size, a virtual
# X server whose framebuffer lies in a file, the program driven on it, a separate observer
# timing each display where it reaches the framebuffer; once idle, once with every core busy
# (stress-ng). Prints, per activity, the time on screen minus the time asked (median and
# worst, ms) and the displays shorter than asked. Run from the source folder after a build:
#     bash bench/ecran.sh [phases] [activities...]      (default 200 phases, D E F G)
# Each measure holds the machine-wide build lock where there is one, so that "idle" is idle.
set -euo pipefail
export LC_ALL=C
build=$(cd "${NORVA_BUILD:-build}" && pwd)

# One size, one load: bash bench/ecran.sh --etape 640x480 repos|charge phases activities...
if [ "${1:-}" = --etape ]; then
  taille=$2 charge=$3 phases=$4
  shift 4
  travail=$(mktemp -d)
  ecran=:$((90 + RANDOM % 100))
  Xvfb "$ecran" -screen 0 "${taille}x24" -fbdir "$travail" -nolisten tcp 2>/dev/null &
  xvfb=$!
  stress=
  trap 'kill $xvfb $stress 2>/dev/null || true; rm -rf "$travail"' EXIT
  if [ "$charge" = charge ]; then
    stress-ng --cpu "$(nproc)" --quiet &
    stress=$!
  fi
  sleep 1
  for a in "$@"; do
    # E reveals one button every 4 s or so: a quarter of the phases.
    n=$phases
    [ "$a" = E ] && n=$((phases / 4))
    DISPLAY=$ecran QT_QPA_PLATFORM=xcb NORVA_FB="$travail/Xvfb_screen0" \
      NORVA_OBSERVATEUR="$build/bench/bench_observateur" NORVA_RESULTATS="$travail/$a.txt" \
      NORVA_PHASES=$n "$build/bench/bench_affichage" --gtest_filter="Affichages.$a" >"$travail/$a.log" 2>&1 \
      || { echo "$a: échec"; tail -20 "$travail/$a.log"; }
    resultats="$travail/$a.txt"
    touch "$resultats"
    awk '$3 != "perdu" { print $3 - $2 }' "$resultats" | sort -g >"$travail/$a.ecarts"
    n=$(wc -l <"$travail/$a.ecarts")
    perdus=$(grep -c perdu "$resultats" || true)
    if [ "$n" -eq 0 ]; then
      printf '%s %-9s %-6s aucune mesure (perdus %d)\n' "$a" "$taille" "$charge" "$perdus"
      continue
    fi
    mediane=$(sed -n "$(((n + 1) / 2))p" "$travail/$a.ecarts")
    pire=$(tail -1 "$travail/$a.ecarts")
    courts=$(awk '$1 < -0.1' "$travail/$a.ecarts" | wc -l)
    printf '%s %-9s %-6s phases %4d  médiane %6.2f ms  pire %6.2f ms  plus courts %d  perdus %d\n' \
      "$a" "$taille" "$charge" "$n" "$mediane" "$pire" "$courts" "$perdus"
  done
  exit 0
fi

phases=${1:-200}
shift || true
activites=("$@")
[ ${#activites[@]} -gt 0 ] || activites=(D E F G)
verrou=()
[ -x /work/buildlock ] && verrou=(/work/buildlock)
for taille in 640x480 1920x1080; do
  for charge in repos charge; do
    "${verrou[@]}" bash "$0" --etape "$taille" "$charge" "$phases" "${activites[@]}"
  done
done
