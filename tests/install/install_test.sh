#!/usr/bin/env bash
# install_test.sh BUILD_DIR DRIVER: installs the build into a temporary prefix and runs the installed
# programs there as a user would, with HOME and the XDG folders in a temporary place: the program's
# screenshot on the simulated camera, halvicap-cli's capture, and DRIVER (the program's own code run from a
# copy of the install's bin folder) capturing, writing a note, saving a group and a calibration. Then:
# nothing under the prefix changed, and each file is where the XDG variables point.
set -euo pipefail
build=$(cd "$1" && pwd)
driver=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
  echo "install_test: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" --component halvicap >/dev/null
for file in bin/halvicap bin/halvicap-cli share/halvicap/skin/panel_bg.bmp share/doc/halvicap/Halvicap3.0_En.pdf \
  share/doc/halvicap/copyright share/applications/org.halvicap.Halvicap.desktop \
  share/metainfo/org.halvicap.Halvicap.metainfo.xml share/icons/hicolor/scalable/apps/org.halvicap.Halvicap.svg \
  share/icons/hicolor/16x16/apps/org.halvicap.Halvicap.png share/icons/hicolor/256x256/apps/org.halvicap.Halvicap.png \
  share/man/man1/halvicap.1.gz share/man/man1/halvicap-cli.1.gz share/bash-completion/completions/halvicap-cli \
  lib/udev/rules.d/70-halvicap-cameras.rules; do
  [[ -f $prefix/$file ]] || fail "the install has no $file"
done
modules=$(find "$prefix" -path '*/halvicap/libhalvicap*.so' -printf '%P\n' | sort)
grep -q 'halvicap/libhalvicap_capture_stills.so$' <<<"$modules" || fail "no modules installed: $modules"
grep -q 'libhalvicap_aravis' <<<"$modules" && fail "the GenICam module belongs to its own package"
[[ -z $(find "$prefix/bin" -name '*.so') ]] || fail "modules in bin/"
for program in "$prefix/bin/halvicap" "$prefix/bin/halvicap-cli"; do
  runpath=$(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [[ $runpath == '$ORIGIN:$ORIGIN/'* ]] || fail "$program searches $runpath"
done

snapshot() { (cd "$prefix" && find . -printf '%p %y %s %T@ %m\n' | sort); }
before=$(snapshot)

export HOME=$work/home XDG_CONFIG_HOME=$work/xdg/config XDG_DATA_HOME=$work/xdg/data
export XDG_CACHE_HOME=$work/xdg/cache XDG_RUNTIME_DIR=$work/xdg/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$work"

"$prefix/bin/halvicap" --camera=sim --screenshot="$work/shot.png" 2>"$work/halvicap.err" ||
  fail "the installed program did not run: $(cat "$work/halvicap.err")"
[[ -s $work/shot.png ]] || fail "no screenshot"
mkdir "$work/captures"
"$prefix/bin/halvicap-cli" capture --camera=sim --count 2 --out "$work/captures" >/dev/null 2>"$work/cli.err" ||
  fail "the installed halvicap-cli did not capture: $(cat "$work/cli.err")"
[[ $(ls "$work/captures" | wc -l) == 2 ]] || fail "halvicap-cli did not save 2 pictures"
man -l "$prefix/share/man/man1/halvicap-cli.1.gz" 2>/dev/null | grep -q capture || fail "halvicap-cli(1) shows no capture"

# The program's code from a copy of the install's bin folder (the install's lib and share folders beside
# it), with a note an earlier version left beside that program.
mkdir -p "$work/copy/bin/PicRecord"
ln -s "$prefix/lib" "$work/copy/lib"
ln -s "$prefix/share" "$work/copy/share"
cp "$driver" "$work/copy/bin/"
printf '[old.png]\r\nNote=from an earlier version\r\n' >"$work/copy/bin/PicRecord/old.png20250101101010.ini"
"$work/copy/bin/$(basename "$driver")" || fail "the installed program's code failed"
[[ ! -e $work/copy/bin/PicRecord ]] || fail "the old note folder is still beside the program"

after=$(snapshot)
[[ $before == "$after" ]] || fail "the install changed: $(diff <(echo "$before") <(echo "$after"))"
for file in "$XDG_DATA_HOME/halvicap/PicRecord/old.png20250101101010.ini" "$XDG_CONFIG_HOME/halvicap/zorizided.ini" \
  "$XDG_CONFIG_HOME/halvicap/measure.ini"; do
  [[ -f $file ]] || fail "no $file"
done
ls "$XDG_DATA_HOME/halvicap/PicRecord/"*.bmp*.ini >/dev/null || fail "no note of the captured picture"
ls "$HOME/Pictures/Halvicap/"* >/dev/null || fail "no capture in ~/Pictures/Halvicap"
ls "$XDG_CACHE_HOME/halvicap/"* >/dev/null || fail "no cache in $XDG_CACHE_HOME/halvicap"
grep -q Installed "$XDG_CONFIG_HOME/halvicap/zorizided.ini" || fail "the group is not in zorizided.ini"
grep -q installed "$XDG_CONFIG_HOME/halvicap/measure.ini" || fail "the calibration is not in measure.ini"
# Nothing else is written in the home folder or beside the programs.
stray=$(cd "$work" && find home copy -newer "$work/shot.png" -type f ! -path 'home/Pictures/Halvicap/*' \
  ! -path 'copy/bin/*' | sort)
[[ -z $stray ]] || fail "written outside the XDG folders: $stray"
echo "install_test: 1 passed, 0 failed"
