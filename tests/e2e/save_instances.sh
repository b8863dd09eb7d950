#!/usr/bin/env bash
# One data directory, several instances: imports at the same time never leave a broken save, a held directory is
# refused, an unusable one is refused at start, and a save that fails makes a headless run fail.
#   save_instances.sh QEL_BINARY SOURCE_DIR [ROUNDS]
set -u
qel=$1
src=$2
rounds=${3:-50}
data=$src/tests/game/persistence/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Three imports of different files at once, round after round.
files=("$data/played-stage2.save" "$data/played-stage2-cp37.save" "$data/formatter-cleared.save")
for i in 0 1 2; do "$qel" save show "${files[$i]}" >"$work/expected-$i.json" || fail "show ${files[$i]}"; done
dir=$work/shared
imported=0
for ((round = 1; round <= rounds; ++round)); do
    for i in 0 1 2; do
        "$qel" save import "${files[$i]}" --data-dir "$dir" >"$work/out-$i" 2>"$work/err-$i" &
        pids[$i]=$!
    done
    for i in 0 1 2; do
        wait "${pids[$i]}"
        status=$?
        if [ "$status" -eq 0 ]; then
            imported=$((imported + 1))
        elif [ "$status" -ne 1 ] || ! grep -q "is in use" "$work/err-$i"; then
            fail "round $round, import $i: exit $status: $(cat "$work/err-$i")"
        fi
    done
    if ! "$qel" save show --data-dir "$dir" >"$work/now.json" 2>"$work/err"; then
        fail "round $round: the save is unreadable: $(cat "$work/err")"
        continue
    fi
    cmp -s "$work/now.json" "$work/expected-0.json" || cmp -s "$work/now.json" "$work/expected-1.json" ||
        cmp -s "$work/now.json" "$work/expected-2.json" || fail "round $round: the save is none of the imports"
done
[ "$imported" -ge "$rounds" ] || fail "only $imported imports of $((3 * rounds)) went through"
leftovers=$(find "$dir" -name '*.tmp*' | wc -l)
[ "$leftovers" -eq 0 ] || fail "$leftovers temporary files left in the data directory"

# A directory another instance holds: an import and a run are refused and change nothing; show still reads it.
held=$work/held
"$qel" save import "$data/played-stage2.save" --data-dir "$held" >/dev/null 2>&1 || fail "first import"
cp "$held/Qelgamesave.save" "$work/held-before.save"
printf 'half a save' >"$held/Qelgamesave.save.tmp-Zq81kd"
exec 9>"$held/qel.lock"
flock -n 9 || fail "cannot take the lock for the test"
"$qel" save import "$data/played-stage2-cp37.save" --data-dir "$held" >/dev/null 2>"$work/err"
[ $? -eq 1 ] && grep -q "$held is in use" "$work/err" || fail "import into a held directory: $(cat "$work/err")"
"$qel" --headless --frames 5 --data-dir "$held" >/dev/null 2>"$work/err"
[ $? -eq 1 ] && grep -q "$held is in use" "$work/err" || fail "run on a held directory: $(cat "$work/err")"
"$qel" save show --data-dir "$held" >/dev/null 2>"$work/err" || fail "show beside a temporary file: $(cat "$work/err")"
cmp -s "$held/Qelgamesave.save" "$work/held-before.save" || fail "a refused instance changed the save"
[ -e "$held/Qelgamesave.save.tmp-Zq81kd" ] || fail "a refused instance removed another's temporary file"
exec 9>&-
# Once free, the next run takes the directory and clears the killed write's leftover.
"$qel" --headless --frames 5 --data-dir "$held" >/dev/null 2>"$work/err" || fail "run after release: $(cat "$work/err")"
[ -e "$held/Qelgamesave.save.tmp-Zq81kd" ] && fail "a stale temporary file was left"

# Unusable data directories: exit 1 with the path, and nothing made.
printf 'x' >"$work/file"
for bad in "$work/file" "$work/file/below" /dev/null /proc/qel-data /sys/qel-data; do
    "$qel" --headless --frames 5 --data-dir "$bad" >/dev/null 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "--data-dir $bad: exit $status"
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF "$bad" "$work/err" || fail "--data-dir $bad: $(cat "$work/err")"
done
[ -e /proc/qel-data ] && fail "made /proc/qel-data"
"$qel" --headless --frames 5 --data-dir "$work/new/dir" >/dev/null 2>&1 || fail "a missing data directory"
[ -d "$work/new/dir" ] || fail "the missing data directory was not made"

# A death save that fails: a directory where the save goes, or a full disk; the run ends, then exits 1.
python3 "$src/scripts/random-input" 4 5000 >"$work/input.txt"
run() { "$qel" --headless --scene QelPScene1-FP --seed 4 --frames 5000 --input "$work/input.txt" "$@"; }
run --data-dir "$work/ok" >/dev/null 2>"$work/err" || fail "a run that saves: $(tail -n 3 "$work/err")"
[ -f "$work/ok/Qelgamesave.save" ] || fail "the run did not save at its death"
mkdir -p "$work/blocked/Qelgamesave.save"
run --data-dir "$work/blocked" --dump-state >"$work/out" 2>"$work/err"
[ $? -eq 1 ] && grep -q "could not be saved" "$work/err" || fail "a failed death save: $(tail -n 3 "$work/err")"
grep -q '"frame": 5000' "$work/out" || fail "the run with a failed save did not run to its end"
# No file may grow (ulimit -f 0), so the messages go through a pipe to a writer outside the limit.
(
    trap '' XFSZ
    ulimit -f 0
    exec "$qel" --headless --scene QelPScene1-FP --seed 4 --frames 5000 --input "$work/input.txt" \
        --data-dir "$work/full"
) 2>&1 >/dev/null | cat >"$work/err"
[ "${PIPESTATUS[0]}" -eq 1 ] && grep -q "could not be saved" "$work/err" || fail "a save on a full disk: $(tail -n 3 "$work/err")"
[ -e "$work/full/Qelgamesave.save" ] && fail "a save on a full disk left a file"
[ "$(find "$work/full" -name '*.tmp*' | wc -l)" -eq 0 ] || fail "a save on a full disk left a temporary file"

echo "$imported imports in $rounds rounds; $failures failed"
[ "$failures" -eq 0 ]
