# Bad flags and bad files end with one line on stderr and exit status 2.
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

expect2() {
    local what="$1"; shift
    "$qel" "$@" >"$tmp/out" 2>"$tmp/err"
    local rc=$?
    if [ "$rc" -ne 2 ]; then echo "FAIL $what: exit $rc, wanted 2"; fail=1; return; fi
    if [ "$(wc -l <"$tmp/err")" -ne 1 ]; then echo "FAIL $what: stderr is not one line:"; cat "$tmp/err"; fail=1; fi
    if [ -s "$tmp/out" ]; then echo "FAIL $what: wrote to stdout"; fail=1; fi
}

printf '1 touch-down 10 20\n2 wiggle\n' >"$tmp/bad.txt"
expect2 "unknown flag" --headless --fly
expect2 "missing value" --headless --frames
expect2 "not a number" --headless --frames ten
expect2 "negative seed" --headless --seed -4
expect2 "screenshot without frame" --headless --screenshot "$tmp/a.png"
expect2 "unknown scene" --headless --scene NoSuchSceneAnywhere --frames 1
expect2 "unreadable input" --headless --frames 1 --input "$tmp/missing.txt"
expect2 "bad input line" --headless --frames 1 --input "$tmp/bad.txt"
grep -q "line 2" "$tmp/err" || { echo "FAIL bad input line: no line number in: $(cat "$tmp/err")"; fail=1; }
exit $fail
