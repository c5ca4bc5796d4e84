#!/bin/sh
# Fuzzes saved-game loading for the given number of seconds (default 60), growing a copy of the
# seed corpus in /tmp. Replay the seeds alone with: "$(./build.sh)" corpus/*
set -e
here=$(cd "$(dirname "$0")" && pwd)
seconds=${1:-60}
fuzzer=$("$here/build.sh" /tmp)
work=/tmp/savegame_fuzz_corpus
mkdir -p "$work"
cp "$here"/corpus/* "$work"/
cd /tmp
"$fuzzer" -max_total_time="$seconds" -dict="$here/savegame.dict" -max_len=4096 "$work"
