#!/usr/bin/env bash
# Checks the one-way order of the program's libraries: a file may include headers of its own
# folder and of the folders below it, never of a folder above it or beside it.
#   platform < model_store < geometry < startup < view < render < editor, paint
#   < shell, loaders < macros < app
# The core headers entry.h, entry_functions.h, entries.def, renderers.def and program.h count
# as the model_store floor.
set -euo pipefail
src=${1:-$(dirname "$0")/../../src}
cd "$src"

rank() {
  case "$1" in
    platform) echo 0 ;;
    platform/headless | platform/window) echo 5 ;;
    model_store | model_store/fields | entry.h | entry_functions.h | entries.def | renderers.def | \
      program.h) echo 10 ;;
    geometry) echo 20 ;;
    startup) echo 30 ;;
    view) echo 40 ;;
    render) echo 50 ;;
    editor | paint) echo 60 ;;
    shell | loaders) echo 70 ;;
    macros) echo 80 ;;
    app) echo 90 ;;
    *) echo "unknown folder: $1" >&2; exit 2 ;;
  esac
}

# The folder a header path belongs to ("view/x.h" -> view, "platform/headless/x.h" ->
# platform/headless, "entry.h" -> entry.h).
folder_of() {
  case "$1" in
    */*) dirname "$1" ;;
    *) echo "$1" ;;
  esac
}

failures=0
while IFS= read -r file; do
  own=$(folder_of "$file")
  own_rank=$(rank "$own")
  while IFS= read -r header; do
    target=$(folder_of "$header")
    [ "$target" = "$own" ] && continue
    target_rank=$(rank "$target")
    # Folders of one floor may not include each other, except the store with the core headers.
    if [ "$target_rank" -gt "$own_rank" ] ||
      { [ "$target_rank" -eq "$own_rank" ] && [ "$own_rank" -ne 10 ]; }; then
      echo "$file includes $header from a folder that is not below it"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
done < <(find . -name '*.cpp' -o -name '*.h' -o -name '*.def' | sed 's#^\./##' | sort)

if [ "$failures" -ne 0 ]; then
  echo "$failures includes against the order of the libraries"
  exit 1
fi
echo "every include follows the order of the libraries"
