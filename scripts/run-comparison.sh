#!/usr/bin/env bash
# Builds the library and the host stand-in command, then compares two example
# packages (or the packages given as arguments) and prints the edit graph.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target vorda-diff example-packages >/dev/null
if [ $# -eq 0 ]; then
  set -- "$root/build/release/examples/brakes-base.vordax" "$root/build/release/examples/brakes-mine.vordax"
fi
exec "$root/build/release/host/vorda-diff" "$@"
