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
played=$data/played-stage2.save
expect 0 "import played" -- "$qel" --data-dir "$dir" save import "$played"
expect 0 "show played again" -- "$qel" save show "$played"
cp "$work/out" "$work/expected.json"
expect 0 "show the imported save" -- "$qel" save show --data-dir "$dir"
cmp -s "$work/out" "$work/expected.json" || fail "the imported save does not show the imported values"
expect 0 "import the cleared sample" -- "$qel" save --data-dir="$dir" import "$data/formatter-cleared.save"
expect 0 "import played again" -- "$qel" save import "$played" --data-dir "$dir"

# The formatter's samples read in every layout, and their saved game, at a checkpoint stage 2 does not have, is
# refused by name.
cp "$dir/Qelgamesave.save" "$work/before.save"
for f in typical untyped otherlib namespaced simplename extremes unicode; do
    expect 1 "import $f" -- "$qel" save import "$data/formatter-$f.save" --data-dir "$dir" || continue
    grep -qF "the saved game cannot be continued: " "$work/err" || fail "import $f: no reason: $(cat "$work/err")"
done
cmp -s "$dir/Qelgamesave.save" "$work/before.save" || fail "a refused import changed the save"

# Values out of range, made from the played sample: a stage or checkpoint the game lacks is refused (exit 1, the
# save kept); numbers are held and each named (exit 0).
python3 - "$played" "$work/values" <<'PY' || fail "making the value cases"
import os, struct, sys
src, out = sys.argv[1], sys.argv[2]
base = open(src, "rb").read()
os.makedirs(out, exist_ok=True)
def at(pattern):
    assert base.count(pattern) == 1, pattern
    return base.index(pattern)
score = at(struct.pack("<i", 45210))
fields = {"lives": score - 4, "score": score, "power": score + 4, "maxhealth": score + 8, "health": score + 12,
          "checkpoint": at(struct.pack("<f", 50.0)), "energyCAT": at(struct.pack("<f", 0.1))}
def put(name, field, fmt, value):
    b = bytearray(base)
    b[fields[field]:fields[field] + 4] = struct.pack(fmt, value)
    open(os.path.join(out, name + ".save"), "wb").write(b)
def text(name, old, new):
    i = at(bytes([len(old)]) + old)
    b = base[:i] + bytes([len(new)]) + new + base[i + 1 + len(old):]
    open(os.path.join(out, name + ".save"), "wb").write(b)
for name, scene in [("scene-bogus", b"Bogus"), ("scene-empty", b""), ("scene-nul", b"QelPScene2\0FP"),
                    ("scene-4", b"QelPScene4-FP"), ("scene-loading", b"QelLoadingScreen")]:
    text("refused-" + name, b"QelPScene2-FP", scene)
for name, value in [("99999", 99999.0), ("1e30", 1e30), ("123.5", 123.5), ("-1", -1.0), ("79", 79.0)]:
    put("refused-checkpoint-" + name, "checkpoint", "<f", value)
for name, field, fmt, value in [("lives--5", "lives", "<i", -5), ("lives-min", "lives", "<i", -2**31),
                                ("lives-0", "lives", "<i", 0), ("lives-1000", "lives", "<i", 1000),
                                ("score-max", "score", "<i", 2**31 - 1), ("score--7", "score", "<i", -7),
                                ("power--1", "power", "<i", -1), ("power-9", "power", "<i", 9),
                                ("maxhealth-huge", "maxhealth", "<f", 3.4e38), ("health-tiny", "health", "<f", 1e-45),
                                ("health-over", "health", "<f", 60.0), ("energy-100", "energyCAT", "<f", 100.0)]:
    put("held-" + name, field, fmt, value)
text("held-language-fr", b"ES", b"FR")
text("held-language-empty", b"ES", b"")
PY
for f in "$work"/values/refused-*.save; do
    name=$(basename "$f" .save)
    expect 1 "import $name" -- "$qel" save import "$f" --data-dir "$dir" || continue
    grep -qF "the saved game cannot be continued: " "$work/err" || fail "import $name: no reason: $(cat "$work/err")"
done
cmp -s "$dir/Qelgamesave.save" "$work/before.save" || fail "a refused import changed the save"
for f in "$work"/values/held-*.save; do
    name=$(basename "$f" .save)
    expect 0 "import $name" -- "$qel" save import "$f" --data-dir "$dir" || continue
    grep -qF "out of range, imported as held: " "$work/err" || fail "import $name: the held value is not named"
done
expect 0 "import held-language-empty again" -- "$qel" save import "$work/values/held-language-empty.save" --data-dir "$dir"
expect 0 "show the held save" -- "$qel" save show --data-dir "$dir"
grep -qF '"languageSelected": "ING"' "$work/out" || fail "an empty language was not held to English"
# The game itself takes the same values: a stage started on the save with -5 lives plays with 1.
cp "$work/values/held-lives--5.save" "$dir/Qelgamesave.save"
expect 0 "play on -5 lives" -- "$qel" --headless --scene QelPScene2-FP --frames 5 --dump-state --data-dir "$dir"
# (A life its saved score has earned is credited as it starts, so that one is counted apart.)
python3 -c 'import json, sys; s = json.load(open(sys.argv[1]))["shared"]
sys.exit(s["GameController.vidasActualesJugador"] - s["GameController.vidasacumuladas"] != 1)' "$work/out" ||
    fail "the stage plays with the lives as saved"
# From the splash, a saved game at a scene that is no stage counts as none, and the settings stay.
cp "$work/values/refused-scene-loading.save" "$dir/Qelgamesave.save"
expect 0 "splash on a save at the loading screen" -- "$qel" --headless --frames 600 --dump-state --data-dir "$dir"
grep -qF '"scene": "QelMainMenu"' "$work/out" || fail "the splash did not go on to the main menu"
grep -qF '"HUDTextLanguageController.idiomaDelJuego": "ES"' "$work/out" || fail "the settings were not kept"
"$qel" save show --data-dir "$dir" >"$work/out" 2>&1
grep -qF '"escenaActual": "clear"' "$work/out" || fail "the refused saved game was not cleared"
cp "$work/before.save" "$dir/Qelgamesave.save"

# Damaged files: refused with status 1 and the existing save left byte for byte.
cp "$dir/Qelgamesave.save" "$work/before.save"
good=$played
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
