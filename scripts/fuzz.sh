#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs each (or only the targets named after the time) for the
# given number of seconds (600 by default), one after the other, from the seeds of
# fuzz/corpus/<target>/. Prints per target its time, executions and crashes; exits non-zero
# when any target crashed (the input is kept in build-fuzz/artefacts/).
# NORVA_VERROU=<file> takes that lock for the build only.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
secondes=${1:-600}
shift || true
construction="$racine/build-fuzz"
command -v clang++ > /dev/null || { echo "fuzz.sh: clang++ is needed (apt-get install clang libclang-rt-14-dev)" >&2; exit 2; }

verrou=()
[ -n "${NORVA_VERROU:-}" ] && verrou=(flock "$NORVA_VERROU")
# The data builders of the build run instrumented too; their leaks at exit are not the readers'.
CC=clang CXX=clang++ cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNORVA_FUZZ=ON -DNORVA_TESTS=OFF > /dev/null
ASAN_OPTIONS=detect_leaks=0 "${verrou[@]}" cmake --build "$construction" --target fuzz_tout -j "$(nproc)" > /dev/null

artefacts="$construction/artefacts"
journaux="$construction/journaux"
mkdir -p "$artefacts" "$journaux"
echec=0
cibles=("$@")
if [ ${#cibles[@]} -eq 0 ]; then
  # The targets are the programs of build-fuzz/fuzz/ (the build also leaves folders there).
  for programme in "$construction"/fuzz/fuzz_*; do
    [ -f "$programme" ] && [ -x "$programme" ] && cibles+=("$(basename "$programme" | sed 's/^fuzz_//')")
  done
fi
for cible in "${cibles[@]}"; do
  programme="$construction/fuzz/fuzz_$cible"
  [ -f "$programme" ] && [ -x "$programme" ] || { echo "fuzz.sh: no target $cible" >&2; exit 2; }
  travail="$construction/corpus/$cible"
  mkdir -p "$travail"
  rm -f "$artefacts/$cible-"*
  journal="$journaux/$cible.log"
  debut=$(date +%s)
  statut=0
  nice -n 19 "$programme" -max_total_time="$secondes" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$artefacts/$cible-" "$travail" "$racine/fuzz/corpus/$cible" > "$journal" 2>&1 || statut=$?
  duree=$(( $(date +%s) - debut ))
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -1)
  plantages=$(find "$artefacts" -name "$cible-*" | wc -l)
  if [ "$statut" -ne 0 ] && [ "$plantages" -eq 0 ]; then
    plantages=1
  fi
  printf '%-14s %5s s  %10s executions  %s crashes\n' "$cible" "$duree" "${executions:-?}" "$plantages"
  if [ "$plantages" -ne 0 ]; then
    echec=1
    grep -m1 -A12 "ERROR\|runtime error\|Timeout\|out-of-memory" "$journal" || tail -20 "$journal"
  fi
done
exit "$echec"
