# Sourced by the command-line tests (tests/cli/*.sh, run as SCRIPT VELMOR_HEADLESS REPO_ROOT):
# the driver, a scratch folder removed at the end, a copy of the shipped working directory in
# "$dir" (so nothing a run writes lands in the tree), and the failure count with its report.
set -euo pipefail

driver=$(realpath "$1")
root=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

dir="$work/dir"
mkdir "$dir"
cp -r "$root/data" "$root/pals" "$dir/"

# Ends the test: status 1 with the count when a check failed, else the summary line.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
  fi
  echo "$1"
}
