#!/usr/bin/env bash
# Checks what the include folders of cmake/Layer.cmake can't keep out: a path that climbs out of them with "..",
# and the headers of the device libraries, which lie where every layer reaches them. Only the platform layer
# may include those. Prints each include at fault.
set -euo pipefail
cd "$(dirname "$0")/../.."

status=0
if grep -rnE '^\s*#\s*include\s*"[^"]*\.\.' src tools tests; then status=1; fi
if grep -rnE '^\s*#\s*include\s*<(SDL|AL/|sqlite3|curl/|openssl/)' src tools | grep -v '^src/platform/'; then
    status=1
fi
exit $status
