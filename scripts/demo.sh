#!/usr/bin/env bash
# Sets everything up, then renders the host's built-in default input through the built
# VST3, loaded by the project's headless host as a DAW would load it. The setting shows
# the effect: a +40 Hz shift inside a 1/8-note feedback delay at 100 BPM.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build

mkdir -p out
./build/bin/skewtide_host render --out out/demo.wav --tempo 100 --tail 3 \
    --text shift=40 --param sync=0.2173913 --param feedback=0.6 --param wetDry=0.6 \
    --text lowCut=150 --text highCut=6000
echo "Rendered the default input through TarnwickSkewtide: $(pwd)/out/demo.wav"
