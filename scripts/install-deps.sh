#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the application need,
# only when some are missing. Runs as root (or through sudo when available).
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  # The X11 hints of the floating windows (the xcb connection Qt uses).
  libxcb1-dev
  # The symbol images (SVG).
  qt6-svg-dev
  portaudio19-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core poppler-utils
  # The fuzz targets: clang with libFuzzer and the sanitizers' runtimes.
  clang libclang-rt-14-dev
  # Qt's own texts in Italian (qtbase_it.qm).
  qt6-translations-l10n
  # The desktop tests: a virtual X display, and typing into its windows.
  xvfb xauth xdotool x11-utils
  # What only a window manager shows (stacking, frames): openbox, with a
  # tint2 panel that leaves the screen a smaller work area.
  openbox tint2
  # The hand-over between two starts, tested on a session bus of its own.
  dbus-daemon
  # A document opened from the desktop after an install: the document type
  # and desktop databases, and gio, which asks them and opens the document.
  shared-mime-info desktop-file-utils libglib2.0-bin
  # The page-text fonts that fontconfig serves under the candidates' names:
  # Liberation (Arial, Times New Roman, Courier New) and URW (Palatino).
  fonts-liberation2 fonts-urw-base35
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
