#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine and unpacks the fonts and
# icons from the npm registry into build/deps. Safe to run again: it installs
# only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake g++ make pkg-config python3
  qtbase5-dev libqt5svg5-dev qttranslations5-l10n
  libxlsxwriter-dev libfmt-dev libgsl-dev libqcustomplot-dev
  libgtest-dev libbenchmark-dev
  python3-scipy
  xvfb xauth openbox
  locales
  fonts-croscore
)
# node and npm may come from another packaging of Node.js; only ask Debian for
# them when the commands are missing.
command -v npm >/dev/null 2>&1 || PACKAGES+=(nodejs npm)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale with a comma as its decimal point, for the tests that export under
# one. It is enabled in /etc/locale.gen and made by locale-gen, so that the
# archive the package "locales" rebuilds from that list at an upgrade keeps it.
if ! grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
   ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  if grep -qE '^#[[:space:]]*de_DE.UTF-8 UTF-8[[:space:]]*$' /etc/locale.gen 2>/dev/null; then
    $SUDO sed -i -E 's/^#[[:space:]]*(de_DE.UTF-8 UTF-8)[[:space:]]*$/\1/' /etc/locale.gen
  elif ! grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen > /dev/null
  fi
  $SUDO locale-gen > /dev/null
fi

# Fonts and icons, pinned. Only the files the program uses are kept.
# Arimo (SIL Open Font License 1.1, from Debian's fonts-croscore) has
# Arial's widths: the program ships it and takes it for Arial wherever the
# system has no Arial, so every machine lays the windows out alike.
ARIMO_DIR=/usr/share/fonts/truetype/croscore
ARIMO_FACES=(Arimo-Regular Arimo-Bold Arimo-Italic Arimo-BoldItalic)
VAZIRMATN_VERSION=33.0.3
FONTAWESOME_VERSION=5.15.4
ICONS=(info-circle sun moon folder-open cogs arrow-left home times caret-down)
DEPS=build/deps
stamp="$DEPS/.stamp-$VAZIRMATN_VERSION-$FONTAWESOME_VERSION-${#ICONS[@]}-arimo${#ARIMO_FACES[@]}"
if [ ! -f "$stamp" ]; then
  rm -rf "$DEPS"
  mkdir -p "$DEPS/fonts" "$DEPS/icons"
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  ( cd "$tmp" && npm pack --silent "vazirmatn@$VAZIRMATN_VERSION" "@fortawesome/fontawesome-free@$FONTAWESOME_VERSION" >/dev/null )
  tar -xzf "$tmp/vazirmatn-$VAZIRMATN_VERSION.tgz" -C "$tmp" \
    package/fonts/ttf/Vazirmatn-Regular.ttf package/fonts/ttf/Vazirmatn-Bold.ttf package/OFL.txt
  cp "$tmp"/package/fonts/ttf/Vazirmatn-Regular.ttf "$tmp"/package/fonts/ttf/Vazirmatn-Bold.ttf "$DEPS/fonts/"
  cp "$tmp"/package/OFL.txt "$DEPS/fonts/Vazirmatn-OFL.txt"
  for f in "${ARIMO_FACES[@]}"; do cp "$ARIMO_DIR/$f.ttf" "$DEPS/fonts/"; done
  # The faces' own copyright notice over the licence's text (the same OFL 1.1
  # text as Vazirmatn's, from its statement of the licence on).
  { echo "Copyright 2010 Google Inc. All Rights Reserved. (Arimo)"
    echo
    sed -n '/^This Font Software is licensed/,$p' "$DEPS/fonts/Vazirmatn-OFL.txt"; } > "$DEPS/fonts/Arimo-OFL.txt"
  grep -q "SIL OPEN FONT LICENSE" "$DEPS/fonts/Arimo-OFL.txt"
  rm -rf "$tmp/package"
  members=()
  for i in "${ICONS[@]}"; do members+=("package/svgs/solid/$i.svg"); done
  tar -xzf "$tmp/fortawesome-fontawesome-free-$FONTAWESOME_VERSION.tgz" -C "$tmp" "${members[@]}" package/LICENSE.txt
  cp "$tmp"/package/svgs/solid/*.svg "$DEPS/icons/"
  cp "$tmp"/package/LICENSE.txt "$DEPS/icons/FontAwesome-LICENSE.txt"
  touch "$stamp"
fi
