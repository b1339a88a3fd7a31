#!/usr/bin/env bash
# scripts/check_layers.sh on a small planted work tree: the clean tree passes, and each bad file
# planted in it alone is refused, named in the message. Usage: check_layers_test.sh SOURCE_DIR
set -euo pipefail
src="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# A clean tree: one header per layer, each including what its folder may use.
plant_clean() {
  rm -rf "$1" && mkdir -p "$1/scripts"
  cp "$src/scripts/check_layers.sh" "$1/scripts/"
  cd "$1"
  git init -q .
  mkdir -p base/compat base skin/ext app launcher
  printf '#include <vector>\n' > base/compat/c.h
  printf '#include "base/compat/c.h"\n' > base/b.h
  printf '#include "base/b.h"\n#include "base/compat/c.h"\n' > skin/s.h
  printf '#include "skin/s.h"\n' > skin/ext/e.h
  printf '#  include "skin/ext/e.h"\n#include "base/b.h"\n' > app/a.cpp
  printf '#include "base/compat/c.h"\n' > launcher/l.cpp
  git add .
}

plant_clean "$scratch/clean"
out="$(./scripts/check_layers.sh 2>&1)" || { echo "FAIL: the clean tree is refused: $out"; exit 1; }

failed=0
# name | file | its text | whether it is added to git
while IFS='|' read -r name file text add; do
  [ -n "$name" ] || continue
  plant_clean "$scratch/case"
  mkdir -p "$(dirname "$file")"
  printf '%b' "$text" > "$file"
  [ "$add" = no ] || git add "$file"
  if out="$(./scripts/check_layers.sh 2>&1)"; then
    echo "FAIL: $name: accepted"
    failed=1
  elif ! grep -q "$file" <<< "$out"; then
    echo "FAIL: $name: refused without naming $file: $out"
    failed=1
  else
    echo "ok: $name"
  fi
done <<'CASES'
a skin include in base|base/bad.h|#include "skin/s.h"\n|yes
an app include in skin|skin/bad.h|#include "app/a.h"\n|yes
a base include in the launcher|launcher/bad.cpp|#include "base/b.h"\n|yes
a space after the hash|skin/spaced.h|#  include "app/a.h"\n|yes
a folder named with an allowed folder as its prefix|skin/prefix.h|#include "baseline/x.h"\n|yes
a new file not yet added to git|base/new.h|#include "skin/s.h"\n|no
a file in no folder of the table|misc/x.cpp|#include "base/b.h"\n|yes
CASES
exit "$failed"
