#!/usr/bin/env bash
# Installs the Debian packages that tools/packages.txt lists and that are missing, then configures the build.
# Sourced by ./play and ./check; prints only what it does.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The lists to install from; tools/fuzz.sh adds its own.
package_lists=("$here/tools/packages.txt")

missing_packages() {
  local wanted
  wanted=$(cat "${package_lists[@]}" | grep -v '^#' | tr ' ' '\n' | grep -v '^$')
  # One dpkg-query for all of them: fast enough to run on every start.
  dpkg-query -W -f='${Package} ${Status}\n' $wanted 2>/dev/null | awk '$4 != "installed" {print $1}'
  for p in $wanted; do dpkg-query -W "$p" >/dev/null 2>&1 || echo "$p"; done
}

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This machine has no apt. The game needs these Debian packages (or their equivalents):" >&2
    cat "${package_lists[@]}" | grep -v '^#' >&2
    command -v cmake >/dev/null || exit 1
    return 0
  fi
  local missing
  missing=$(missing_packages | sort -u | tr '\n' ' ')
  if ! command -v node >/dev/null; then missing="$missing nodejs npm"; fi
  [ -z "${missing// /}" ] && return 0
  echo "Installing: $missing"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  if ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null; then
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
  fi
}

# The Node backend that the connection tests talk to; only ./check needs it.
install_test_peer() {
  local peer="$here/tests/peer"
  if [ ! -f "$peer/node_modules/.package-lock.json" ] || [ "$peer/package-lock.json" -nt "$peer/node_modules/.package-lock.json" ]; then
    echo "Installing the test peer's Node packages"
    (cd "$peer" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  fi
}

configure() {
  local preset=$1 dir=$2
  if [ ! -f "$here/$dir/build.ninja" ]; then
    cmake --preset "$preset" -S "$here" >/dev/null
  fi
}
