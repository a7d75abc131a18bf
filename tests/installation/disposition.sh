#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix under DESTDIR and checks what a desktop expects: the
# program, its delivered files, the menu entry, the icons and the metainfo, nothing outside the
# prefix; then starts the installed program once and checks it made the user's program folder.
# Usage: disposition.sh <cmake> <build folder>
set -euo pipefail
cmake=$1
construction=$2
essai=$(mktemp -d)
trap 'rm -rf "$essai"' EXIT
prefixe=/opt/norva-essai
DESTDIR="$essai/racine" "$cmake" --install "$construction" --prefix "$prefixe" > /dev/null
installe="$essai/racine$prefixe"

echec=0
manque() { echo "ABSENT: $1" >&2; echec=1; }
attendus=(bin/norva share/applications/fr.norva.norva.desktop share/metainfo/fr.norva.norva.metainfo.xml
          share/icons/hicolor/scalable/apps/fr.norva.norva.svg share/man/man1/norva.1)
for taille in 16 24 32 48 64 128 256; do
  attendus+=("share/icons/hicolor/${taille}x${taille}/apps/fr.norva.norva.png")
done
for f in "${attendus[@]}"; do [ -f "$installe/$f" ] || manque "$f"; done
[ -x "$installe/bin/norva" ] || manque "bin/norva (executable)"
diff -r "$construction/programme" "$installe/share/norva" || { echo "share/norva differs from the delivered files" >&2; echec=1; }
horsprefixe=$(cd "$essai/racine" && find . -mindepth 1 -not -path "./opt" -not -path "./opt/norva-essai" -not -path "./opt/norva-essai/*")
[ -z "$horsprefixe" ] || { echo "installed outside the prefix: $horsprefixe" >&2; echec=1; }
grep -q '^Exec=norva$' "$installe/share/applications/fr.norva.norva.desktop" || { echo "menu entry without Exec=norva" >&2; echec=1; }
grep -q '<release version="[0-9]' "$installe/share/metainfo/fr.norva.norva.metainfo.xml" || { echo "metainfo without its version" >&2; echec=1; }
if command -v appstreamcli > /dev/null; then
  # Even the pedantic notes count: a software centre shows what they point at.
  appstreamcli validate --no-net --pedantic "$installe/share/metainfo/fr.norva.norva.metainfo.xml" > "$essai/validation" 2>&1 \
    && ! grep -q '^[EWIP]: ' "$essai/validation" || { cat "$essai/validation" >&2; echec=1; }
fi
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$installe/share/applications/fr.norva.norva.desktop" || echec=1
fi

# The installed program, moved away from its prefix, still finds its delivered files and makes
# the user's folder in his home, writing nothing in its own tree.
mkdir -p "$essai/maison"
HOME="$essai/maison" QT_QPA_PLATFORM=offscreen timeout 3 "$installe/bin/norva" > /dev/null 2>&1 || true
for f in LECONS.LEC SEQUENCE.LEC DESSINS.LEC titre.wmf index.liv QUESTION.000 liste.liv; do
  cmp -s "$installe/share/norva/$f" "$essai/maison/Norva/$f" || { echo "~/Norva/$f not made at first start" >&2; echec=1; }
done
[ -f "$essai/maison/Norva/.livraison/LECONS.LEC" ] || { echo "~/Norva/.livraison not kept" >&2; echec=1; }
diff -r "$construction/programme" "$installe/share/norva" > /dev/null || { echo "the program wrote into share/norva" >&2; echec=1; }
exit $echec
