# Bad flags end with one line on stderr and exit status 2, an unknown flag adding the usage; an input file that
# cannot be read, or is no script, ends the same way with exit status 1.
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# expect STATUS WHAT ARGS...: exit STATUS, nothing on stdout, one line on stderr (kept in $tmp/err)
expect() {
    local want="$1" what="$2"; shift 2
    "$qel" "$@" >"$tmp/out" 2>"$tmp/err"
    local rc=$?
    if [ "$rc" -ne "$want" ]; then echo "FAIL $what: exit $rc, wanted $want"; fail=1; return; fi
    if [ "$(wc -l <"$tmp/err")" -ne 1 ]; then echo "FAIL $what: stderr is not one line:"; cat "$tmp/err"; fail=1; fi
    if [ -s "$tmp/out" ]; then echo "FAIL $what: wrote to stdout"; fail=1; fi
}
expect2() { expect 2 "$@"; }
expect1() { expect 1 "$@"; }
# says WHAT TEXT: the last stderr holds TEXT
says() {
    grep -qF -- "$2" "$tmp/err" || { echo "FAIL $1: stderr lacks '$2': $(cat "$tmp/err")"; fail=1; }
}

printf '1 touch-down 10 20\n2 wiggle\n' >"$tmp/bad.txt"
expect2 "missing value" --headless --frames
expect2 "not a number" --headless --frames ten
expect2 "negative seed" --headless --seed -4
expect2 "screenshot without frame" --headless --screenshot "$tmp/a.png"
expect2 "unknown scene" --headless --scene NoSuchSceneAnywhere --frames 1
expect1 "unreadable input" --headless --frames 1 --input "$tmp/missing.txt"
expect1 "bad input line" --headless --frames 1 --input "$tmp/bad.txt"
says "bad input line" "line 2"
expect2 "value on a switch" --headless=yes
expect2 "joined empty value" --headless --frames=
expect2 "game flag on save" save show --frames 3

# Empty names are refused, each with its own reason.
expect2 "empty screenshot" --headless --screenshot "" --at-frame 1 --frames 1
says "empty screenshot" "--screenshot needs a file name"
expect2 "empty input" --headless --frames 1 --input ""
says "empty input" "--input needs a file name"
expect2 "joined empty input" --headless --frames 1 --input=

# An input file must be a regular file of bounded size; the message names the file and the reason.
mkdir "$tmp/dir"
printf '1 touch-up\n%05000d\n' 0 >"$tmp/long.txt"
truncate -s 65M "$tmp/huge.txt"
for case in "dir:it is a directory" "/dev/zero:it is not a regular file" "huge.txt:larger than 64 MiB" \
    "/proc/self/mem:Input/output error" "long.txt:line 2: longer than 4096 characters"; do
    f=${case%%:*} why=${case#*:}
    case $f in /*) ;; *) f=$tmp/$f ;; esac
    expect1 "input $f" --headless --frames 1 --input "$f"
    says "input $f" "$f"
    says "input $f" "$why"
done

# An unknown flag is named on the first line, followed by the whole usage.
for bad in --fly --fly=high -x extra; do
    "$qel" --headless "$bad" >"$tmp/out" 2>"$tmp/err"
    rc=$?
    [ "$rc" -eq 2 ] || { echo "FAIL unknown $bad: exit $rc, wanted 2"; fail=1; }
    [ -s "$tmp/out" ] && { echo "FAIL unknown $bad: wrote to stdout"; fail=1; }
    head -n 1 "$tmp/err" | grep -qF "unknown argument '${bad%%=*}'" || { echo "FAIL unknown $bad: $(head -n 1 "$tmp/err")"; fail=1; }
    "$qel" --help >"$tmp/usage"
    tail -n +3 "$tmp/err" | cmp -s - "$tmp/usage" || { echo "FAIL unknown $bad: the usage does not follow"; fail=1; }
done

# Both forms of every value flag run the game.
"$qel" --headless --frames=2 --seed=4 --scene=QelPScene1-FP --data-dir="$tmp/data" --input="$tmp/long.txt" \
    >/dev/null 2>&1
[ $? -eq 1 ] || { echo "FAIL --input=FILE was not read"; fail=1; }
printf '1 touch-up\n' >"$tmp/ok.txt"
"$qel" --headless --frames=2 --seed=4 --scene=QelPScene1-FP --data-dir="$tmp/data" --input="$tmp/ok.txt" \
    --dump-state >"$tmp/out" 2>"$tmp/err" || { echo "FAIL joined flags: $(cat "$tmp/err")"; fail=1; }
grep -q '"frame": 2' "$tmp/out" || { echo "FAIL joined flags: no state of frame 2"; fail=1; }
"$qel" --headless --frames 2 --data-dir "$tmp/data" --screenshot="$tmp/s.png" --at-frame=2 2>"$tmp/err"
rc=$?
# A build without SDL cannot draw a screenshot at all; the flags were still taken.
if ! grep -qF "this build has no SDL" "$tmp/err"; then
    [ "$rc" -eq 0 ] && [ -s "$tmp/s.png" ] || { echo "FAIL joined screenshot flags: exit $rc, $(cat "$tmp/err")"; fail=1; }
fi
exit $fail
