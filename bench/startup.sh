#!/usr/bin/env bash
# Start-up time (exec to the first painted frame of the main window) and peak memory of
# veldrin, beside an empty Qt window of the same size built in the same project, each the
# median of several runs in a private Xvfb without a window manager.
# Usage: bench/startup.sh [build-folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/xsession.sh"
scratch=$(mktemp -d)
trap 'xsession_stop; rm -rf "$scratch"' EXIT

probe="$build/bench/startup-probe"
for f in "$probe" "$build/ui/veldrin" "$build/bench/veldrin-empty-window"; do
  [ -x "$f" ] || { echo "missing $f: build the project first (make build)" >&2; exit 1; }
done
xsession_start_x
mkdir -m 700 "$scratch/home" "$scratch/runtime"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure() {
  local title=$1 program=$2 times=() peaks=() line
  for _ in $(seq "$runs"); do
    line=$("$probe" "$title" "$program")
    [[ $line == *status=0 ]] || { echo "$program: $line" >&2; exit 1; }
    times+=("$(sed 's/.*startup_ms=\([^ ]*\).*/\1/' <<<"$line")")
    peaks+=("$(sed 's/.*peak_rss_kb=\([^ ]*\).*/\1/' <<<"$line")")
  done
  printf '| %s | %s ms | %s MiB |\n' "$3" \
    "$(printf '%s\n' "${times[@]}" | median)" \
    "$(printf '%s\n' "${peaks[@]}" | median | awk '{printf "%.1f", $1 / 1024}')"
}

echo "median of $runs runs, $(nproc) cores"
echo "| program | start-up to first frame | peak memory (VmHWM) |"
echo "|---|---|---|"
measure "Велдрин" "$build/ui/veldrin" "veldrin"
measure "Пустое окно" "$build/bench/veldrin-empty-window" "empty Qt window (baseline)"
