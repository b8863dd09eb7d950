# What cannot be written or shown fails the run: exit 1, a message naming the path and the reason, no partial file.
set -u
qel="$1"
src="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
save=$src/tests/game/persistence/data/played-stage2.save

# expect1 WHAT TEXT COMMAND...: exit 1 and TEXT on stderr; COMMAND runs in a subshell, so it may redirect
expect1() {
    local what="$1" text="$2"; shift 2
    (eval "$@") 2>"$tmp/err"
    local rc=$?
    [ "$rc" -eq 1 ] || { echo "FAIL $what: exit $rc, wanted 1; stderr: $(cat "$tmp/err")"; fail=1; return; }
    grep -qF -- "$text" "$tmp/err" || { echo "FAIL $what: stderr lacks '$text': $(cat "$tmp/err")"; fail=1; }
}
# Stage 1 as its fade-in clears: a picture too large to fit in the 64 KiB below.
run='"$qel" --headless --scene QelPScene1-FP --frames 40 --data-dir "$tmp/data"'

# Standard output that is full or closed.
expect1 "state to a full disk" "cannot write the state to standard output: No space left" "$run --dump-state >/dev/full"
expect1 "state to a closed stdout" "cannot write the state to standard output: Bad file descriptor" "$run --dump-state >&-"
expect1 "help to a full disk" "No space left" '"$qel" --help >/dev/full'
expect1 "version to a closed stdout" "Bad file descriptor" '"$qel" --version >&-'
expect1 "save show to a full disk" "cannot write to standard output: No space left" '"$qel" save show "$save" >/dev/full'
expect1 "save show to a closed stdout" "Bad file descriptor" '"$qel" save show "$save" >&-'
if "$qel" --version >/dev/null; then :; else echo "FAIL --version to an open stdout"; fail=1; fi
# An import's note on stdout is a courtesy: the import itself decides the exit, and a lost note is said on stderr.
"$qel" save import "$save" --data-dir "$tmp/imported" >/dev/full 2>"$tmp/err"
rc=$?
[ "$rc" -eq 0 ] && cmp -s "$save" "$tmp/imported/Qelgamesave.save" && grep -qF "No space left" "$tmp/err" ||
    { echo "FAIL save import to a full stdout: exit $rc; stderr: $(cat "$tmp/err")"; fail=1; }

# The offline sound recording: a full device, a missing folder.
expect1 "audio to /dev/full" "cannot write /dev/full: No space left on device" "$run --audio-out /dev/full"
expect1 "audio into a missing folder" "cannot write $tmp/none/a.raw: No such file or directory" \
    "$run --audio-out $tmp/none/a.raw"

# Screenshots: a full device, a directory, a missing folder, and a file too large for the limit the shell sets.
# A build without SDL draws none and says so; it skips these.
shot() { echo "$run --screenshot \"$1\" --at-frame 30"; }
mkdir "$tmp/shots"
eval "$(shot "$tmp/probe.png")" 2>"$tmp/err"
if grep -qF "this build has no SDL" "$tmp/err"; then
    echo "skipped the screenshot checks: $(cat "$tmp/err")"
else
    expect1 "screenshot to /dev/full" "cannot write the screenshot /dev/full: No space left on device" "$(shot /dev/full)"
    expect1 "screenshot to a directory" "cannot write the screenshot $tmp/shots: it is a directory" "$(shot "$tmp/shots")"
    expect1 "screenshot into a missing folder" "cannot write the screenshot $tmp/none/a.png: No such file or directory" \
        "$(shot "$tmp/none/a.png")"
    # A PNG is hundreds of KiB; 64 KiB of file size stands in for a disk that fills up part-way.
    expect1 "screenshot on a full disk" "cannot write the screenshot $tmp/shots/a.png: File too large" \
        "trap '' XFSZ; ulimit -f 64; $(shot "$tmp/shots/a.png")"
    leftover=$(ls -A "$tmp/shots")
    [ -z "$leftover" ] || { echo "FAIL a failed screenshot left: $leftover"; fail=1; }
    # A screenshot over an older one replaces it whole, and the failed one above left the old picture alone.
    eval "$(shot "$tmp/shots/b.png")" 2>/dev/null || { echo "FAIL screenshot"; fail=1; }
    cp "$tmp/shots/b.png" "$tmp/before.png"
    expect1 "screenshot over an old one on a full disk" "File too large" "trap '' XFSZ; ulimit -f 64; $(shot "$tmp/shots/b.png")"
    cmp -s "$tmp/shots/b.png" "$tmp/before.png" || { echo "FAIL a failed screenshot damaged the old one"; fail=1; }
    [ "$(ls -A "$tmp/shots")" = b.png ] || { echo "FAIL leftovers: $(ls -A "$tmp/shots")"; fail=1; }
fi

# The windowed game on a machine without a display says so; SDL's invisible drivers do not stand in for one.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$qel" --frames 5 --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/err"
rc=$?
if grep -qF "this build has no window" "$tmp/err"; then
    : # built without SDL: there is no window to miss
elif [ "$rc" -ne 1 ] || ! grep -qF "no display found" "$tmp/err" || ! grep -qF -- "--headless" "$tmp/err"; then
    echo "FAIL no display: exit $rc; stderr: $(cat "$tmp/err")"
    fail=1
fi
exit $fail
