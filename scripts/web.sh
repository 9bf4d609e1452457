#!/usr/bin/env bash
# The game in a browser, as an app a tablet installs from its home screen and
# plays offline: builds it with emscripten into build/web/ (the page, the game's
# three files, its icons, the app's manifest and the offline worker).
#
#   scripts/web.sh           install what is missing and build
#   scripts/web.sh --serve   build, then serve build/web on http://127.0.0.1:8080/ (this machine only)
#   scripts/web.sh --test    build, then play it in headless Chromium by touch: a race stored and kept
#                            through a reload and a killed browser, installable, offline, turned upright
#   scripts/web.sh --rates   build, then count pictures and animation frames a second on each screen
#                            (BEEP_WEB_HZ=120: as on a screen refreshing 120 times a second)
#
# The libraries the game links (SDL2, SDL2_ttf, FreeType, Box2D, cairo, pixman)
# are built for the browser once, from Debian's own sources of the versions the
# desktop build uses, into build/web-deps/. The icons are drawn by the game's
# own art, built for this machine into build/web-tools/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=${1:-build}
case "$mode" in build|--serve|--test|--rates) ;; *) sed -n '2,16p' "$0"; exit 2;; esac

./scripts/install-deps.sh emscripten node-acorn python3-websocket chromium xz-utils make

# Debian's emscripten needs these with Node 20.
export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch
[ -w /usr/share/emscripten/cache ] || export EM_FROZEN_CACHE=1
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
deps=$root/build/web-deps
prefix=$deps/prefix
mkdir -p "$deps/src" "$deps/apt/lists/partial"

# Source packages through a private apt configuration: the machine's own
# package lists and sources stay as they are.
fetch_sources() {
  local apt=(-o Dir::Etc::SourceList="$deps/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o Dir::State::Lists="$deps/apt/lists" -o APT::Get::List-Cleanup=0)
  echo "deb-src http://deb.debian.org/debian bookworm main" > "$deps/apt/sources.list"
  apt-get "${apt[@]}" update -qq
  (cd "$deps/src" && apt-get "${apt[@]}" source --download-only -qq "$@" 2>&1 | grep -v "^W: Download is performed unsandboxed" || true)
}

# Unpacks the upstream tarball of a source package into $deps/build/NAME.
unpack() {
  local name=$1 pattern=$2
  local tarball
  tarball=$(ls "$deps"/src/$pattern 2>/dev/null | head -n1)
  [ -n "$tarball" ] || { echo "web: no source for $name in $deps/src" >&2; exit 1; }
  rm -rf "$deps/build/$name"; mkdir -p "$deps/build/$name"
  tar xf "$tarball" -C "$deps/build/$name" --strip-components=1
}

cmake_dep() {
  local name=$1; shift
  emcmake cmake -S "$deps/build/$name" -B "$deps/build/$name/out" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$deps/$name.log" 2>&1
  cmake --build "$deps/build/$name/out" -j"$jobs" >>"$deps/$name.log" 2>&1
  cmake --install "$deps/build/$name/out" >>"$deps/$name.log" 2>&1
}

build_deps() {
  echo "web: building the libraries for the browser (once; a few minutes)"
  fetch_sources libsdl2 libsdl2-ttf freetype box2d pixman cairo
  unpack sdl2 'libsdl2_*.orig.tar.gz'
  cmake_dep sdl2 -DSDL_STATIC=ON -DSDL_SHARED=OFF
  unpack freetype 'freetype_*.orig.tar.xz'
  cmake_dep freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
  unpack sdl2-ttf 'libsdl2-ttf_*.orig.tar.xz'
  cmake_dep sdl2-ttf -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
  unpack box2d 'box2d_*.orig.tar.gz'
  cmake_dep box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

  # pixman and cairo: the image surface only, no SIMD, no fonts (text is SDL2_ttf's).
  unpack pixman 'pixman_*.orig.tar.gz'
  (cd "$deps/build/pixman" &&
    emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared --enable-static \
      --disable-openmp --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd \
      --disable-arm-neon --disable-arm-a64-neon --disable-arm-iwmmxt --disable-mips-dspr2 --disable-gtk \
      --disable-libpng --disable-timers &&
    emmake make -j"$jobs" -C pixman && emmake make -C pixman install &&
    mkdir -p "$prefix/lib/pkgconfig" && cp pixman-1.pc "$prefix/lib/pkgconfig/") >"$deps/pixman.log" 2>&1
  unpack cairo 'cairo_*.orig.tar.xz'
  # WebAssembly calls a function only through a pointer of its exact type:
  # give cairo's curve walkers functions of the type they are called with.
  patch -d "$deps/build/cairo" -p1 -s < "$root/web/patches/cairo-spline-point-functions.patch"
  # Its config.sub predates emscripten; pixman's knows it.
  cp "$deps/build/pixman/config.sub" "$deps/build/pixman/config.guess" "$deps/build/cairo/build/"
  (cd "$deps/build/cairo" &&
    ax_cv_c_float_words_bigendian=no pixman_CFLAGS="-I$prefix/include/pixman-1" pixman_LIBS="-L$prefix/lib -lpixman-1" \
    emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared --enable-static \
      --disable-xlib --disable-xcb --disable-xlib-xrender --disable-ft --disable-fc --disable-png --disable-script \
      --disable-ps --disable-pdf --disable-svg --disable-gobject --disable-interpreter --disable-trace \
      --disable-full-testing --disable-valgrind --disable-symbol-lookup --disable-egl --disable-glx --disable-wgl \
      --without-x &&
    emmake make -j"$jobs" -C src && emmake make -C src install) >"$deps/cairo.log" 2>&1
  echo "$deps_recipe" > "$deps/done"
}

# Raise this when the way the libraries are built changes: they are built again.
deps_recipe=1
if [ "$(cat "$deps/done" 2>/dev/null)" != "$deps_recipe" ]; then
  rm -rf "$prefix" "$deps/done"
  if ! build_deps; then
    echo "web: building the libraries failed; see the logs in $deps/" >&2
    exit 1
  fi
fi

# The header-only libraries, alone in a folder: the compiler must not see the
# desktop's other headers.
mkdir -p "$deps/headers"
ln -sfn /usr/include/nlohmann "$deps/headers/nlohmann"
ln -sfn /usr/include/stb "$deps/headers/stb"

emcmake cmake -S web -B build/web-obj -DCMAKE_BUILD_TYPE=Release -DDEPS_PREFIX="$prefix" \
  -DHEADERS_DIR="$deps/headers" >/dev/null
cmake --build build/web-obj -j"$jobs"
cmake -S . -B build/web-tools -DCMAKE_BUILD_TYPE=Release -DBEEP_TESTS=OFF -DBEEP_BENCH=OFF >/dev/null
cmake --build build/web-tools -j"$jobs" --target beepbeep_icons >/dev/null

rm -rf build/web && mkdir -p build/web
cp build/web-obj/beepbeep.js build/web-obj/beepbeep.wasm build/web-obj/beepbeep.data web/index.html \
  web/manifest.webmanifest build/web/
build/web-tools/beepbeep_icons build/web
# The offline worker lists every other file, and is named by their contents.
files=$(cd build/web && ls | sort)
hash=$(cd build/web && cat $files | sha256sum | cut -c1-16)
list=$(printf '"%s", ' $files)
sed -e "s/@HASH@/$hash/" -e "s|@FILES@|[${list%, }]|" web/sw.js > build/web/sw.js
first_visit=$(cd build/web && for f in *; do case "$f" in *.png) cat "$f";; *) gzip -9c "$f";; esac | wc -c; done |
  awk '{ s += $1 } END { printf "%.2f MB", s / 1e6 }')
echo "web: built into build/web/ (build $hash; a first visit downloads $first_visit compressed)"

case "$mode" in
  --serve)
    echo "web: serving on http://127.0.0.1:8080/ (Ctrl-C stops)"
    exec /usr/bin/python3 web/serve.py build/web --port 8080;;
  --test)
    exec /usr/bin/python3 web/browser_test.py build/web --seconds "${BEEP_WEB_TEST_SECONDS:-180}" \
      ${BEEP_WEB_SHOTS:+--shots "$BEEP_WEB_SHOTS"};;
  --rates)
    exec /usr/bin/python3 web/frame_rates.py build/web ${BEEP_WEB_HZ:+--hz "$BEEP_WEB_HZ"};;
esac
