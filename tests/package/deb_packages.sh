#!/usr/bin/env bash
# deb_packages.sh <build dir> <consumer source dir> <artefact dir>
# Makes the Debian packages of the build with CPack, checks their names, contents and
# dependencies, unpacks them into a fresh root and builds the outside consumer against that root
# only, through the CMake package and through pkg-config.
set -uo pipefail
build=$1 consumer=$2 art=$3
fail() { echo "packages: FAILED: $*" >&2; exit 1; }
# The multiarch library folder (lib/x86_64-linux-gnu).
ma=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null) || fail "dpkg-architecture"

rm -rf "$art" && mkdir -p "$art" || fail "cannot make $art"
cpack --config "$build/CPackConfig.cmake" -B "$art/debs" >"$art/cpack.log" 2>&1 ||
  fail "cpack: $(tail -n 20 "$art/cpack.log")"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb() { echo "$art/debs/$1_${version}_$(dpkg --print-architecture).deb"; }
for p in libwxstowlet2 libwxstowlet-dev wxstowlet-skineditor; do
  [ -f "$(deb $p)" ] || fail "no package $p: $(ls "$art/debs")"
done

# What each package holds.
contents() { dpkg-deb -c "$(deb "$1")" | awk '{print $6}'; }
expect_file() { contents "$1" | grep -x "./usr/$2" >/dev/null || fail "$1 has no /usr/$2"; }
expect_file libwxstowlet2 "lib/$ma/libwxstowlet.so.2"
expect_file libwxstowlet2 "lib/$ma/libwxstowlet_xrc.so.2"
expect_file libwxstowlet-dev "include/wxstowlet/stowlet.h"
expect_file libwxstowlet-dev "include/wxstowlet/xrchandler.h"
expect_file libwxstowlet-dev "lib/$ma/libwxstowlet.so"
expect_file libwxstowlet-dev "lib/$ma/cmake/wxStowlet/wxStowletConfig.cmake"
expect_file libwxstowlet-dev "lib/$ma/pkgconfig/wxstowlet.pc"
expect_file wxstowlet-skineditor "bin/wxstowlet-skineditor"
expect_file wxstowlet-skineditor "share/wxstowlet/res/TabIcons.png"
expect_file wxstowlet-skineditor "share/wxstowlet/res/skins/meadow.xml"
! contents libwxstowlet2 | grep "include/" >/dev/null || fail "headers in the runtime package"

# Dependencies: the toolkit's runtime packages for the binaries, its development package for the
# headers, and the library at this very version for the other two.
depends() { dpkg-deb -f "$(deb "$1")" Depends; }
expect_dep() { depends "$1" | grep -qE "(^|, )$2" || fail "$1 does not depend on $2: $(depends "$1")"; }
expect_dep libwxstowlet2 "libwxgtk3.2-1 "
expect_dep libwxstowlet2 "libwxbase3.2-1 "
expect_dep libwxstowlet-dev "libwxstowlet2 \(= $version\)"
expect_dep libwxstowlet-dev "libwxgtk3.2-dev"
expect_dep wxstowlet-skineditor "libwxstowlet2 \(= $version\)"
expect_dep wxstowlet-skineditor "libwxgtk3.2-1 "
# Every dependency resolves against this system's Debian packages.
apt-get install -s "$(deb libwxstowlet2)" "$(deb libwxstowlet-dev)" "$(deb wxstowlet-skineditor)" \
  >"$art/apt.log" 2>&1 || fail "dependencies do not resolve: $(tail -n 20 "$art/apt.log")"

# A fresh root with nothing but the three packages.
root=$art/root
for p in libwxstowlet2 libwxstowlet-dev wxstowlet-skineditor; do
  dpkg -x "$(deb $p)" "$root" || fail "dpkg -x $p"
done
export LD_LIBRARY_PATH=$root/usr/lib/$ma
cmake -S "$consumer" -B "$art/cmake-build" -G Ninja -DCMAKE_PREFIX_PATH="$root/usr" \
  >"$art/consumer.log" 2>&1 || fail "consumer configure: $(tail -n 20 "$art/consumer.log")"
grep -q "$root/usr/lib/$ma/cmake/wxStowlet" "$art/cmake-build/CMakeCache.txt" ||
  fail "the consumer found another wxStowlet"
cmake --build "$art/cmake-build" >>"$art/consumer.log" 2>&1 ||
  fail "consumer build: $(tail -n 20 "$art/consumer.log")"
"$art/cmake-build/consumer" || fail "the consumer (CMake package) failed"
flags=$(PKG_CONFIG_PATH=$root/usr/lib/$ma/pkgconfig pkg-config --cflags --libs wxstowlet wxstowlet-xrc) ||
  fail "pkg-config"
# shellcheck disable=SC2086
c++ -std=c++17 "$consumer/main.cpp" -o "$art/consumer-pc" $flags || fail "consumer build (pkg-config)"
"$art/consumer-pc" || fail "the consumer (pkg-config) failed"
! ldd "$root/usr/bin/wxstowlet-skineditor" | grep "not found" >/dev/null || fail "the editor misses a library"
echo "packages: passed ($(cd "$art/debs" && ls -- *.deb | tr '\n' ' '))"
