#!/usr/bin/env bash
# assets/tileset.png holds what tools/tileset/make_tileset.py makes of tools/tileset/tiles/*.tile:
# a changed .tile file without a rebuilt image fails here. Usage: bash tileset_current.sh BUILD_DIR
set -euo pipefail
python3 tools/tileset/make_tileset.py --check
