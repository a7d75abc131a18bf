#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds NORVA's Debian package the way Debian builds it, then installs it as a school's computer
# receives it:
#  1. a fresh Debian 12 chroot made by debootstrap receives the Build-Depends and builds the
#     source and binary packages with dpkg-buildpackage, as an ordinary user (the tests run
#     offscreen during the build);
#  2. lintian --info checks them (no error or warning allowed);
#  3. a second fresh chroot installs the package with apt-get install ./norva_*.deb, then runs
#     its autopkgtest (debian/tests).
# Usage, as root: scripts/paquet-debian.sh [chroots folder]   (default /var/tmp/norva-chroots)
# The packages are left in <chroots folder>/paquets/. The chroots come from the Debian mirror
# this machine's apt uses (NORVA_MIRROR=<url> to choose another); the build runs as many jobs as
# the machine has processors (NORVA_TRAVAUX=<n> to choose); NORVA_VERROU=<file> takes that lock
# for the build and the autopkgtest only.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier=$(mkdir -p "${1:-/var/tmp/norva-chroots}" && cd "${1:-/var/tmp/norva-chroots}" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "paquet-debian.sh: run it as root (debootstrap, chroot)" >&2; exit 2; }
for outil in debootstrap lintian autopkgtest dpkg-parsechangelog; do
  command -v "$outil" > /dev/null || { echo "paquet-debian.sh: $outil is needed (scripts/install-deps.sh)" >&2; exit 2; }
done

verrou=()
[ -n "${NORVA_VERROU:-}" ] && verrou=(flock "$NORVA_VERROU")

# The bookworm mirror of this machine's apt sources (deb822 or one-line), else Debian's own.
miroir() {
  local url
  url=$(awk '/^URIs:/ { u = $2 } /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == "bookworm") { print u; exit } }' \
          /etc/apt/sources.list.d/*.sources 2> /dev/null | head -1)
  [ -n "$url" ] || url=$(sed -E 's/\[[^]]*\]//' /etc/apt/sources.list 2> /dev/null |
                           awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }')
  echo "${url:-http://deb.debian.org/debian}"
}
miroir=${NORVA_MIRROR:-$(miroir)}

montages=()
demonter() {
  local i
  for ((i = ${#montages[@]} - 1; i >= 0; i--)); do umount -l "${montages[i]}" 2> /dev/null || true; done
  montages=()
}
trap demonter EXIT

# A new chroot made by debootstrap (variant given), with the system's own file systems mounted
# and no service started by the packages installed there.
nouveauchroot() {
  local chemin=$1 variante=$2
  demonter
  rm -rf --one-file-system "$chemin"
  mkdir -p "$dossier/cache"
  echo "== debootstrap --variant=$variante bookworm $chemin $miroir"
  debootstrap --variant="$variante" --cache-dir="$dossier/cache" bookworm "$chemin" "$miroir" > "$chemin.debootstrap.log"
  printf 'deb %s bookworm main\ndeb %s bookworm-updates main\n' "$miroir" "$miroir" > "$chemin/etc/apt/sources.list"
  cp /etc/resolv.conf "$chemin/etc/resolv.conf"
  printf '#!/bin/sh\nexit 101\n' > "$chemin/usr/sbin/policy-rc.d"
  chmod +x "$chemin/usr/sbin/policy-rc.d"
  mount -t proc proc "$chemin/proc" && montages+=("$chemin/proc")
  mount --bind /dev "$chemin/dev" && montages+=("$chemin/dev")
  mount --bind /dev/pts "$chemin/dev/pts" && montages+=("$chemin/dev/pts")
  dans "$chemin" apt-get update -q > /dev/null
}

dans() {
  local chemin=$1
  shift
  chroot "$chemin" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

version=$(dpkg-parsechangelog -l "$racine/debian/changelog" -S Version)
amont=${version%-*}
paquets="$dossier/paquets"
rm -rf "$paquets"
mkdir -p "$paquets"

# The upstream tarball: the files of the tree (tracked, or new and not ignored), debian/ aside.
( cd "$racine" && git ls-files -co --exclude-standard | grep -v '^debian/' |
  tar -c --files-from=- --transform "s,^,norva-$amont/," --owner=0 --group=0 --sort=name |
  xz -T2 > "$paquets/norva_$amont.orig.tar.xz" )

construction="$dossier/construction"
nouveauchroot "$construction" buildd
dans "$construction" useradd --create-home constructeur
mkdir -p "$construction/home/constructeur/paquet"
cp "$paquets/norva_$amont.orig.tar.xz" "$construction/home/constructeur/paquet/"
tar -xJf "$paquets/norva_$amont.orig.tar.xz" -C "$construction/home/constructeur/paquet"
cp -r "$racine/debian" "$construction/home/constructeur/paquet/norva-$amont/"
echo "== apt-get build-dep (in the build chroot)"
dans "$construction" apt-get build-dep -y -q "/home/constructeur/paquet/norva-$amont" > "$dossier/build-dep.log"
dans "$construction" chown -R constructeur: /home/constructeur/paquet
echo "== dpkg-buildpackage -us -uc (in the build chroot, as constructeur)"
"${verrou[@]}" chroot --userspec=constructeur:constructeur "$construction" /usr/bin/env -i \
  PATH=/usr/bin:/bin HOME=/home/constructeur LANG=C.UTF-8 DEB_BUILD_OPTIONS="parallel=${NORVA_TRAVAUX:-$(nproc)}" \
  sh -c "cd /home/constructeur/paquet/norva-$amont && dpkg-buildpackage -us -uc" > "$dossier/dpkg-buildpackage.log" 2>&1 ||
  { tail -40 "$dossier/dpkg-buildpackage.log" >&2; exit 1; }
grep -E '(tests passed|tests failed)' "$dossier/dpkg-buildpackage.log" || true
find "$construction/home/constructeur/paquet" -maxdepth 1 -type f -name 'norva*' -exec cp {} "$paquets/" \;
( cd "$paquets" && ls -l )

echo "== lintian --info --display-info --fail-on error,warning"
# lintian runs as an ordinary user, as it asks.
chmod -R a+rX "$paquets"
runuser -u nobody -- env HOME=/tmp lintian --info --display-info --fail-on error,warning "$paquets/norva_${version}_"*.changes

installation="$dossier/installation"
nouveauchroot "$installation" minbase
deb=$(cd "$paquets" && ls norva_"${version}"_*.deb)
cp "$paquets/$deb" "$installation/tmp/"
echo "== apt-get install ./$deb (in a second fresh chroot)"
dans "$installation" sh -c "cd /tmp && apt-get install -y -q ./$deb" > "$dossier/installation.log" ||
  { tail -40 "$dossier/installation.log" >&2; exit 1; }
tail -3 "$dossier/installation.log"
dans "$installation" dpkg -s norva | grep -E '^(Status|Version|Depends):'
dans "$installation" ls /usr/share/doc/norva

echo "== autopkgtest (in the installation chroot)"
"${verrou[@]}" autopkgtest "$paquets/$deb" "$paquets/norva_${version}.dsc" -- chroot "$installation"
