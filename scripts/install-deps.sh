#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git openssl procps iproute2
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-svg-dev qt6-3d-dev qt6-qpa-plugins qt6-5compat-dev libqt6opengl6-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qtqml-workerscript qml6-module-qtqml-models
  qml6-module-qttest qml6-module-qt5compat-graphicaleffects qml6-module-qt-labs-settings qml6-module-qt-labs-folderlistmodel
  qml6-module-qtquick-virtualkeyboard
  qml6-module-qtquick-scene3d qml6-module-qt3d-core qml6-module-qt3d-render
  qml6-module-qt3d-extras qml6-module-qt3d-input libgl1-mesa-dri
  qt6-l10n-tools qt6-tools-dev
  libqcustomplot-dev libqcustomplot2.1-qt6
  libgrpc++-dev libgrpc-dev protobuf-compiler protobuf-compiler-grpc libprotobuf-dev libabsl-dev
  libssl-dev libcurl4-openssl-dev libsodium-dev portaudio19-dev libasio-dev librapidxml-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libspdlog-dev curl wrk
  libfftw3-dev
  xvfb xauth
  fonts-open-sans fonts-dejavu-core fonts-noto-cjk
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
