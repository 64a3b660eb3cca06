#!/usr/bin/env bash
# Builds the game for the browser and plays it in headless Chromium as a phone (phone.mjs).
# Usage: tests/web/run.sh DESKTOP_BUILD_FOLDER [SCRIPT [ARGUMENT...]], where the desktop build's
# replay tool gives the pictures to expect, and SCRIPT is phone.mjs (the test) or measure.mjs
set -euo pipefail
replay=$(realpath "$1/latchkey-replay")
cd "$(dirname "$0")/../.."

scripts/need chromium imagemagick python3
command -v npm >/dev/null || scripts/need npm
scripts/web
(cd tests/web && npm ci --no-audit --no-fund --silent)
node "tests/web/${2:-phone.mjs}" build/web "$replay" "${@:3}"
