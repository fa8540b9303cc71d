#!/usr/bin/env bash
# Builds the release configuration and starts the app on its packaged content. The app runs in the
# folder run.sh was started from, so a relative path it is given (--screenshot out.png) lands there.
set -euo pipefail
repo="$(cd "$(dirname "$0")" && pwd)"
(
  cd "$repo"
  ./scripts/install-deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target zanth
)
exec "$repo/build/release/app/zanth" "$@"
