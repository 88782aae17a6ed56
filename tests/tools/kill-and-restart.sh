#!/usr/bin/env bash
# Kills a campaign with SIGKILL at random moments, the launch, stage changes and fights included, and checks every
# restart: it comes up without an error line, no save was set aside as damaged, the player's records agree with each
# other, and no progress was lost. It counts the kills that stopped a write, and those between its two renames, which
# leave no SaveData.sav. Usage: kill-and-restart.sh HEXFIEF-DRIVE [KILLS] [CHAINS]
set -euo pipefail
drive=$1
kills=${2:-500}
chains=${3:-5}

# Stage, then cleared quests: neither may ever go back.
progress='[.Stage, (.ClearedQuests | length)]'
# Nothing is owned below zero, and the map came back with the player's castle among its buildings.
agrees='([.Gold, .Wood, .Iron, .Jewel] | all(. >= 0)) and ([.buildings[] | select(.buildingType == 1)] | length == 1)'

chain() {
    local number=$1 count=$2 folder last='[0, 0]' writing=0 renaming=0
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' RETURN
    for ((kill = 1; kill <= count; ++kill)); do
        local seconds
        seconds=$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.3 + r % 1000 / 100 }')
        "$drive" --data-dir "$folder" --seed "$kill" campaign > /dev/null 2>&1 &
        local game=$!
        sleep "$seconds"
        # Waiting for it makes sure that it has gone before the restart, as the lock of the data folder goes with it.
        kill -KILL "$game" 2> /dev/null || true
        wait "$game" 2> /dev/null || true
        if [ -e "$folder/SaveData.sav.tmp" ]; then
            writing=$((writing + 1))
            [ -e "$folder/SaveData.sav" ] || renaming=$((renaming + 1))
        fi

        local report state now
        if ! report=$(printf 'until PanelMapPlay 60\nwait 1\nstate\n' | "$drive" --data-dir "$folder" script - 2> /dev/null); then
            echo "chain $number, kill $kill after ${seconds}s: the restart failed: $report" >&2
            return 1
        fi
        state=$(head -n 1 <<< "$report")
        now=$(jq -c "$progress" <<< "$state")
        if compgen -G "$folder/*.damaged-*" > /dev/null; then
            echo "chain $number, kill $kill after ${seconds}s: a save was damaged" >&2
            return 1
        fi
        if [ "$(jq "$agrees" <<< "$state")" != true ]; then
            echo "chain $number, kill $kill after ${seconds}s: the records disagree: $state" >&2
            return 1
        fi
        if [ "$(jq -n "$now >= $last")" != true ]; then
            echo "chain $number, kill $kill after ${seconds}s: progress went back from $last to $now" >&2
            return 1
        fi
        last=$now
    done
    echo "chain $number: $count kills, $writing in a write and $renaming of them between its renames, reached $last"
}

# shellcheck source=chains.sh
source "$(dirname "$0")/chains.sh"
run_chains "$kills" "$chains"
