#!/usr/bin/env bash
# The first-run language screen through the real binary: the Spanish button, found by its text and rect in the
# state dump, is tapped; the save holds "ES" at once, the next run reads it back, and Continue goes on to the menu.
#   language_select.sh QEL_BINARY
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
data="$tmp/data"

# Where the buttons are once the panel has faded in.
"$qel" --headless --scene QelLanguageSelect --frames 60 --dump-every 30 --data-dir "$tmp/probe" >"$tmp/probe.json" 2>/dev/null \
    || { echo "FAIL probe run"; exit 1; }
python3 - "$tmp" <<'PY' || exit 1
import json, sys, os
d = sys.argv[1]
dumps = [json.loads(l) for l in open(os.path.join(d, "probe.json")) if l.strip()]
ui = dumps[1]["ui"]  # frame 60
def button(text):
    hits = [e for e in ui if e["text"] == text]
    assert len(hits) == 1, (text, hits)
    return hits[0]
es, en, go = button("ESPAÑOL"), button("ENGLISH"), button("Continue")
assert es["interactable"] and not en["interactable"] and go["interactable"], (es, en, go)
assert any(e["text"] == "Language Selected: English" for e in ui)
def centre(e):
    x, y, w, h = e["rect"]
    return f"{x + w / 2:.0f} {y + h / 2:.0f}"
with open(os.path.join(d, "spanish.txt"), "w") as f:
    f.write(f"45 touch-down {centre(es)}\n46 touch-up\n")
with open(os.path.join(d, "onwards.txt"), "w") as f:
    f.write(f"45 touch-down {centre(es)}\n46 touch-up\n80 touch-down {centre(go)}\n81 touch-up\n")
PY

"$qel" --headless --scene QelLanguageSelect --frames 60 --dump-every 30 --input "$tmp/spanish.txt" --data-dir "$data" \
    >"$tmp/spanish.json" 2>"$tmp/spanish.log" || { echo "FAIL spanish run"; cat "$tmp/spanish.log"; exit 1; }
"$qel" save show --data-dir "$data" >"$tmp/save.json" || { echo "FAIL save show"; exit 1; }

# The next run starts from the save: the language is Spanish before anything is tapped.
"$qel" --headless --scene QelPScene1-FP --frames 2 --dump-state --data-dir "$data" >"$tmp/next.json" 2>/dev/null \
    || { echo "FAIL next run"; exit 1; }

# Continue: the run goes on to the main menu.
"$qel" --headless --scene QelLanguageSelect --frames 600 --dump-state --input "$tmp/onwards.txt" --data-dir "$tmp/on" \
    >"$tmp/on.json" 2>"$tmp/on.log" || { echo "FAIL onwards run"; cat "$tmp/on.log"; exit 1; }

python3 - "$tmp" <<'PY' || exit 1
import json, sys, os
d = sys.argv[1]
p = lambda n: os.path.join(d, n)
save = json.load(open(p("save.json")))
assert save["languageSelected"] == "ES", save["languageSelected"]
assert save["savedGameData"]["SceneInfo"]["escenaActual"] == "clear", save["savedGameData"]["SceneInfo"]
last = [json.loads(l) for l in open(p("spanish.json")) if l.strip()][-1]
texts = {e["text"]: e for e in last["ui"]}
assert "Idioma Seleccionado: Español" in texts and "Continuar" in texts, sorted(texts)
assert texts["ENGLISH"]["interactable"] and not texts["ESPAÑOL"]["interactable"]
nxt = json.load(open(p("next.json")))
assert nxt["shared"]["HUDTextLanguageController.idiomaDelJuego"] == "ES", nxt["shared"]["HUDTextLanguageController.idiomaDelJuego"]
on = json.load(open(p("on.json")))
assert on["scene"] == "QelMainMenu", on["scene"]
PY
echo "PASS language_select"
