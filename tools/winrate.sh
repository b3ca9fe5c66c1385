#!/usr/bin/env bash
# Win rates of the automatic player, night by night, as a markdown table.
#
#   tools/winrate.sh [NIGHTS] [SEEDS] [JOBS]
#
# NIGHTS: a comma list of keys, tasks, blood, race (default: all four); SEEDS: how many seeds,
# 1..SEEDS (default 30); JOBS: runs side by side (default: the number of cores). Each run is a
# fresh profile whose saved night is the one measured, started headless in the night scene with
# `--autoplay on` (the automatic player) and `--autoplay off` (no input at all). The binary is
# build/release/nightcrew, else build/debug/nightcrew (NC_BIN overrides). Columns: the automatic
# player's wins, the wins with no input, the race's finishes in the top three (race only), and the
# no-input nights the crew-mates carried to the target by themselves.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
nights="${1:-keys,tasks,blood,race}"
seeds="${2:-30}"
jobs="${3:-$(nproc)}"
bin="${NC_BIN:-}"
if [[ -z "$bin" ]]; then
  for candidate in "$here/build/release/nightcrew" "$here/build/debug/nightcrew"; do
    if [[ -x "$candidate" ]]; then bin="$candidate"; break; fi
  done
fi
[[ -x "$bin" ]] || { echo "winrate: no nightcrew binary (build it, or set NC_BIN)" >&2; exit 2; }
[[ "$seeds" =~ ^[0-9]+$ && "$seeds" -ge 1 ]] || { echo "winrate: SEEDS must be a whole number, 1 or more" >&2; exit 2; }
work="$(mktemp -d)"
# WINRATE_KEEP=1 keeps the runs' folders (state dumps and logs) and names the folder at the end.
if [[ -n "${WINRATE_KEEP:-}" ]]; then trap 'echo "winrate: runs kept in $work" >&2' EXIT; else trap 'rm -rf "$work"' EXIT; fi
device="winrate"

declare -A number=([keys]=0 [tasks]=1 [blood]=2 [race]=3)
runs="$work/runs.txt"
: > "$runs"
IFS=',' read -ra list <<< "$nights"
for night in "${list[@]}"; do
  [[ -n "${number[$night]:-}" ]] || { echo "winrate: no night named $night (keys, tasks, blood, race)" >&2; exit 2; }
  for seed in $(seq 1 "$seeds"); do
    for mode in on off; do
      echo "$work/$night-$seed-$mode $seed $mode ${number[$night]}" >> "$runs"
    done
  done
done

# Each run's fresh profile holds only the saved CurrentNight; the key's file name and content are
# scrambled with the device identifier, as the game saves them.
python3 - "$runs" "$device" <<'PY'
import os, sys
runs, device = sys.argv[1], sys.argv[2]
xor = lambda text: bytes(ord(c) ^ ord(device[i % len(device)]) for i, c in enumerate(text))
name = "".join(str(b) for b in xor("CurrentNight")) + ".dat"
for line in open(runs):
    folder, _, _, night = line.split()
    os.makedirs(os.path.join(folder, "data"), exist_ok=True)
    with open(os.path.join(folder, "data", name), "wb") as f:
        f.write(xor('{"value":%s}' % night))
PY

run_one() {  # dir seed mode night
  "$bin" --headless --scene GamePlayMenu --seed "$2" --device-id "$device" --data-dir "$1/data" \
    --autoplay "$3" --seconds 120 --dump-state "$1/state.json" > "$1/log.txt" 2>&1 || true
}
export -f run_one
export bin device
xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ < "$runs"

python3 - "$work" "$nights" "$seeds" <<'PY'
import json, os, sys
work, nights, seeds = sys.argv[1], sys.argv[2].split(","), int(sys.argv[3])

def night_of(night, seed, mode):
    try:
        with open(os.path.join(work, f"{night}-{seed}-{mode}", "state.json")) as f:
            return json.load(f).get("night", {})
    except (OSError, ValueError):
        return {}

def place(state, who=0):
    for row in state.get("ranking", []):
        if row.get("id") == who:
            return row.get("rank")
    return None

def bots_alone(night, state):
    if night == "race":
        return any(c.get("kind") == "bot" and c.get("state") == "win" for c in state.get("crew", []))
    return state.get("objective", 0) >= state.get("target", 1)

print("| night | automatic player wins | no-input wins | race top three | crew-mates alone (no input) |")
print("|---|---|---|---|---|")
for night in nights:
    on = [night_of(night, s, "on") for s in range(1, seeds + 1)]
    off = [night_of(night, s, "off") for s in range(1, seeds + 1)]
    wins = sum(1 for n in on if n.get("isWin"))
    idle = sum(1 for n in off if n.get("isWin"))
    alone = sum(1 for n in off if bots_alone(night, n))
    top = "-"
    if night == "race":
        top = f"{sum(1 for n in on if n.get('isWin') and (place(n) or 99) <= 3)}/{seeds}"
    print(f"| {night} | {wins}/{seeds} | {idle}/{seeds} | {top} | {alone}/{seeds} |")
PY
