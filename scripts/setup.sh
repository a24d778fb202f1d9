# Shared by the commands at the top of the repository, which run it from there.

# What building and playing needs.
build_packages=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libxmp-dev libadplug-dev console-data zlib1g-dev
  librsvg2-bin libpng-dev fonts-dejavu-core fonts-comic-neue
  espeak-ng
)

# What trying the real executables needs besides.
trial_packages=(xvfb xdotool sox)

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. The equivalents of these Debian packages are needed: $*" >&2
    return
  fi

  local installed package missing=() as_root=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source fails the update, though the packages may well be had from the others.
  "${as_root[@]}" apt-get update -qq >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET or option of Ninja...]: standard output is left to the programs.
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
  cmake --build --preset "$preset" -- "$@" |
    sed -u '/^ninja: no work to do/d; /Re-checking globbed/d' >&2
}
