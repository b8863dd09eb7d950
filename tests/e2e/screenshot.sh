# A headless run writes a portrait PNG screenshot of the requested frame.
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if [ "${QEL_WITH_SDL:-1}" = 0 ]; then
  # A build without SDL has no surface to paint on: it must refuse plainly; the picture checks are skipped.
  "$qel" --headless --screenshot "$tmp/shot.png" --at-frame 3 --frames 5 2>"$tmp/log"
  rc=$?
  [ $rc -ne 0 ] || { echo "FAIL a build without SDL reported a screenshot as taken"; exit 1; }
  grep -q "no SDL to draw it" "$tmp/log" || { echo "FAIL no reason given:"; cat "$tmp/log"; exit 1; }
  [ ! -e "$tmp/shot.png" ] || { echo "FAIL a file was written"; exit 1; }
  echo "skipped: screenshots need the SDL build"
  exit 77
fi

"$qel" --headless --screenshot "$tmp/shot.png" --at-frame 30 --frames 40 2>"$tmp/log"
rc=$?
if [ $rc -ne 0 ]; then echo "FAIL exit $rc"; cat "$tmp/log"; exit 1; fi

python3 - "$tmp/shot.png" <<'PY' || exit 1
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
assert data[12:16] == b"IHDR"
w, h = struct.unpack(">II", data[16:24])
assert (w, h) == (1080, 1920), (w, h)
# Not a blank picture: the image data must not compress to almost nothing.
idat, pos = b"", 8
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + length]
    pos += 12 + length
raw = zlib.decompress(idat)
assert len(set(raw[::97])) > 8, "the picture is flat"
PY

# The last frame of a run can be taken too.
"$qel" --headless --screenshot "$tmp/late.png" --at-frame 5 --frames 5 2>/dev/null || { echo "FAIL frame 5 of 5"; exit 1; }
[ -s "$tmp/late.png" ] || { echo "FAIL no picture at the last frame"; exit 1; }
exit 0
