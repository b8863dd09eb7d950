#!/usr/bin/env bash
# The player's progress survives what goes wrong around the save: a write that fails at start, a save this user
# may not read, a huge damaged save, and outputs of a run aimed at the save.
#   save_faults.sh QEL_BINARY SOURCE_DIR
set -u
qel=$(realpath "$1")
src=$2
data=$src/tests/game/persistence/data
work=$(mktemp -d)
mounted=
cleanup() {
    [ -n "$mounted" ] && umount "$mounted"
    rm -rf "$work"
}
trap cleanup EXIT
fail=0
failed() {
    echo "FAIL: $*"
    fail=1
}
# The scene a run ended in, from its --dump-state.
scene_of() { sed -n 's/^  "scene": "\(.*\)",$/\1/p' "$1"; }

# 1. A cleared save with the unlocks, on a disk that is full when the splash rewrites it: the unlocks are used (the
# menu, not the first-run language screen), the failed write fails the headless run, the file is left whole.
full_disk_start() {
    local dir=$1 how=$2 limit=$3
    cmp -s "$dir/Qelgamesave.save" "$data/formatter-cleared.save" || failed "$how: the sample did not go in"
    # The limit holds for the game only: its output goes through cat, which writes the file.
    ( trap '' XFSZ; ulimit -f "$limit"; exec "$qel" --headless --frames 600 --dump-state --data-dir "$dir" ) 2>&1 |
        cat >"$work/run.log"
    local rc=${PIPESTATUS[0]}
    [ "$rc" -eq 1 ] || failed "$how: exit $rc, wanted 1 for the failed save"
    grep -qF "could not be cleared" "$work/run.log" || failed "$how: the failed save is not reported"
    [ "$(scene_of "$work/run.log")" = QelMainMenu ] || failed "$how: the run went to $(scene_of "$work/run.log")"
    grep -qF '"FinalResultsScreenController.primeraVezFinalizadoPrologueOriginal": true' "$work/run.log" ||
        failed "$how: the unlock that was read is lost"
    cmp -s "$dir/Qelgamesave.save" "$data/formatter-cleared.save" || failed "$how: the save changed"
}
mkdir -p "$work/limited"
cp "$data/formatter-cleared.save" "$work/limited/Qelgamesave.save"
full_disk_start "$work/limited" "file size limit" 0
mkdir -p "$work/tmpfs"
if mount -t tmpfs -o size=12k tmpfs "$work/tmpfs" 2>/dev/null; then
    mounted=$work/tmpfs
    cp "$data/formatter-cleared.save" "$work/tmpfs/Qelgamesave.save"
    : >"$work/tmpfs/qel.lock"
    dd if=/dev/zero of="$work/tmpfs/filler" bs=1k 2>/dev/null
    full_disk_start "$work/tmpfs" "full tmpfs" unlimited
else
    echo "skipped the full tmpfs: cannot mount one here"
fi

# 2. A save owned by another user at mode 600: never written over, named on stderr; headless stops with exit 1,
# and an import into that directory is refused.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    other="setpriv --reuid=65534 --regid=65534 --clear-groups"
    mkdir -p "$work/locked"
    chmod 777 "$work" "$work/locked"
    cp "$data/formatter-typical.save" "$work/locked/Qelgamesave.save"
    chown 12345 "$work/locked/Qelgamesave.save"
    chmod 600 "$work/locked/Qelgamesave.save"
    for run in "--headless --scene QelPScene1-FP --frames 100" "--headless --frames 600"; do
        # shellcheck disable=SC2086
        $other "$qel" $run --data-dir "$work/locked" >/dev/null 2>"$work/err"
        rc=$?
        [ "$rc" -eq 1 ] || failed "unreadable save ($run): exit $rc, wanted 1"
        grep -qF "$work/locked/Qelgamesave.save: Permission denied" "$work/err" ||
            failed "unreadable save ($run): the file is not named: $(cat "$work/err")"
    done
    $other "$qel" save import "$data/formatter-shared.save" --data-dir "$work/locked" >/dev/null 2>"$work/err" &&
        failed "an import replaced a save that cannot be read"
    cmp -s "$work/locked/Qelgamesave.save" "$data/formatter-typical.save" || failed "the unreadable save changed"
    [ "$(ls -A "$work/locked" | grep -v '^qel.lock$')" = Qelgamesave.save ] ||
        failed "files beside the unreadable save: $(ls -A "$work/locked")"
else
    echo "skipped the save of another user: needs root and setpriv"
fi

# 3. A huge damaged save is set aside by its name, whatever its size: the same file, no copy.
mkdir -p "$work/huge"
truncate -s 1G "$work/huge/Qelgamesave.save"
inode=$(stat -c %i "$work/huge/Qelgamesave.save")
"$qel" --headless --frames 30 --data-dir "$work/huge" >/dev/null 2>"$work/err" || failed "huge save: exit $?"
[ "$(stat -c %i "$work/huge/Qelgamesave.save.unreadable" 2>/dev/null)" = "$inode" ] ||
    failed "the huge save was not kept by its name: $(ls -la "$work/huge")"
[ "$(stat -c %s "$work/huge/Qelgamesave.save.unreadable")" = 1073741824 ] || failed "the kept save lost bytes"

# 4. Outputs aimed at the data directory's own files are refused before anything is opened or read.
mkdir -p "$work/out"
cp "$data/formatter-typical.save" "$work/out/Qelgamesave.save"
ln -s "$work/out/Qelgamesave.save" "$work/alias.save"
for output in "--record $work/out/Qelgamesave.save" "--record $work/alias.save" \
    "--screenshot $work/out/Qelgamesave.save --at-frame 5" "--screenshot $work/out/./qel.lock --at-frame 5" \
    "--record $work/out/Qelgamesave.save.unreadable"; do
    # shellcheck disable=SC2086
    "$qel" --headless --frames 10 --data-dir "$work/out" $output >/dev/null 2>"$work/err"
    rc=$?
    [ "$rc" -eq 2 ] || failed "$output: exit $rc, wanted 2"
    grep -qF "data directory" "$work/err" || failed "$output: no reason given: $(cat "$work/err")"
done
cmp -s "$work/out/Qelgamesave.save" "$data/formatter-typical.save" || failed "an output replaced the save"
(cd "$work/out" && "$qel" --headless --frames 10 --data-dir . --record run.rec >/dev/null 2>"$work/err") ||
    failed "a recording beside the save is refused: $(cat "$work/err")"

exit $fail
