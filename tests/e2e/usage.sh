# --help and -h print the usage to stdout and exit 0; --version prints one line; the README shows the same usage.
#   usage.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
src="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

for flag in --help -h; do
    "$qel" "$flag" >"$tmp/$flag" 2>"$tmp/err"
    rc=$?
    [ "$rc" -eq 0 ] || { echo "FAIL $flag: exit $rc"; fail=1; }
    [ -s "$tmp/err" ] && { echo "FAIL $flag: wrote to stderr: $(cat "$tmp/err")"; fail=1; }
done
cmp -s "$tmp/--help" "$tmp/-h" || { echo "FAIL -h and --help differ"; fail=1; }
for word in --headless --scene --frames --seed --data-dir --input --screenshot --at-frame --dump-state --dump-every \
    --invulnerable "save show" "save import" --version; do
    grep -qF -- "$word" "$tmp/--help" || { echo "FAIL --help does not name $word"; fail=1; }
done

"$qel" --version >"$tmp/version" 2>"$tmp/err"
rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL --version: exit $rc"; fail=1; }
grep -qxE 'qel [0-9]+\.[0-9]+\.[0-9]+' "$tmp/version" || { echo "FAIL --version printed: $(cat "$tmp/version")"; fail=1; }
[ "$(wc -l <"$tmp/version")" -eq 1 ] || { echo "FAIL --version is not one line"; fail=1; }

# The README's block under "## Running", indented four spaces, is the help text word for word.
python3 - "$src/README.md" "$tmp/--help" <<'PY' || fail=1
import sys
lines = open(sys.argv[1]).read().split("\n")
start = lines.index("## Running") + 1
while start < len(lines) and not lines[start].strip():
    start += 1
block = []
for line in lines[start:]:
    if line.strip() and not line.startswith("    "):
        break
    block.append(line[4:])
while block and not block[-1]:
    block.pop()
readme = "\n".join(block) + "\n"
helptext = open(sys.argv[2]).read()
if readme != helptext:
    import difflib
    sys.stdout.writelines(difflib.unified_diff(helptext.splitlines(True), readme.splitlines(True), "--help", "README.md"))
    print("FAIL the README's usage block is not the --help text")
    sys.exit(1)
PY
exit $fail
