#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_layers_test.sh CHECK SOURCE_ROOT: the layer check passes on the real tree, and on a
# copy of it with wrong includes planted it fails, naming each one's file, line and arrow.
set -euo pipefail
check=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

python3 "$check" "$root" || fail "the real tree breaks the arrows"

mkdir "$work/tree"
(cd "$root" && find . -path ./.git -prune -o -path './build*' -prune -o \
   \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 cp --parents -t "$work/tree")

# Adds the include to the copy's file and prints the line the check must report for it.
expected=()
plant() {
  local file=$1 include=$2 arrow=$3
  [ -f "$work/tree/$file" ] || fail "no $file in the tree"
  echo "$include" >>"$work/tree/$file"
  expected+=("$file:$(wc -l <"$work/tree/$file"): $arrow")
}
# The base lies below every layer, the sheet included.
plant base/refusal.h '#include "sheet/field.h"' 'base -> sheet (sheet/field.h)'
plant calc/arithmetic.h '#include "report/reportlines.h"' 'calc -> report (report/reportlines.h)'
plant cli/commandline.cpp '#include "ui/tform1.h"' 'cli -> ui (ui/tform1.h)'
plant fuzz/sheet_fuzz.cpp '#include "qt/fonts.h"' 'fuzz -> qt (qt/fonts.h)'
plant qt/fonts.cpp '#include "ui/print/printcommand.h"' 'qt -> ui (ui/print/printcommand.h)'
plant report/pagelayout.cpp '#include <QString>' 'report -> Qt (QString)'
plant sheet/designsheet.h '#include "calc/errors.h"' 'sheet -> calc (calc/errors.h)'
plant ui/tform2.cpp '#include "tests/support/windowtest.h"' 'ui -> tests/support (tests/support/windowtest.h)'
# The window starts the model program; OpenCASCADE's library stays out of it.
plant ui/model/modelwindow.cpp '#include "model/tapsolid.h"' 'ui -> model (model/tapsolid.h)'

status=0
out=$(python3 "$check" "$work/tree" 2>/dev/null) || status=$?
[ "$status" -ne 0 ] || fail "the planted includes passed"
[ "$out" = "$(printf '%s\n' "${expected[@]}")" ] ||
  fail "reported:"$'\n'"$out"$'\n'"expected:"$'\n'"$(printf '%s\n' "${expected[@]}")"
echo "layer check: the tree passes; ${#expected[@]} planted arrows refused"
