#!/usr/bin/env bash
# Feeds the real game damaged and garbage saves, each with an older good save as the previous one, and kills it at
# random moments in between. Every start is checked: nothing crashes or hangs, no error line comes from outside the
# save's reading, the damaged file is kept byte for byte, and no progress is lost: the game goes on from the newest
# save that holds the player's progress, mended where a lesser value was lost, and only a start without any goes back
# to a new game. Usage: damaged-saves.sh HEXFIEF-DRIVE [ROUNDS] [CHAINS]
set -euo pipefail
drive=$1
rounds=${2:-4}
chains=${3:-4}
# A password of its own, so that the files can be made here; the game takes it from the environment.
export HEXFIEF_SAVE_PASSWORD=harness

# Stage, cleared quests and the lord's level: none may go back.
progress='[.Stage, (.ClearedQuests | length), .PlayerLord.Level]'
# The lines that a damaged save may cause.
expected='^\[(Storage|PlayData|TilemapManager)\]|^Exception Load PlayInfo Failed'

key_of() { # IV in hex -> key in hex
    openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt "pass:$HEXFIEF_SAVE_PASSWORD" -kdfopt "hexsalt:$1" \
        -kdfopt iter:100 PBKDF2 | tr -d ':\n'
}

decode() { # FILE -> its values
    local iv
    iv=$(head -c 16 "$1" | od -An -tx1 | tr -d ' \n')
    tail -c +17 "$1" | openssl enc -d -aes-128-cbc -K "$(key_of "$iv")" -iv "$iv" | jq -c .values
}

encode() { # FILE < values
    local text iv
    text=$(jq -c .)
    iv=$(openssl rand -hex 16)
    {
        printf "%b" "$(sed 's/../\\x&/g' <<< "$iv")"
        printf '{"checksum":"%s","values":%s}' "$(printf '%s' "$text" | sha256sum | cut -c 1-64)" "$text" |
            openssl enc -aes-128-cbc -K "$(key_of "$iv")" -iv "$iv"
    }> "$1"
}

# Each damage: its name, what the start must keep (the progress of the newest save or of the previous one), and a jq
# program on the newest save's values or a byte-level change. A save that is only older than some members ("whole")
# is no damage, and leaves no damaged file.
damages=(
    'values-{} previous jq {}'
    'no-record previous jq del(.PlayData)'
    'record-null previous jq .PlayData=null'
    'record-{} previous jq .PlayData={}'
    'record-list previous jq .PlayData=[1]'
)
for member in ClearedQuests Stage PlayerLord PlayerLord.Level PlayerLord.exp; do
    damages+=("$member-null previous jq .PlayData.$member=null"
        "$member-missing previous jq del(.PlayData.$member)"
        "$member-text previous jq .PlayData.$member=\"0\"")
done
damages+=(
    'ClearedQuests-map previous jq .PlayData.ClearedQuests={"0":1}'
    'ClearedQuests-entry previous jq .PlayData.ClearedQuests+=[7]'
    'Gold-null newest jq .PlayData.Gold=null'
    'Gold-missing newest jq del(.PlayData.Gold)'
    'Gold-text newest jq .PlayData.Gold="480"'
    'LastPos-null newest jq .PlayData.PlayerLord.LastPos=null'
    'Heroes-unknown newest jq .PlayData.Heroes+={"nobody":2}'
    'SquadUnits-null newest jq .PlayData.SquadUnits=null'
    'BuildTiles-text newest jq .BuildTiles="x"'
    'older-save whole jq del(.PlayData.ProdSoldiersCount,.PlayData.ProdSoldiersTimeLeft,.PlayData.CurrentRandomQuestId,.PlayData.IsCurrentRandomQuestOngoing)'
    'bit-flip previous bytes flip'
    'cut previous bytes cut'
    'garbage previous bytes garbage'
    'empty-file previous bytes empty'
    'none newest bytes none'
)

damage() { # KIND PROGRAM SOURCE TARGET
    local size at byte
    size=$(stat -c %s "$3")
    case $1 in
        jq) decode "$3" | jq -c "$2" | encode "$4" ;;
        bytes)
            cp "$3" "$4"
            case $2 in
                flip)
                    at=$((RANDOM * 32768 % size + RANDOM % size))
                    at=$((at % size))
                    byte=$(od -An -tu1 -j "$at" -N 1 "$3" | tr -d ' ')
                    printf '%b' "$(printf '\\x%02x' $((byte ^ (1 << RANDOM % 8))))" |
                        dd of="$4" bs=1 seek="$at" conv=notrunc status=none
                    ;;
                cut) head -c $((RANDOM % size)) "$3" > "$4" ;;
                garbage) head -c $((1 + RANDOM % 4096)) /dev/urandom > "$4" ;;
                empty) : > "$4" ;;
                none) ;;
            esac
            ;;
    esac
}

# Starts the game on FOLDER and reports its state after SECONDS of map, or fails with a reason.
start() { # FOLDER SECONDS
    local report status=0
    report=$(printf 'until PanelMapPlay 60\nwait %s\nstate\n' "$2" |
        timeout 180 "$drive" --data-dir "$1" script - 2> /dev/null) || status=$?
    if [ "$status" -ge 124 ]; then
        echo "exit status $status (124: hang, above 128: a signal)"
        return 1
    fi
    local state summary
    state=$(head -n 1 <<< "$report")
    summary=$(tail -n 1 <<< "$report")
    if ! jq -e .Stage <<< "$state" > /dev/null 2>&1; then
        echo "no state: $(head -c 300 <<< "$report")"
        return 1
    fi
    local unexpected
    unexpected=$(jq -r '.errors[]' <<< "$summary" | grep -Ev "$expected" || true)
    if [ -n "$unexpected" ]; then
        echo "unexpected error lines: $unexpected"
        return 1
    fi
    jq -c "$progress" <<< "$state"
}

# Kills a campaign on FOLDER after a random time.
play_and_kill() { # FOLDER SEED [LEAST SECONDS]
    local seconds
    seconds=$(awk -v r="$RANDOM" -v least="${3:-0.5}" 'BEGIN { printf "%.2f", least + r % 1500 / 100 }')
    "$drive" --data-dir "$1" --seed "$2" campaign > /dev/null 2>&1 &
    local game=$!
    sleep "$seconds"
    kill -KILL "$game" 2> /dev/null || true
    wait "$game" 2> /dev/null || true
}

# Whether each part of progress A is at least that part of B.
at_least() { [ "$(jq -n "[$1, $2] | transpose | all(.[0] >= .[1])")" = true ]; }

chain() {
    local number=$1 count=$2 base kills=0 fed=0 previous=0 newer=0 work
    base=$(mktemp -d)
    work=$(mktemp -d)
    trap 'rm -rf "$base" "$work"' RETURN
    for ((round = 1; round <= count; ++round)); do
        local seed=$((number * 100 + round)) older newest kept
        # Progress to damage: an older save and a newer one, each left by a kill. A kill between the two renames of a
        # write leaves none under its name until the next start, and one before the first save none at all.
        for save in older newest; do
            play_and_kill "$base" "$seed" 3
            kills=$((kills + 1))
            while [ ! -e "$base/SaveData.sav" ]; do
                play_and_kill "$base" "$seed" 3
                kills=$((kills + 1))
            done
            cp "$base/SaveData.sav" "$work/$save"
        done
        older=$(decode "$work/older" | jq -c ".PlayData | $progress")
        newest=$(decode "$work/newest" | jq -c ".PlayData | $progress")
        echo "chain $number, round $round: the previous save holds $older, the newest $newest"

        for entry in "${damages[@]}"; do
            read -r name keeps kind program <<< "$entry"
            local folder="$work/game" now again
            rm -rf "$folder"
            mkdir "$folder"
            damage "$kind" "$program" "$work/newest" "$folder/SaveData.sav"
            cp "$work/older" "$folder/SaveData.sav.previous"
            cp "$folder/SaveData.sav" "$work/fed"
            [ "$name" = none ] || fed=$((fed + 1))
            kept=$older
            if [ "$keeps" != previous ]; then kept=$newest; fi

            if ! now=$(start "$folder" 3); then
                echo "chain $number, round $round, $name: $now" >&2
                return 1
            fi
            # The campaign goes on from there, and is killed; the next start must still hold the progress.
            play_and_kill "$folder" "$seed"
            kills=$((kills + 1))
            if ! again=$(start "$folder" 1); then
                echo "chain $number, round $round, $name, after a kill: $again" >&2
                return 1
            fi
            for reached in "$now" "$again"; do
                if ! at_least "$reached" "$kept"; then
                    echo "chain $number, round $round, $name: progress went back from $kept to $reached" \
                        "(older $older, newest $newest)" >&2
                    return 1
                fi
            done
            if [ "$keeps" = whole ] && compgen -G "$folder/*.damaged-*" > /dev/null; then
                echo "chain $number, round $round, $name: a save that was whole was kept aside as damaged" >&2
                return 1
            fi
            if [ "$name" != none ] && [ "$keeps" != whole ] &&
                ! cmp -s "$work/fed" "$folder/SaveData.sav.damaged-1"; then
                echo "chain $number, round $round, $name: the damaged file was not kept as it was" >&2
                return 1
            fi
            if [ "$keeps" = previous ]; then previous=$((previous + 1)); else newer=$((newer + 1)); fi
        done

        # With no good save left, a new game starts and the damaged files stay.
        local folder="$work/game"
        rm -rf "$folder"
        mkdir "$folder"
        damage jq {} "$work/newest" "$folder/SaveData.sav"
        damage bytes flip "$work/older" "$folder/SaveData.sav.previous"
        fed=$((fed + 2))
        local fresh
        if ! fresh=$(start "$folder" 1) || ! compgen -G "$folder/SaveData.sav.previous.damaged-*" > /dev/null ||
            ! compgen -G "$folder/SaveData.sav.damaged-*" > /dev/null; then
            echo "chain $number, round $round, both damaged: $fresh, $(ls "$folder")" >&2
            return 1
        fi
    done
    echo "chain $number: $count rounds, $kills kills, $fed damaged files fed;" \
        "$previous starts went on from the previous save and $newer from the newest, mended or whole, each with its" \
        "progress; $count new games from two damaged files"
}

# shellcheck source=chains.sh
source "$(dirname "$0")/chains.sh"
run_chains "$rounds" "$chains"
