#!/usr/bin/env bash
# The page gallery: a picture of every page and dialog of Ostrel, in one
# language, with an index page that shows them side by side by module.
#
#   tools/gallery.sh [LANGUAGE] [OUTDIR]
#
# LANGUAGE is a language key of the program (English, Chinese, ChineseTW,
# Spanish, Italian, French, Japanese, Portuguese, Dutch, German; default
# English). OUTDIR defaults to <build>/gallery/<LANGUAGE>; it is emptied
# first. The pictures are made by the pages' screenshot tests (every test
# whose name holds "Gallery", and the whole-program test), on fixture data,
# under a private X server (Xvfb); OSTREL_TEST_LANGUAGE makes them install
# the build's translation of LANGUAGE. Each test writes into
# <build>/ui-gallery/<Module>/ (the widget kit's into the folder itself);
# the script collects the PNGs into OUTDIR/<Module>/ (OUTDIR/Widgets/) and
# writes OUTDIR/index.html.
#
# Every picture is also checked for texts cut off (a label's, a button's or
# a row's text wider or taller than its widget, tests/ui/ClippedText.h):
# those are listed at the end, in any language.
#
# Environment: BREVOX_BUILD_DIR (default <checkout>/build), BREVOX_JOBS
# (parallel jobs, default: number of cores). Exit status 1 when a screenshot
# test failed in English, or when a text is cut off in any language (the
# gallery is written all the same; in another language the tests' checks of
# English texts fail, which is only reported), 2 for bad arguments.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BREVOX_BUILD_DIR:-$ROOT/build}"
JOBS="${BREVOX_JOBS:-$(nproc)}"
LANGUAGES=(English Chinese ChineseTW Spanish Italian French Japanese Portuguese Dutch German)

language="${1:-English}"
if [[ ! " ${LANGUAGES[*]} " == *" $language "* ]]; then
  echo "usage: $0 [LANGUAGE] [OUTDIR]; LANGUAGE is one of: ${LANGUAGES[*]}" >&2
  exit 2
fi
out="${2:-$BUILD/gallery/$language}"

log() { printf '\n== %s\n' "$*"; }

log "building in $BUILD"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVOX_BUILD_UI=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS"

log "screenshot tests in $language"
rm -rf "$BUILD/ui-gallery"
status=0
# One X server for the run, of an ordinary desktop's size (the offscreen
# screens of the other tests are not HD either); tests that bring their own
# server keep it.
mkdir -p "$BUILD/ui-gallery"
run_log="$BUILD/ui-gallery/ctest-$language.log"
OSTREL_XVFB_SCREEN=1920x1080x24 "$ROOT/tests/ui/App/with-xvfb.sh" \
  env OSTREL_TEST_LANGUAGE="$language" \
  ctest --test-dir "$BUILD" -j "$JOBS" --output-on-failure --timeout 300 -R 'Gallery|WholeProgram' \
  2>&1 | tee "$run_log" || status=1
clipped=$(grep -c '^Clipped text on ' "$run_log" || true)

log "collecting into $out"
rm -rf "$out"
mkdir -p "$out"
shopt -s nullglob
modules=()
# The widget kit's pictures lie in the folder itself.
loose=("$BUILD"/ui-gallery/*.png)
if ((${#loose[@]})); then
  mkdir -p "$out/Widgets"
  cp "${loose[@]}" "$out/Widgets/"
  modules+=(Widgets)
fi
for dir in "$BUILD"/ui-gallery/*/; do
  module="$(basename "$dir")"
  pictures=("$dir"*.png)
  ((${#pictures[@]})) || continue
  mkdir -p "$out/$module"
  cp "${pictures[@]}" "$out/$module/"
  modules+=("$module")
done

html_escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<<"$1"; }

{
  cat <<EOF
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Ostrel gallery: $language</title>
<style>
body { font-family: sans-serif; margin: 24px; background: #f2f5f7; color: #333; }
h1 { font-size: 22px; }
h2 { font-size: 18px; margin-top: 32px; border-bottom: 1px solid #ccc; }
nav a { margin-right: 12px; }
.pictures { display: flex; flex-wrap: wrap; gap: 16px; align-items: flex-start; }
figure { margin: 0; background: #fff; padding: 8px; border: 1px solid #ddd; }
figure img { display: block; max-width: 440px; height: auto; }
figcaption { font-size: 12px; margin-top: 4px; color: #666; }
</style>
</head>
<body>
<h1>Ostrel: every page and dialog ($language)</h1>
<nav>
EOF
  for module in "${modules[@]}"; do
    printf '<a href="#%s">%s</a>\n' "$module" "$module"
  done
  printf '</nav>\n'
  for module in "${modules[@]}"; do
    printf '<h2 id="%s">%s</h2>\n<div class="pictures">\n' "$module" "$module"
    for picture in "$out/$module"/*.png; do
      name="$(html_escape "$(basename "$picture")")"
      printf '<figure><a href="%s/%s"><img src="%s/%s" alt="%s" loading="lazy"></a><figcaption>%s</figcaption></figure>\n' \
        "$module" "$name" "$module" "$name" "$name" "${name%.png}"
    done
    printf '</div>\n'
  done
  printf '</body>\n</html>\n'
} >"$out/index.html"

count=$(find "$out" -name '*.png' | wc -l)
log "$count pictures of ${#modules[@]} modules: $out/index.html"
if ((clipped > 0)); then
  log "texts cut off in $language, on $clipped pictures:"
  # Each finding: its picture, then one line per text.
  awk '/^Clipped text on /{show=1; print; next} show && /^  /{print; next} {show=0}' "$run_log" >&2
  cp "$run_log" "$out/ctest.log"
  exit 1
fi
if ((status != 0)); then
  if [[ "$language" != English ]]; then
    # The screenshot tests also check the English texts they show; in
    # another language those checks fail while the pictures are made.
    echo "some screenshot tests failed (see above), expected where they check English texts;" \
      "a picture is missing only where a test stopped early" >&2
    status=0
  else
    echo "some screenshot tests failed (see above); their pictures may be missing" >&2
  fi
fi
exit "$status"
