#!/usr/bin/env bash
# Builds the library with all tests in Release and runs them, then builds the
# same tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them
# again; any failure or sanitizer report fails the run. The benchmarks are
# built (not run) so that they keep compiling; the generator's tests run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"

cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DVORDA_BENCH=ON >/dev/null
cmake --build "$root/build/release" -j "$jobs"
ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs"

cmake -S "$root" -B "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DVORDA_SANITIZE=ON -DVORDA_BENCH=ON >/dev/null
cmake --build "$root/build/sanitize" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build/sanitize" --output-on-failure -j "$jobs"

# The installed command must run on its own, finding its libraries through
# its run path with no library path set: exit 0 or 1 is a run, 2 is not.
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$root/build/release" --prefix "$prefix" >/dev/null
status=0
env -u LD_LIBRARY_PATH "$prefix/bin/vorda-diff" \
  "$root/build/release/examples/brakes-base.vordax" "$root/build/release/examples/brakes-mine.vordax" \
  >/dev/null || status=$?
if [ "$status" -gt 1 ]; then
  echo "run-tests: the installed vorda-diff does not run (exit status $status)" >&2
  exit 1
fi
echo "run-tests: the installed vorda-diff runs"
