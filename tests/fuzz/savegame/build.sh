#!/bin/sh
# Builds the saved-game fuzzer with clang, libFuzzer, ASan and UBSan into $1 (default /tmp).
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
out=${1:-/tmp}
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/src" "$here/SaveGameFuzz.cpp" "$root"/src/core/savegame/*.cpp "$root"/src/core/common/*.cpp \
    "$root"/src/core/pond/*.cpp "$root"/src/core/state/*.cpp "$root"/src/core/records/*.cpp \
    -o "$out/savegame_fuzz"
echo "$out/savegame_fuzz"
