# Sourced by run.sh and test.sh: installs the Debian packages the build, the program and the
# tests need, and only those that are missing (a fresh Debian 12 machine has none of them).
velmor_packages=(cmake g++ freeglut3-dev libglew-dev libglu1-mesa-dev libpng-dev libgtest-dev
  googletest libbenchmark-dev xvfb xdotool imagemagick x11-utils clang-format
  gcc libx11-dev clang libclang-rt-14-dev)

ensure_packages() {
  local missing=() package
  for package in "${velmor_packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  if [ "${#missing[@]}" -eq 0 ]; then return 0; fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}
