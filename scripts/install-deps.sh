#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt, non-interactively.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
mapfile -t pkgs < <(grep -vE '^\s*(#|$)' "$here/packages.txt")
$sudo_cmd apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${pkgs[@]}" >/dev/null
