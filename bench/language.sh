#!/usr/bin/env bash
# Start-up time and idle memory of the program under a German locale against
# English (median of several starts each; about a minute).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$here/build" --target languagebench -j "$(nproc)"
exec "$here/build/bin/languagebench" "$@"
