#!/usr/bin/env bash
# Builds the web page and plays it in headless Chromium (tests/web/page_test.py). Skips, with
# a line saying why, where emscripten or Chromium is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
command -v emcc >/dev/null || missing+=(emscripten)
command -v chromium >/dev/null || missing+=(chromium)
/usr/bin/python3 -c "import websocket" 2>/dev/null || missing+=(python3-websocket)
if [ ${#missing[@]} -gt 0 ]; then
  echo "== web page test skipped: ${missing[*]} not installed (scripts/install-deps.sh brings them)"
  exit 0
fi

echo "== web build"
STRANDIX_WEB_TEST_PAGE=1 scripts/web.sh --build-only
echo "== web page test (headless Chromium)"
/usr/bin/python3 tests/web/page_test.py build/web/test-page build/web/page build/web/test-out
