#!/usr/bin/env bash
# deb_packages.sh <build dir> <consumer source dir> <artefact dir> <source dir>
# Makes the Debian packages of the build with CPack, checks their names, contents and
# dependencies, unpacks them into a fresh root and builds the outside consumer against that root
# only, through the CMake package and through pkg-config.
set -uo pipefail
build=$1 consumer=$2 art=$3 src=$4
fail() { echo "packages: FAILED: $*" >&2; exit 1; }
# The multiarch library folder (lib/x86_64-linux-gnu).
ma=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null) || fail "dpkg-architecture"

rm -rf "$art" && mkdir -p "$art" || fail "cannot make $art"
cpack --config "$build/CPackConfig.cmake" -B "$art/debs" >"$art/cpack.log" 2>&1 ||
  fail "cpack: $(tail -n 20 "$art/cpack.log")"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
# The runtime package is named after the SONAME's number, the version's first.
rt=libwxstowlet${version%%.*}
so=${version%%.*}
deb() { echo "$art/debs/$1_${version}_$(dpkg --print-architecture).deb"; }
for p in $rt libwxstowlet-dev wxstowlet-skineditor; do
  [ -f "$(deb $p)" ] || fail "no package $p: $(ls "$art/debs")"
done

# What each package holds.
contents() { dpkg-deb -c "$(deb "$1")" | awk '{print $6}'; }
expect_file() { contents "$1" | grep -x "./usr/$2" >/dev/null || fail "$1 has no /usr/$2"; }
expect_file $rt "lib/$ma/libwxstowlet.so.$so"
expect_file $rt "lib/$ma/libwxstowlet_xrc.so.$so"
expect_file libwxstowlet-dev "include/wxstowlet/stowlet.h"
expect_file libwxstowlet-dev "include/wxstowlet/xrchandler.h"
expect_file libwxstowlet-dev "lib/$ma/libwxstowlet.so"
expect_file libwxstowlet-dev "lib/$ma/cmake/wxStowlet/wxStowletConfig.cmake"
expect_file libwxstowlet-dev "lib/$ma/pkgconfig/wxstowlet.pc"
expect_file wxstowlet-skineditor "bin/wxstowlet-skineditor"
expect_file wxstowlet-skineditor "share/wxstowlet/res/TabIcons.png"
expect_file wxstowlet-skineditor "share/wxstowlet/res/skins/meadow.xml"
! contents $rt | grep "include/" >/dev/null || fail "headers in the runtime package"
for p in $rt libwxstowlet-dev wxstowlet-skineditor; do
  expect_file $p "share/doc/$p/copyright"
  expect_file $p "share/doc/$p/changelog.gz"
done
expect_file wxstowlet-skineditor "share/man/man1/wxstowlet-skineditor.1.gz"
expect_file wxstowlet-skineditor "share/applications/wxstowlet-skineditor.desktop"
expect_file wxstowlet-skineditor "share/metainfo/org.wxstowlet.skineditor.metainfo.xml"
expect_file wxstowlet-skineditor "share/icons/hicolor/scalable/apps/wxstowlet-skineditor.svg"
expect_file wxstowlet-skineditor "share/icons/hicolor/48x48/apps/wxstowlet-skineditor.png"

# The runtime package's control files: shlibs and symbols for both libraries, the ldconfig
# trigger, no maintainer script.
control=$art/control
dpkg-deb -e "$(deb $rt)" "$control" || fail "dpkg-deb -e $rt"
for lib in libwxstowlet libwxstowlet_xrc; do
  grep -qx "$lib $so $rt (>= $version)" "$control/shlibs" || fail "shlibs lacks $lib: $(cat "$control/shlibs")"
  grep -q "^$lib.so.$so $rt #MINVER#" "$control/symbols" || fail "symbols lacks $lib.so.$so"
done
grep -qx "activate-noawait ldconfig" "$control/triggers" || fail "no ldconfig trigger"
[ ! -e "$control/postinst" ] && [ ! -e "$control/postrm" ] || fail "maintainer scripts in $rt"
# The symbols file kept in the repository promises only what the libraries export.
"$src/cmake/debian/symbols.sh" check "$build" "$src" "$art/symbols" || fail "symbols file"

# lintian: no error and no warning.
lintian --fail-on error,warning \
  "$(deb $rt)" "$(deb libwxstowlet-dev)" "$(deb wxstowlet-skineditor)" >"$art/lintian.log" 2>&1 ||
  fail "lintian: $(grep -v 'root privileges' "$art/lintian.log")"
grep -E '^(E|W): ' "$art/lintian.log" && fail "lintian reports the above"
# The desktop entry and the AppStream metadata as installed.
files=$art/editor-files
dpkg -x "$(deb wxstowlet-skineditor)" "$files" || fail "dpkg -x wxstowlet-skineditor"
desktop-file-validate "$files/usr/share/applications/wxstowlet-skineditor.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net "$files/usr/share/metainfo/org.wxstowlet.skineditor.metainfo.xml" \
  >"$art/appstream.log" 2>&1 || fail "appstreamcli validate: $(cat "$art/appstream.log")"

# Dependencies: the toolkit's runtime packages for the binaries, its development package for the
# headers, and the library at this very version for the other two.
depends() { dpkg-deb -f "$(deb "$1")" Depends; }
expect_dep() { depends "$1" | grep -qE "(^|, )$2" || fail "$1 does not depend on $2: $(depends "$1")"; }
expect_dep $rt "libwxgtk3.2-1 "
expect_dep $rt "libwxbase3.2-1 "
expect_dep libwxstowlet-dev "$rt \(= $version\)"
expect_dep libwxstowlet-dev "libwxgtk3.2-dev"
expect_dep wxstowlet-skineditor "$rt \(= $version\)"
expect_dep wxstowlet-skineditor "libwxgtk3.2-1 "
# Every dependency resolves against this system's Debian packages.
apt-get install -s "$(deb libwxstowlet2)" "$(deb libwxstowlet-dev)" "$(deb wxstowlet-skineditor)" \
  >"$art/apt.log" 2>&1 || fail "dependencies do not resolve: $(tail -n 20 "$art/apt.log")"

# A fresh root with nothing but the three packages.
root=$art/root
for p in $rt libwxstowlet-dev wxstowlet-skineditor; do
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
# pkg-config escapes the spaces of a path (a checkout in a folder with a space): the shell's own
# parsing takes the flags apart.
eval "set -- $flags"
c++ -std=c++17 "$consumer/main.cpp" -o "$art/consumer-pc" "$@" || fail "consumer build (pkg-config)"
"$art/consumer-pc" || fail "the consumer (pkg-config) failed"
! ldd "$root/usr/bin/wxstowlet-skineditor" | grep "not found" >/dev/null || fail "the editor misses a library"
echo "packages: passed ($(cd "$art/debs" && ls -- *.deb | tr '\n' ' '))"
