#!/usr/bin/env bash
# Lists the C++ files of src/, tests/ and benchmarks/ that clang-format would change; fails when
# there is one. With --fix, reformats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$FORMAT" >/dev/null 2>&1; then
  echo "check_format: $FORMAT is not installed (scripts/install-deps installs it)" >&2
  exit 1
fi

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- 'src/*.h' 'src/*.cpp' \
  'tests/*.h' 'tests/*.cpp' 'benchmarks/*.h' 'benchmarks/*.cpp')

if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 16 "$FORMAT" -i
  exit 0
fi

unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -I{} sh -c \
  '"$0" "$1" | cmp -s - "$1" || echo "$1"' "$FORMAT" {} | sort)
if [ -n "$unformatted" ]; then
  echo "$unformatted"
  echo "check_format: these files need tools/check_format.sh --fix (clang-format with the root .clang-format)" >&2
  exit 1
fi
