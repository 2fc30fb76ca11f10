#!/usr/bin/env bash
# Builds the library with all tests in Release and runs them, then builds the
# same tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them
# again; any failure or sanitizer report fails the run. The benchmarks are
# built (not run) so that they keep compiling; the generator's tests run.
# Last, installs into a temporary prefix and checks that the installed command
# runs and that a consumer project builds against the installed package.
# JOBS sets the build's and the tests' parallelism (default: nproc).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"

say() { echo "run-tests: $*" >&2; }
fail() { say "$*"; exit 1; }

"$root/scripts/install-deps.sh"

say "building the Release tests and benchmarks in build/release ..."
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DVORDA_BENCH=ON >/dev/null
cmake --build "$root/build/release" -j "$jobs"
say "running the Release tests ..."
ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs"

say "building the sanitizer tests and benchmarks in build/sanitize ..."
cmake -S "$root" -B "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DVORDA_SANITIZE=ON -DVORDA_BENCH=ON >/dev/null
cmake --build "$root/build/sanitize" -j "$jobs"
say "running the sanitizer tests ..."
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build/sanitize" --output-on-failure -j "$jobs"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
examples="$root/build/release/examples"
say "installing into a temporary prefix ..."
cmake --install "$root/build/release" --prefix "$prefix" >/dev/null

# Every header lies under the project's own folder, so that installing into a
# shared prefix clashes with nothing.
[ -d "$prefix/include/vorda_compare" ] || fail "the install puts no headers in include/vorda_compare/"
others="$(find "$prefix/include" -mindepth 1 -maxdepth 1 ! -name vorda_compare -printf ' %f')"
[ -z "$others" ] || fail "the install puts more than vorda_compare/ in include/:$others"

# The installed command must run on its own, finding its libraries through
# its run path with no library path set: exit 0 or 1 is a run, 2 is not.
status=0
env -u LD_LIBRARY_PATH "$prefix/bin/vorda-diff" \
  "$examples/brakes-base.vordax" "$examples/brakes-mine.vordax" >/dev/null || status=$?
if [ "$status" -gt 1 ]; then
  fail "the installed vorda-diff does not run (exit status $status)"
fi
say "the installed vorda-diff runs"

# A consumer project finds the installed package, builds against its headers
# and library, and tells the example requirement set for one.
say "building the consumer project against the installed package ..."
consumer="$work/consumer"
cmake -S "$root/tests/install/consumer" -B "$consumer" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null ||
  fail "the consumer project does not configure against the installed package"
cmake --build "$consumer" -j "$jobs" ||
  fail "the consumer project does not build against the installed package"
env -u LD_LIBRARY_PATH "$consumer/vorda_compare_consumer" "$examples/brakes-base.vordax" ||
  fail "the consumer program built against the installed package fails (exit status $?)"
say "a consumer project builds and runs against the installed package"
