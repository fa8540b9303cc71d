#!/usr/bin/env bash
# Builds the release configuration and starts the app on its packaged content.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zanth
exec ./build/release/app/zanth "$@"
