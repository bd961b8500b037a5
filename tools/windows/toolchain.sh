#!/usr/bin/env bash
# Builds the Windows toolchain's libraries (static wxMSW 3.2 with libpng, libjpeg-turbo, libtiff and expat)
# from Debian's own source packages, for the mingw-w64 cross compilers, into a cache folder keyed
# by the versions of everything that goes in. Prints the toolchain's folder on its last line.
#   tools/windows/toolchain.sh            build what is missing
# STOWLET_WINDOWS_CACHE: where toolchains are kept (default /var/cache/wxstowlet/windows).
# STOWLET_WINDOWS_JOBS: parallel jobs (default: the number of processors).
set -uo pipefail

CACHE=${STOWLET_WINDOWS_CACHE:-/var/cache/wxstowlet/windows}
JOBS=${STOWLET_WINDOWS_JOBS:-$(nproc 2>/dev/null || echo 2)}
HOST=x86_64-w64-mingw32
SOURCES=(wxwidgets3.2 libpng1.6 expat libjpeg-turbo tiff)
# Part of the cache key: raised whenever the way the libraries are built below changes.
RECIPE=4

fail() { echo "windows toolchain: FAILED: $*" >&2; exit 1; }
step() { echo "windows toolchain: $*" >&2; }

mkdir -p "$CACHE" || fail "cannot create $CACHE"
# One build at a time in the cache; a second caller waits (bounded) and then finds it built.
exec 9>"$CACHE/.lock" || fail "cannot open $CACHE/.lock"
flock -w 3600 9 || fail "another toolchain build holds $CACHE/.lock"

# A private apt configuration whose only entries are the deb-src twins of the machine's own
# Debian entries (those of its release), so that the machine's apt setup is left as it is.
APT="$CACHE/apt"
apt_private() {
  apt-get -o Dir::Etc::SourceList="$APT/sources.list" -o Dir::Etc::SourceParts="$APT/sources.list.d" \
    -o Dir::State::Lists="$APT/lists" -o Dir::Cache="$APT/cache" -o APT::Sandbox::User=root \
    -o Debug::NoLocking=1 "$@"
}
apt_cache_private() {
  apt-cache -o Dir::Etc::SourceList="$APT/sources.list" -o Dir::Etc::SourceParts="$APT/sources.list.d" \
    -o Dir::State::Lists="$APT/lists" -o Dir::Cache="$APT/cache" "$@"
}

derive_sources() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || fail "no VERSION_CODENAME in /etc/os-release"
  rm -rf "$APT/sources.list.d" && mkdir -p "$APT/sources.list.d" "$APT/lists/partial" "$APT/cache" ||
    fail "cannot create $APT"
  : >"$APT/sources.list"
  local f
  # deb822 files: every stanza of type deb for this release, as deb-src.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v rel="$codename" '
      function flush() {
        if (stanza != "" && isdeb && suites ~ ("(^| )" rel "($|[- ])")) print stanza "\n"
        stanza = ""; isdeb = 0; suites = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^Types:/ { isdeb = ($0 ~ /[ \t]deb([ \t]|$)/); stanza = stanza "Types: deb-src\n"; next }
      /^Suites:/ { suites = $0; sub(/^Suites:[ \t]*/, "", suites) }
      { stanza = stanza $0 "\n" }
      END { flush() }' "$f" >>"$APT/sources.list.d/derived.sources"
  done
  # One-line files: "deb [options] uri suite components" for this release.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v rel="$codename" '
      $1 == "deb" {
        i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        if ($(i + 1) ~ ("^" rel "($|-)")) { $1 = "deb-src"; print }
      }' "$f" >>"$APT/sources.list"
  done
  [ -s "$APT/sources.list" ] || [ -s "$APT/sources.list.d/derived.sources" ] ||
    fail "no Debian entry for $codename in the machine's apt sources"
}

refresh_sources() {
  derive_sources
  step "reading the source package lists"
  if ! apt_private update -qq >"$CACHE/apt-update.log" 2>&1; then
    # Without the archive, lists read before still name the versions a cached toolchain has.
    ls "$APT/lists"/*Sources* >/dev/null 2>&1 ||
      { tail -n 20 "$CACHE/apt-update.log" >&2; fail "apt-get update of the deb-src entries"; }
    step "apt-get update failed; using the source lists read before"
  fi
}

source_version() {
  apt_cache_private showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' |
    sort -V | tail -n 1
}

installed_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null; }

refresh_sources
KEY_TEXT="host=$HOST"
for s in "${SOURCES[@]}"; do
  v=$(source_version "$s")
  [ -n "$v" ] || fail "no source package $s in the deb-src entries"
  KEY_TEXT+=" $s=$v"
done
for p in g++-mingw-w64-x86-64-posix libz-mingw-w64-dev mingw-w64-x86-64-dev googletest; do
  KEY_TEXT+=" $p=$(installed_version "$p")"
done
KEY_TEXT+=" recipe=$RECIPE"
KEY=$(echo "$KEY_TEXT" | sha256sum | cut -c1-16)
PREFIX="$CACHE/toolchain-$KEY"
if [ -f "$PREFIX/.complete" ]; then
  step "cached: $PREFIX"
  echo "$PREFIX"
  exit 0
fi

WORK="$CACHE/work-$KEY"
# What an interrupted build left is started again.
rm -rf "$CACHE"/work-* "$PREFIX" && mkdir -p "$WORK" "$PREFIX" || fail "cannot create $WORK"
step "building into $PREFIX ($KEY_TEXT)"
LOG="$WORK/build.log"
run() { "$@" >>"$LOG" 2>&1 || { tail -n 40 "$LOG" >&2; fail "$* (log: $LOG)"; }; }

cd "$WORK" || fail "cd $WORK"
for s in "${SOURCES[@]}"; do
  step "fetching the source of $s"
  run apt_private source -qq "$s"
done

# CMake's view of the cross compilers, for the libraries built with CMake.
cat >"$WORK/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $HOST-gcc-posix)
set(CMAKE_CXX_COMPILER $HOST-g++-posix)
set(CMAKE_RC_COMPILER $HOST-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$HOST $PREFIX)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

export CC=$HOST-gcc-posix CXX=$HOST-g++-posix AR=$HOST-ar RANLIB=$HOST-ranlib
export CPPFLAGS="-I$PREFIX/include" LDFLAGS="-L$PREFIX/lib"

src_dir() { find "$WORK" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1; }

step "building expat"
d=$(src_dir expat)
[ -n "$d" ] || fail "no expat source folder"
run cmake -S "$d/expat" -B "$WORK/b-expat" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WORK/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DEXPAT_SHARED_LIBS=OFF \
  -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF
# Debian's security patches test "#if XML_DTD == 1", which its autotools build defines to 1 and
# the CMake build only defines.
run sed -i 's/^#define XML_DTD$/#define XML_DTD 1/' "$WORK/b-expat/expat_config.h"
run cmake --build "$WORK/b-expat" -j "$JOBS" --target install

step "building libpng"
d=$(src_dir libpng1.6)
[ -n "$d" ] || fail "no libpng source folder"
run cmake -S "$d" -B "$WORK/b-png" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WORK/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
  -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON
run cmake --build "$WORK/b-png" -j "$JOBS" --target install

step "building libjpeg-turbo"
d=$(src_dir libjpeg-turbo)
[ -n "$d" ] || fail "no libjpeg-turbo source folder"
# Without SIMD: no assembler needed, and the tests' pictures are small.
run cmake -S "$d" -B "$WORK/b-jpeg" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WORK/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DENABLE_SHARED=OFF \
  -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DCMAKE_INSTALL_LIBDIR="$PREFIX/lib"
run cmake --build "$WORK/b-jpeg" -j "$JOBS" --target install

step "building libtiff"
d=$(src_dir tiff)
[ -n "$d" ] || fail "no libtiff source folder"
# With the codecs the toolkit's own TIFF support has (zlib, JPEG), no tools, tests or documents.
run cmake -S "$d" -B "$WORK/b-tiff" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WORK/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
  -Dzstd=OFF -Dlzma=OFF -Dwebp=OFF -Djbig=OFF -Dlerc=OFF -Dlibdeflate=OFF -Djpeg12=OFF \
  -Dtiff-tools=OFF -Dtiff-tests=OFF -Dtiff-docs=OFF -Dtiff-contrib=OFF -Dcxx=OFF
run cmake --build "$WORK/b-tiff" -j "$JOBS" --target install

step "building wxMSW (static; the parts the project uses)"
d=$(src_dir wxwidgets3.2)
[ -n "$d" ] || fail "no wxWidgets source folder"
mkdir -p "$WORK/b-wx" && cd "$WORK/b-wx" || fail "cd $WORK/b-wx"
# The project uses base, core, xml, xrc, aui, propgrid and html (and adv, which xrc links); the
# rest (the network classes, the debug reports, ...) is left out.
run "$d/configure" --host=$HOST --build="$(gcc -dumpmachine)" --prefix="$PREFIX" \
  --with-msw --disable-shared --enable-unicode --disable-debug_info --disable-precomp-headers \
  --with-libpng=sys --with-libjpeg=sys --with-zlib=sys --with-expat=sys --with-libtiff=sys \
  --without-liblzma --without-opengl --without-regex --disable-webview --disable-mediactrl \
  --disable-stc --disable-ribbon --disable-richtext --disable-sound --disable-svg \
  --disable-sockets --disable-protocol --disable-url \
  --disable-fs_inet --disable-debugreport
run make -j "$JOBS"
run make install

# The test framework from the source Debian installs with it (/usr/src/googletest).
step "building GoogleTest"
run cmake -S /usr/src/googletest -B "$WORK/b-gtest" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$WORK/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF
run cmake --build "$WORK/b-gtest" -j "$JOBS" --target install

touch "$PREFIX/.complete"
cd "$CACHE" && rm -rf "$WORK"
# Toolchains of other versions are not used again.
for old in "$CACHE"/toolchain-*; do
  [ "$old" = "$PREFIX" ] || rm -rf "$old"
done
step "built: $PREFIX"
echo "$PREFIX"
