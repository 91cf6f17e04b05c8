# Sourced by the picture scripts: the shipped sample models and the stored view each is shown
# from.
# sample_models: the model files of data/ as TYPE-N names, in the order of the README's table.
sample_models() {
  local type file
  for type in S AX AY AZ X8 Y8 Z8 CX CY CZ MX MY MZ; do
    for file in data/"$type"-*.txt; do
      [ -e "$file" ] && basename "$file" .txt
    done
  done
}

# view_for NAME: the stored view (the answer at FC's "view number") that suits the sample.
view_for() {
  case "$1" in
    AY-1 | MZ-1 | Y8-1) echo 1 ;;
    *) echo 4 ;;
  esac
}
