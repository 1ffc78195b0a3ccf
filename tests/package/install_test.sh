#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages as a user meets them: built from the build tree, clean under
# lintian, installed with apt-get (which pulls their Depends in), the installed veldrin-cli
# on the worked examples and writing a STEP file through the installed model program, and
# the installed veldrin under Xvfb for one "Расчет", then purged with nothing of them left. The machine ends as it was: the packages apt pulled in for it go
# too, and whatever ends the script, the package is removed.
# Usage: install_test.sh BUILD_DIR CPACK   (as root; exits 77, skipped, otherwise)
set -euo pipefail
build=$(cd "$1" && pwd)
cpack=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
skipped=77

fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || { echo "installing a package needs root: skipped"; exit $skipped; }

# One run at a time on the machine, whichever build tree or ctest started it.
exec 9>/tmp/veldrin-package.lock
flock 9

for package in veldrin veldrin-model; do
  if dpkg-query -W -f='${Status}' $package 2>/dev/null | grep -q 'ok installed'; then
    echo "$package is installed on this machine and the test would remove it: skipped"
    exit $skipped
  fi
done

export DEBIAN_FRONTEND=noninteractive
apt_get=(apt-get -y -q -o DPkg::Lock::Timeout=600)

installed_packages() {
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort -u
}

work=$(mktemp -d)
chmod 755 "$work"  # apt reads the package as its own unprivileged user
before=$(installed_packages)

# Removes the package and the dependencies this run installed for it. Only packages that
# were not here before and that apt marked as installed automatically: dpkg refuses any
# that something else on the machine still depends on.
remove_what_was_installed() {
  for package in veldrin-model veldrin; do
    if dpkg-query -W -f='${Status}' $package 2>/dev/null | grep -qv 'not-installed'; then
      "${apt_get[@]}" purge $package
    fi
  done
  local pulled=()
  mapfile -t pulled < <(comm -13 <(echo "$before") <(installed_packages) |
    grep -Fxf <(apt-mark showauto | sort) || true)
  if [ ${#pulled[@]} -gt 0 ]; then
    echo "removing what the package pulled in: ${pulled[*]}"
    dpkg --purge "${pulled[@]}"
  fi
}
trap 'remove_what_was_installed >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; fail "cpack"; }
only_deb() {
  local debs=("$work"/"$1"_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single $1_*.deb"
  echo "${debs[0]}"
}
deb=$(only_deb veldrin)
model_deb=$(only_deb veldrin-model)
for d in "$deb" "$model_deb"; do
  echo "package: $(basename "$d"), $(stat -c %s "$d") bytes"
  dpkg-deb --field "$d" Depends
done
[ "$(dpkg-deb --field "$deb" Recommends)" = veldrin-model ] || fail "veldrin does not recommend veldrin-model"
[[ $(dpkg-deb --field "$model_deb" Depends) == "veldrin (= $(dpkg-deb --field "$deb" Version))"* ]] ||
  fail "veldrin-model does not depend on its own version of veldrin"

lintian --fail-on error,warning --display-info "$deb" "$model_deb" || fail "lintian"

# The packages' folders that do not exist yet must be gone again after the purge.
new_dirs=()
while read -r dir; do
  [ -e "$dir" ] || new_dirs+=("$dir")
done < <(for d in "$deb" "$model_deb"; do dpkg-deb --fsys-tarfile "$d" | tar -t; done |
  sed -n 's|^\./\(.*[^/]\)/$|/\1|p' | sort -u)

(cd "$work" && "${apt_get[@]}" install "./$(basename "$deb")" "./$(basename "$model_deb")") || fail "apt-get install"
depends=$(dpkg-deb --field "$deb" Depends)
for dependency in fonts-liberation fonts-dejavu-core fonts-dejavu-extra libdxflib3 qt6-translations-l10n \
    cups-client; do
  [[ $depends == *"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
  dpkg-query -W -f='${Status}' "$dependency" | grep -q 'ok installed' || fail "$dependency not installed"
done

files=$(dpkg -L veldrin veldrin-model)
for f in /usr/bin/veldrin /usr/bin/veldrin-cli /usr/share/applications/veldrin.desktop \
         /usr/share/icons/hicolor/scalable/apps/veldrin.svg /usr/share/icons/hicolor/48x48/apps/veldrin.png \
         /usr/share/man/man1/veldrin.1.gz /usr/share/man/man1/veldrin-cli.1.gz \
         /usr/share/man/ru/man1/veldrin.1.gz /usr/share/man/ru/man1/veldrin-cli.1.gz \
         /usr/share/doc/veldrin/copyright /usr/share/doc/veldrin/changelog.Debian.gz \
         /usr/share/doc/veldrin/manual.html /usr/share/doc-base/veldrin-manual \
         /usr/libexec/veldrin/veldrin-model /usr/share/doc/veldrin-model/copyright; do
  grep -qxF "$f" <<<"$files" || fail "the package lacks $f"
done

# man finds each page, in Russian under a Russian locale.
for page in veldrin veldrin-cli; do
  found=$(env -u MANPATH LC_ALL=C.UTF-8 man -w "$page")
  [ "$found" = "/usr/share/man/man1/$page.1.gz" ] || fail "man -w $page: $found"
  found=$(env -u MANPATH LC_ALL=ru_RU.UTF-8 man -w "$page")
  [ "$found" = "/usr/share/man/ru/man1/$page.1.gz" ] || fail "man -w $page under ru_RU.UTF-8: $found"
done

VELDRIN_CLI_PROGRAM=/usr/bin/veldrin-cli "$build/tests/cli/cli_program_tests" || fail "installed veldrin-cli"
(cd "$work" && env -u VELDRIN_MODEL_HELPER veldrin-cli --separator , Button1Click model-step tap.step) ||
  fail "model-step through the installed model program"
[ "$(grep -c MANIFOLD_SOLID_BREP "$work/tap.step")" -eq 1 ] || fail "the STEP file holds no single solid"
bash "$source_dir/tests/ui/end_to_end.sh" /usr/bin/veldrin || fail "installed veldrin"

"${apt_get[@]}" purge veldrin veldrin-model
remove_what_was_installed
for package in veldrin veldrin-model; do
  ! dpkg-query -W $package >/dev/null 2>&1 || fail "dpkg still knows $package: $(dpkg-query -W $package)"
done
while read -r f; do
  [ -d "$f" ] || [ ! -e "$f" ] || fail "left after the purge: $f"
done <<<"$files"
for dir in "${new_dirs[@]}"; do
  [ ! -e "$dir" ] || fail "folder left after the purge: $dir"
done
left=$(comm -3 <(echo "$before") <(installed_packages))
[ -z "$left" ] || fail "the installed packages differ from before: $left"
echo "package: built, lintian clean, installed with its dependencies, ran, purged without a trace"
