#!/usr/bin/env bash
# Checks that two runs of drive, from one build or from two, play the very same games.
# Usage: same_game.sh DRIVE OTHER_DRIVE; either may be a command with arguments, such as an emulator's.
set -euo pipefail

stages=$(dirname "$0")/../../resources/Data/Stage
# A dozen stages from all along the route.
mapfile -t numbers < <(ls "$stages" | sed -n 's/^\([0-9]\+\)\.txt$/\1/p' | sort -n)
commands=$(for ((index = 0; index < ${#numbers[@]}; index += ${#numbers[@]} / 12 + 1)); do
    printf 'stage %s\nplay 2\nstate\nplay\nstate\n' "${numbers[index]}"
done)

first=$($1 --seed 7 <<<"$commands")
if grep '"ok":false' <<<"$first"; then exit 1; fi
diff <(echo "$first") <($2 --seed 7 <<<"$commands")
# The comparison means something only if the seed does.
[[ $first != "$($1 --seed 8 <<<"$commands")" ]]
