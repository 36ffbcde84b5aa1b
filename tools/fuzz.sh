#!/usr/bin/env bash
# Fuzzes the loaders of what the game did not write itself, each target at once for SECONDS (default 600), on the
# clang build of the fuzz preset. Every crash input is kept under tests/fuzz/corpus/<target>/ (named crash-*), with a
# few of the inputs that reached new code, so that ./check replays them; the figures of each run are printed last.
# Usage: tools/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tools/setup.sh"
package_lists+=("$here/tools/packages-fuzz.txt")
install_packages
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(store-file text-table dialog-script saved-game backend-message)
configure fuzz build-fuzz
cmake --build "$here/build-fuzz" --target "${targets[@]/#/fuzz-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep=20  # inputs kept per target besides the seeds and the crashes
for target in "${targets[@]}"; do
  corpus=$here/tests/fuzz/corpus/$target
  mkdir -p "$work/$target/found" "$work/$target/merged"
  cp "$corpus"/* "$work/$target/found/" 2>/dev/null || true
  (cd "$work/$target" &&
    "$here/build-fuzz/tests/fuzz/fuzz-$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$corpus/" found >"$here/build-fuzz/fuzz-$target.log" 2>&1 || true) &
done
wait
for target in "${targets[@]}"; do
  corpus=$here/tests/fuzz/corpus/$target
  "$here/build-fuzz/tests/fuzz/fuzz-$target" -merge=1 "$work/$target/merged" "$work/$target/found" >/dev/null 2>&1 || true
  ls -S "$work/$target/merged" | tail -n "$keep" | while read -r f; do cp "$work/$target/merged/$f" "$corpus/found-$f"; done
  runs=$(grep -m1 'stat::number_of_executed_units' "$here/build-fuzz/fuzz-$target.log" | awk '{print $2}')
  cov=$(grep -o 'cov: [0-9]*' "$here/build-fuzz/fuzz-$target.log" | tail -1)
  crashes=$(ls "$corpus" | grep -c '^crash-' || true)
  echo "$target: ${runs:-?} runs in ${seconds}s, ${cov:-cov: ?}, $crashes crash inputs kept"
  grep -m3 -A3 'ERROR: \|runtime error' "$here/build-fuzz/fuzz-$target.log" || true
done
