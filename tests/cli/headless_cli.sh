#!/usr/bin/env bash
# The headless driver from the command line: every output written in its format and size, a
# key file that ends the program, and usage errors refused with status 2.
# Usage: headless_cli.sh VELMOR_HEADLESS REPO_ROOT
source "$(dirname "$0")/cli_setup.bash"

# --- a run to the first wait for a key, with every output ---
status=0
"$driver" --dir "$dir" --keys "" --png "$work/s.png" --raw "$work/s.raw" --text "$work/s.txt" \
  --dump-store "$work/s.store" 2>"$work/s.err" || status=$?
[ "$status" -eq 0 ] || fail "start-up run ended with status $status: $(cat "$work/s.err")"

raw_size=$(stat -c %s "$work/s.raw" 2>/dev/null || echo missing)
[ "$raw_size" = 1655640 ] || fail "raw output is $raw_size bytes, not 1655640"

lines=$(wc -l <"$work/s.txt")
[ "$lines" -eq 127 ] || fail "text output has $lines lines, not 127"
bad_lines=$(awk 'length($0) != 202' "$work/s.txt" | wc -l)
[ "$bad_lines" -eq 0 ] || fail "$bad_lines text lines are not 202 characters long"
grep -q '[^ ]' "$work/s.txt" || fail "text output shows no printed character"

# PNG signature, then the IHDR width and height as big-endian 32-bit numbers.
signature=$(od -An -tx1 -N8 "$work/s.png" | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || fail "png output has no PNG signature"
read -r -a ihdr <<<"$(od -An -tu1 -j16 -N8 "$work/s.png")"
width=$(((ihdr[0] << 24) + (ihdr[1] << 16) + (ihdr[2] << 8) + ihdr[3]))
height=$(((ihdr[4] << 24) + (ihdr[5] << 16) + (ihdr[6] << 8) + ihdr[7]))
[ "${width}x${height}" = 1620x1022 ] || fail "png output is ${width}x${height}, not 1620x1022"

# The start-up state: table sizes, the built-in model's mode and colour, the shipped palette.
expect_in_dump() {
  local file=$1 line
  shift
  for line in "$@"; do
    grep -qxF -- "$line" "$file" || fail "the store dump $(basename "$file") lacks '$line'"
  done
}
expect_in_dump "$work/s.store" "point_table_size 1001" "work_table_size 801" \
  "plane_table_size 801" "curve_table_size 400" "load_mode 1" "group1_colour 251" \
  'palette_name "velmor"' 'startup_view_flag "PROMPT"' "point_block_1_count 16"

# --- a small model loaded with "G", "S", "9": one box in the first box list ---
cat >"$dir/data/S-9.txt" <<'MODEL'
One box, nothing else.
LIGHTDARK:
1, 2
WIRECOLORS:
16, 1, 2, 3, 4, 5, 6, 7, 8
BEGIN-END:
0, 0, 0, 0, 0, 0
STANDARD:
999, 0, 0, 0
LINEG1:
999, 999
LINEG2:
999, 999
LINEG3:
999, 999
LINEG4:
999, 999
LINEG5:
999, 999
AUTOCUBE20:
1, 0, 0, 0, 2, 3, 4, 1, 40
999, 0, 0, 0, 0, 0, 0, 0, 0
AUTOCUBE40:
999, 0, 0, 0, 0, 0, 0, 0, 0
AUTOCUBE60:
999, 0, 0, 0, 0, 0, 0, 0, 0
AUTOPLANE:
999, 0, 0, 0, 0, 0, 0
AUTOFRAMING1:
0, 999
AUTOFRAMING2:
0, 999
TRAN
STOP
MODEL
status=0
"$driver" --dir "$dir" --keys $'G\nS\n9\n' --dump-store "$work/m.store" 2>"$work/m.err" ||
  status=$?
[ "$status" -eq 0 ] || fail "the small model's run ended with status $status: $(cat "$work/m.err")"
expect_in_dump "$work/m.store" "load_mode 2" "point_block_1_count 0" "point_block_2_count 10" \
  "group6_segment_count 12" "group7_segment_count 0" "group6_colour 6" "view_fill_colour 16" \
  "point_world_x[206] 2" "point_world_y[206] 3" "point_world_z[206] 4" \
  "segment_from_point[1] 201" "segment_to_point[1] 202" "segment_from_point[12] 208" \
  "plane_corner_1[201] 201" "plane_face_code[206] 6" "plane_colour[206] 40" \
  "cube_slot_rotation[20] 1" "cube_slot_colour[20] 40" 'file_line "STOP"'
grep -q '^segment_from_point\[13\]' "$work/m.store" &&
  fail "the small model has a segment past its twelve edges"

# --- a key file that quits: the request for a key stands on the bottom row ---
printf 'QT\n ' >"$work/quit.keys"
status=0
"$driver" --dir "$dir" --keys-file "$work/quit.keys" --text "$work/q.txt" 2>/dev/null || status=$?
[ "$status" -eq 0 ] || fail "QT run ended with status $status"
tail -n1 "$work/q.txt" | grep -q '^Press any key to continue' ||
  fail "after QT the bottom row does not ask for a key"

# --- a timeout stops the run, still writes the outputs, and exits 124: 800,000 typed and
# erased characters at the menu prompt (a keys file just under 4 MiB) take far longer than
# 50 ms ---
(set +o pipefail && yes 'a{bs}' | head -n 800000 | tr -d '\n' >"$work/long.keys")
status=0
"$driver" --dir "$dir" --keys-file "$work/long.keys" --timeout 0.05 --raw "$work/t.raw" \
  2>"$work/t.err" || status=$?
[ "$status" -eq 124 ] || fail "a run past its timeout ended with status $status, not 124"
grep -q "timed out" "$work/t.err" || fail "a timeout is not reported"
[ "$(stat -c %s "$work/t.raw" 2>/dev/null)" = 1655640 ] || fail "no raw output after a timeout"

# --- an output that cannot be written is a failure, not silence ---
status=0
"$driver" --dir "$dir" --raw "$work/missing/dir/s.raw" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "an unwritable output gave status $status, not 1"

# --- usage errors: status 2 and a message ---
expect_usage_error() {
  local status=0
  "$driver" "$@" >/dev/null 2>"$work/usage.err" || status=$?
  if [ "$status" -ne 2 ]; then
    fail "'$*' gave status $status, not 2"
  elif ! grep -q "velmor-headless: " "$work/usage.err"; then
    fail "'$*' printed no message"
  fi
}
expect_usage_error --bogus
expect_usage_error --dir "$dir" --keys
expect_usage_error --dir "$dir" --keys "G" --keys-file "$work/quit.keys"
expect_usage_error --dir "$dir" --keys-file "$work/no-such.keys"
expect_usage_error --dir "$dir" --error-box maybe
expect_usage_error --dir "$dir" --timeout 0
expect_usage_error --dir "$dir" --timeout soon
expect_usage_error --dir "$work/no-such-dir"
expect_usage_error --dir "$dir" --keys "G{nope}"
grep -q "nope" "$work/usage.err" || fail "an unknown key name is not named in the message"

finish "headless driver: outputs, key file and usage errors as expected"
