#!/usr/bin/env bash
# scripts/check-layers passes on the tree and fails on a copy of it with one violation of each kind planted.
#   check_layers_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$source_dir/src" "$copy/src"

check() {
  bash "$source_dir/scripts/check-layers" "$copy" 2>"$copy/said"
}

if ! check; then
  echo "check-layers fails on the tree itself:" >&2
  cat "$copy/said" >&2
  exit 1
fi

# One violation a line: the file it is planted in, the include, what the refusal must say.
failures=0
while IFS='|' read -r file include expected; do
  [[ -z "$file" ]] && continue
  cp "$copy/src/$file" "$copy/kept"
  echo "#include \"$include\"" >>"$copy/src/$file"
  if check; then
    echo "not refused: $include in $file" >&2
    failures=$((failures + 1))
  elif ! grep -qF "src/$file: " "$copy/said" || ! grep -qF "$expected" "$copy/said"; then
    echo "refused without naming src/$file and \"$expected\":" >&2
    cat "$copy/said" >&2
    failures=$((failures + 1))
  fi
  mv "$copy/kept" "$copy/src/$file"
done <<'PLANTS'
kit/ImageOps.cpp|pages/CapturePage.h|the kit library includes the application's pages/
picture/NoteStore.cpp|app/MainFrame.h|picture/ may not include app/
processing/AdjustDlg.cpp|pages/CaptureToolBar.h|processing/ may not include pages/ (same level or above it)
platform/Window.cpp|res/Strings.h|the platform library may not include the res library
res/Strings.cpp|ui/SkinPanel.h|the res library may not include the ui library
kit/ImageOps.cpp|measurelib/Units.h|the kit library may not include the measurelib library
measurelib/Units.cpp|kit/CxImage.h|the measurelib library may not include the kit library
camera/include/camera/ZORIzided.h|zorizided/TestSeam.h|the camera library may not include the zorizided library
zorizided/Api.cpp|ui/SkinPanel.h|the zorizided library may not include the ui library
pages/CapturePage.cpp|zorizided/CameraManager.h|zorizided/CameraManager.h is private to the zorizided library
cli/MeasureCommand.cpp|measurelib/UnitPainter.h|measurelib/UnitPainter.h is private to the measurelib library
ui/SkinPanel.cpp|res/Glyphs.h|res/Glyphs.h is private to the res library
PLANTS
exit $((failures > 0))
