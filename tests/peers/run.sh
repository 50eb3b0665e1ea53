#!/usr/bin/env bash
# Installs the pinned peer clients into the build folder and runs check.js against timing-server.
# Usage: run.sh <source folder> <install folder> <timing-server>
set -euo pipefail
source_dir=$1 install_dir=$2 server=$3
if ! command -v npm >/dev/null || ! command -v node >/dev/null; then
  echo "peers: npm or node is missing; the classic-client check of timing-server is skipped (scripts/deps installs them)"
  exit 77
fi
mkdir -p "$install_dir"
if ! cmp -s "$source_dir/package-lock.json" "$install_dir/package-lock.json" || [[ ! -d "$install_dir/node_modules" ]]; then
  cp "$source_dir/package.json" "$source_dir/package-lock.json" "$install_dir/"
  (cd "$install_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
NODE_PATH="$install_dir/node_modules" node "$source_dir/check.js" "$server"
