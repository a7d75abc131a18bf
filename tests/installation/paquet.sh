#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package and the AppStream metainfo tell the same release: the upstream version of
# the first entry of debian/changelog is the program's, and the metainfo's newest release has
# that version and the entry's date. Each screenshot the metainfo lists is a PNG picture kept in
# data/bureau/captures/.
# Usage: paquet.sh <source folder> <build folder> <program version>
set -euo pipefail
source=$1
construction=$2
version=$3
echec=0

entree=$(head -n 1 "$source/debian/changelog")
versiondebian=$(sed -E 's/^norva \(([^)]*)\).*/\1/' <<< "$entree")
[ "${versiondebian%-*}" = "$version" ] ||
  { echo "debian/changelog is at $versiondebian, the program at $version" >&2; echec=1; }
signature=$(grep -m1 '^ -- ' "$source/debian/changelog")
datedebian=$(date -u -d "${signature##*>  }" +%F)

metainfo="$construction/data/bureau/fr.norva.norva.metainfo.xml"
release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
[[ $release == *"version=\"$version\""* ]] || { echo "metainfo's newest release: $release, not $version" >&2; echec=1; }
[[ $release == *"date=\"$datedebian\""* ]] ||
  { echo "metainfo's newest release: $release, debian/changelog dated $datedebian" >&2; echec=1; }

images=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed -E 's,.*>([^<]*)</image>,\1,')
[ -n "$images" ] || { echo "the metainfo lists no screenshot" >&2; echec=1; }
for url in $images; do
  capture="$source/data/bureau/captures/$(basename "$url")"
  [ "$(head -c 8 "$capture" 2> /dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    { echo "screenshot $url: no PNG $capture" >&2; echec=1; }
done
exit $echec
