#!/usr/bin/env bash
# qel save show / import on files the .NET formatter wrote, and on damaged files that must change nothing.
#   save_command.sh QEL_BINARY SOURCE_DIR
set -u
qel=$1
src=$2
data=$src/tests/game/persistence/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checks=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS DESCRIPTION -- COMMAND...: runs it, output in $work/out and $work/err
expect() {
    local want=$1 what=$2
    shift 3
    checks=$((checks + 1))
    "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" -ne "$want" ]; then
        fail "$what: exit $got, expected $want; stderr: $(head -c 300 "$work/err")"
        return 1
    fi
    if [ "$want" -ne 0 ] && [ "$(wc -l <"$work/err")" -ne 1 ]; then
        fail "$what: expected one line on stderr, got: $(cat "$work/err")"
        return 1
    fi
    return 0
}

# show: every formatter sample prints as JSON and exits 0.
for f in "$data"/formatter-*.save; do
    name=$(basename "$f")
    expect 0 "show $name" -- "$qel" save show "$f" || continue
    grep -q '"savedGameData": {' "$work/out" || fail "show $name: no savedGameData object"
    grep -q '"ClassicDogSelected": ' "$work/out" || fail "show $name: no ClassicDogSelected"
done
expect 0 "show typical" -- "$qel" save show "$data/formatter-typical.save"
for want in '"escenaActual": "QelPScene2-FP"' '"checkpointActual": 123.5' '"puntosAlmacenados": 45210' \
    '"energiaActualCAT": 0.1' '"languageSelected": "ES"'; do
    grep -qF "$want" "$work/out" || fail "show typical: missing $want"
done
expect 0 "show nulls" -- "$qel" save show "$data/formatter-nulls.save"
grep -qF '"missionActual": null' "$work/out" || fail "show nulls: a null string should print as null"

# First run: no save in the data directory.
expect 1 "show with an empty data directory" -- "$qel" save show --data-dir "$work/empty"
[ -e "$work/empty/Qelgamesave.save" ] && fail "show created a save file"

# import, with --data-dir before and after the action; then the data directory's save shows the same values.
dir=$work/install
expect 0 "import typical" -- "$qel" --data-dir "$dir" save import "$data/formatter-typical.save"
expect 0 "show typical again" -- "$qel" save show "$data/formatter-typical.save"
cp "$work/out" "$work/expected.json"
expect 0 "show the imported save" -- "$qel" save show --data-dir "$dir"
cmp -s "$work/out" "$work/expected.json" || fail "the imported save does not show the imported values"
expect 0 "import untyped" -- "$qel" save import "$data/formatter-untyped.save" --data-dir "$dir"
expect 0 "import otherlib" -- "$qel" save --data-dir="$dir" import "$data/formatter-otherlib.save"

# Damaged files: refused with status 1 and the existing save left byte for byte.
cp "$dir/Qelgamesave.save" "$work/before.save"
good=$data/formatter-shared.save
size=$(stat -c %s "$good")
for ((n = 0; n < size; n += 7)); do
    head -c "$n" "$good" >"$work/cut.save"
    expect 1 "import truncated at $n" -- "$qel" save import "$work/cut.save" --data-dir "$dir"
    expect 1 "show truncated at $n" -- "$qel" save show "$work/cut.save"
done
for ((at = 0; at < size; at += 5)); do
    cp "$good" "$work/bad.save"
    printf '\xff' | dd of="$work/bad.save" bs=1 seek="$at" conv=notrunc status=none
    checks=$((checks + 1))
    "$qel" save import "$work/bad.save" --data-dir "$dir" >"$work/out" 2>"$work/err"
    status=$?
    # A damaged value byte can still make a valid save; anything else must be refused, never a crash.
    [ "$status" -eq 0 ] || [ "$status" -eq 1 ] || fail "import corrupted at $at: exit $status"
    if [ "$status" -eq 1 ]; then
        cmp -s "$dir/Qelgamesave.save" "$work/before.save" || fail "a refused import at $at changed the save"
    else
        cp "$dir/Qelgamesave.save" "$work/before.save"
    fi
done
cp "$work/before.save" "$work/kept.save"
printf 'not a save' >"$work/text.save"
expect 1 "import a text file" -- "$qel" save import "$work/text.save" --data-dir "$dir"
expect 1 "import a missing file" -- "$qel" save import "$work/missing.save" --data-dir "$dir"
expect 1 "import a directory" -- "$qel" save import "$work" --data-dir "$dir"
# A file over the reader's limit is reported with its own size.
truncate -s 3M "$work/huge.save"
expect 1 "show a huge file" -- "$qel" save show "$work/huge.save"
grep -qF "(3145728 bytes" "$work/err" || fail "show a huge file: its own size is not reported: $(cat "$work/err")"
expect 1 "import a huge file" -- "$qel" save import "$work/huge.save" --data-dir "$dir"
cmp -s "$dir/Qelgamesave.save" "$work/kept.save" || fail "a refused import changed the save"
[ -e "$dir/Qelgamesave.save.tmp" ] && fail "a temporary file was left behind"

# Bad usage: status 2 and one line.
expect 2 "no action" -- "$qel" save
expect 2 "unknown action" -- "$qel" save frobnicate
expect 2 "import without a file" -- "$qel" save import --data-dir "$dir"
expect 2 "show with two files" -- "$qel" save show a.save b.save
expect 2 "--data-dir without a directory" -- "$qel" save show --data-dir

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
