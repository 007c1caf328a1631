#!/usr/bin/env bash
# Installs the Debian packages that are missing: those to build and play, with --tests those that
# the tests need as well, and with --coverage the coverage report's tool.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache mold python3 ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libglm-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libzip-dev libmd-dev libcurl4-openssl-dev nlohmann-json3-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev
  fonts-vlgothic librsvg2-bin abcmidi fluidsynth timgm6mb-soundfont sox
)
command -v npm >/dev/null || packages+=(npm)
for option in "$@"; do
  case $option in
    --tests) packages+=(clang-format xvfb xauth xdotool) ;;
    --coverage) packages+=(gcovr) ;;
    *) echo "Unknown option: $option" >&2 && exit 2 ;;
  esac
done

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian. Make sure that you have the likes of: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null || true)
  grep -qx installed <<<"$status" || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
