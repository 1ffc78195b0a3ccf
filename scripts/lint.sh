#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lint.sh BUILD_DIR: the layer check (every include keeps the arrows between the folders),
# the style check (every source as .clang-format writes it), then clang-tidy over the
# project's own sources with .clang-tidy's checks, using the
# compile commands of that build. Any bad include or finding fails.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
python3 scripts/check-layers.py .
echo "layers: every include keeps the arrows"
bash scripts/check-format.sh
# Tests are left out: the test macros expand to code these checks were not written for.
# The same folders as .clang-tidy's HeaderFilterRegex (a new folder goes into both).
mapfile -t sources < <(git ls-files '*.cpp' | grep -E '^(base|sheet|calc|report|standards|designfile|geometry|drawing|document|model|modelio|modelhelper|cutting|qt|cli|ui|bench|tests/support)/' || true)
[ ${#sources[@]} -gt 0 ] || { echo "no sources"; exit 0; }
# Sources not in this build (a fuzz target, say) have no compile command: skip them.
mapfile -t built < <(for f in "${sources[@]}"; do grep -q "\"file\": \"$PWD/$f\"" "$build/compile_commands.json" && echo "$f"; done)
echo "clang-tidy: ${#built[@]} files"
# The findings go to the build tree's own log, so that two trees or two clones linted at
# once never write one file. grep -v finds nothing to pass on when clang-tidy finds
# nothing: that is no failure.
log=$build/clang-tidy.log
printf '%s\n' "${built[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>&1 \
  | { grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' || true; } \
  | tee "$log"
if grep -qE 'warning:|error:' "$log"; then
  echo "clang-tidy: findings above (also in $log)" >&2
  exit 1
fi
