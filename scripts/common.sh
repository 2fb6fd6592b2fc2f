# Shared by the scripts in this folder: the packages the project needs and the build steps.
# Source it; it is not a program of its own.

SETTINGS_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "error: root rights are needed for: $*" >&2
    return 1
  fi
}

package_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q '^install ok installed$'
}

# Installs those of the packages named that are missing; asks no registry when all are there.
install_missing() {
  local name missing=()
  for name in "$@"; do
    package_installed "$name" || missing+=("$name")
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}

# Installs what scripts/packages.txt lists and is missing.
install_packages() {
  local name packages=()
  while read -r name; do
    [[ -z $name || $name == \#* ]] && continue
    packages+=("$name")
  done <"$SETTINGS_ROOT/scripts/packages.txt"
  install_missing "${packages[@]}"
}

# Configures a build directory for Ninja: configure_tree DIR [CMAKE_ARGS...]
configure_tree() {
  local dir=$1
  shift
  cmake -S "$SETTINGS_ROOT" -B "$dir" -G Ninja "$@"
}

# Builds in a configured directory, everything or the targets named: build_tree DIR [TARGET...]
build_tree() {
  local dir=$1
  shift
  if [ "$#" -gt 0 ]; then
    cmake --build "$dir" -j2 --target "$@"
  else
    cmake --build "$dir" -j2
  fi
}
