#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence line at the head of every source file: C++ sources and headers, CMake files, shell
# scripts, the packaging's rules and tests. Without argument, lists the files that lack it and
# fails when there is one; with --ajouter, adds it where it lacks (after a #! line).
# Usage: scripts/spdx.sh [--ajouter]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
ligne='SPDX-License-Identifier: GPL-3.0-or-later'

sources() {
  cd "$racine"
  find . \( -path ./.git -o -path './build*' -o -path './obj-*' -o -path ./debian/.debhelper \
            -o -path ./debian/norva -o -path ./debian/tmp -o -path ./fuzz/corpus \) -prune -o -type f \
         \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name CMakeLists.txt -o -name '*.cmake' \
            -o -path ./.ci/run -o -path ./debian/rules -o -path './debian/tests/*' \) \
         ! -path ./debian/tests/control -print | sed 's,^\./,,' | sort
}

# The marker of a comment in the file's language.
commentaire() {
  case $1 in
    *.cpp | *.h) echo '//' ;;
    *) echo '#' ;;
  esac
}

manquants=0
while IFS= read -r fichier; do
  head -n 2 "$racine/$fichier" | grep -q "$ligne" && continue
  if [ "${1:-}" = --ajouter ]; then
    entete="$(commentaire "$fichier") $ligne"
    if head -n 1 "$racine/$fichier" | grep -q '^#!'; then
      sed -i "1a $entete" "$racine/$fichier"
    else
      sed -i "1i $entete" "$racine/$fichier"
    fi
  else
    echo "no licence line: $fichier" >&2
    manquants=$((manquants + 1))
  fi
done < <(sources)
[ "$manquants" -eq 0 ]
