#!/usr/bin/env bash
# The program's answers to bad command lines: a message on standard error and the exit status.
# usage: command_line.sh KISSHUB MODULES_DIR SCRATCH_DIR
set -u
kisshub=$1 modules=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch"
failed=0

expect_run() {  # expect_run CODE MESSAGE ARGS...
    local want=$1 says=$2; shift 2
    local err code
    err=$("$kisshub" "$@" 2>&1 >/dev/null </dev/null); code=$?
    if [[ $code -ne $want || $err != *"$says"* ]]; then
        echo "FAIL: kisshub $* -> exit $code, stderr: $err (wanted exit $want and \"$says\")"
        failed=1
    fi
}

expect_run 64 "unknown option --bogus" --bogus
expect_run 64 "--seed needs a whole number" --headless --seed=abc
expect_run 66 "no module nosuch" --headless --modules-dir "$modules" --module nosuch --data-dir "$scratch/d"
expect_run 66 "no module nosuch" --modules-dir "$modules" --module nosuch --data-dir "$scratch/d"
expect_run 66 "cannot read script" --headless --script "$scratch/none.txt" --data-dir "$scratch/d"
expect_run 0 "settings file $scratch/none.json does not exist" --headless --settings "$scratch/none.json" --data-dir "$scratch/d"
echo '{"gameId": ' > "$scratch/broken.json"
expect_run 0 "is not valid JSON" --headless --settings "$scratch/broken.json" --data-dir "$scratch/d"
touch "$scratch/file"
expect_run 0 "cannot be written" --headless --data-dir "$scratch/file/d"

# A headless run without --data-dir keeps its stores away from the player's saves.
mkdir -p "$scratch/home"
printf "wait 5000\nexit\n" > "$scratch/store.txt"
XDG_DATA_HOME="$scratch/home" "$kisshub" --headless --modules-dir "$modules" --script "$scratch/store.txt" >/dev/null 2>&1
if [[ -n $(ls -A "$scratch/home") ]]; then
    echo "FAIL: a headless run without --data-dir wrote into the player's data folder"
    failed=1
fi
exit $failed
