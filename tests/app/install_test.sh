#!/usr/bin/env bash
# Makes the Debian package, unpacks it somewhere else, and checks that the game in it opens its window.
# Usage, under an X server: install_test.sh BUILD_FOLDER
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$1/CPackConfig.cmake" -B "$work" -D CPACK_DEBIAN_COMPRESSION_TYPE=zstd
package=$(echo "$work"/snackvolt_*.deb)
depends=$(dpkg-deb --field "$package" Depends)
for needed in libsdl2-ttf libopenal1 libsqlite3-0 fonts-dosis; do
    grep -q "$needed" <<<"$depends" || { echo "The package doesn't depend on $needed: $depends"; exit 1; }
done

dpkg-deb --extract "$package" "$work/root"
ls "$work"/root/usr/share/{applications/snackvolt.desktop,icons/hicolor/scalable/apps/snackvolt.svg,man/man6/snackvolt.6}
# A link would still lead back to the sources.
[ -z "$(find "$work/root" -type l)" ]

window_test=$(realpath "$(dirname "$0")/window_test.sh")
cd /
"$window_test" window "$work/root/usr/bin/snackvolt"
