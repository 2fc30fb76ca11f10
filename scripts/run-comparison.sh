#!/usr/bin/env bash
# Builds the library and the host stand-in command, then compares two example
# packages (or the packages given as arguments) and prints the edit graph.
# Options are passed on to the command; when the arguments name no package,
# the two example packages are compared. JOBS sets the build's parallelism
# (default: nproc).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"

say() { echo "run-comparison: $*" >&2; }

# Whether an argument names a package: one not starting with "-", or any
# argument after "--".
names_package() {
  local options_ended=false argument
  for argument in "$@"; do
    if $options_ended; then
      return 0
    fi
    case "$argument" in
      --) options_ended=true ;;
      -*) ;;
      *) return 0 ;;
    esac
  done
  return 1
}

"$root/scripts/install-deps.sh"
say "configuring build/release ..."
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
say "building vorda-diff (the first run takes a few minutes) ..."
cmake --build "$root/build/release" -j "$jobs" --target vorda-diff example-packages >/dev/null
if ! names_package "$@"; then
  set -- "$@" "$root/build/release/examples/brakes-base.vordax" "$root/build/release/examples/brakes-mine.vordax"
fi
exec "$root/build/release/host/vorda-diff" "$@"
