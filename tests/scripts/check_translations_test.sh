#!/usr/bin/env bash
# scripts/check-translations passes on the tree and fails on a copy of it with a Chinese literal in the code,
# with a marked text the catalogue lacks, and with an unfinished translation.
#   check_translations_test.sh SOURCE_DIR LUPDATE
set -euo pipefail
source_dir=$1
lupdate=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$source_dir/src" "$source_dir/translations" "$copy/"

check() {
  bash "$source_dir/scripts/check-translations" "$copy" "$lupdate" 2>"$copy/said"
}

if ! check; then
  echo "check-translations fails on the tree itself:" >&2
  cat "$copy/said" >&2
  exit 1
fi

failures=0
refused() {  # what was planted, what the refusal must say
  if check; then
    echo "not refused: $1" >&2
    failures=$((failures + 1))
  elif ! grep -qF "$2" "$copy/said"; then
    echo "refused without saying \"$2\": $1" >&2
    cat "$copy/said" >&2
    failures=$((failures + 1))
  fi
}

planted=src/res/Strings.cpp
cp "$copy/$planted" "$copy/kept"
echo 'static const char* kPlanted = "拍摄";  // a literal' >>"$copy/$planted"
refused "a Chinese literal" "$planted:"
cp "$copy/kept" "$copy/$planted"

echo '// A comment may quote a caption: 拍摄' >>"$copy/$planted"
if ! check; then
  echo "refused a Chinese caption quoted in a comment:" >&2
  cat "$copy/said" >&2
  failures=$((failures + 1))
fi
cp "$copy/kept" "$copy/$planted"

echo 'static const char* kPlanted = QT_TRANSLATE_NOOP("res", "A planted text");' >>"$copy/$planted"
refused "a text missing from the catalogue" "A planted text"
cp "$copy/kept" "$copy/$planted"

sed -i '0,/<translation>[^<]*<\/translation>/s//<translation type="unfinished"><\/translation>/' \
  "$copy/translations/halvicap_zh_CN.ts"
refused "an unfinished translation" "no finished translation"

exit $((failures > 0))
