# The layer check passes on the tree as it stands and catches each kind of include against the layers,
# planted one at a time in a scratch copy of the sources.
set -u
src="$2"
check="$src/scripts/check-layers"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

for d in app content engine game platform; do cp -r "$src/$d" "$tmp/$d"; done

"$check" "$tmp" >"$tmp/out" 2>&1 || { echo "FAIL the tree itself breaks the layers:"; cat "$tmp/out"; exit 1; }

# file to plant in | include line | words the report must carry ("" = the include is allowed)
cases=(
  'engine/core/Log.cpp|#include "game/core/GameController.h"|engine/ includes from game/'
  'engine/physics/Collider.cpp|#include "../../game/core/GameController.h"|engine/ includes from game/'
  'engine/scene/Pool.cpp|#include "content/Content.h"|engine/ includes from content/'
  'engine/render/Camera.cpp|#include "platform/Platform.h"|engine/ includes from platform/'
  'engine/ui/Widgets.cpp|#include "app/CommandLine.h"|engine/ includes from app/'
  'game/core/GameController.cpp|#include "content/Content.h"|game/ includes from content/'
  'game/player/Mover.cpp|#include "platform/Platform.h"|game/ includes from platform/'
  'game/enemies/DestroyByTime.cpp|#include "app/CommandLine.h"|game/ includes from app/'
  'content/Content.cpp|#include <SDL2/SDL.h>|SDL is included outside platform/'
  'app/main.cpp|#include <SDL.h>|SDL is included outside platform/'
  'engine/core/Object.cpp|#include "engine/scene/Pool.h"|engine/core is the floor'
  'engine/core/Math.h|#include "../physics/PhysicsWorld.h"|engine/core is the floor'
  'platform/headless/HeadlessPlatform.cpp|#include <SDL2/SDL.h>|'
  'platform/GameAudio.cpp|#include "content/sounds/GameSounds.h"|platform/ includes from content/'
  'platform/sdl/SdlPlatform.cpp|#include "game/core/GameController.h"|platform/ includes from game/'
  'engine/physics/Collider.cpp|#include "engine/core/Log.h"|'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file include words <<<"$c"
  cp "$tmp/$file" "$tmp/saved"
  printf '%s\n' "$include" >>"$tmp/$file"
  line=$(wc -l <"$tmp/$file")
  "$check" "$tmp" >"$tmp/out" 2>/dev/null
  rc=$?
  if [ -z "$words" ]; then
    [ $rc -eq 0 ] || { echo "FAIL $file: '$include' is allowed, got exit $rc:"; cat "$tmp/out"; fail=1; }
  elif [ $rc -ne 1 ]; then
    echo "FAIL $file: '$include' gave exit $rc, wanted 1"; fail=1
  elif ! grep -qF "$file:$line: $words" "$tmp/out"; then
    echo "FAIL $file: '$include' not reported as '$file:$line: $words':"; cat "$tmp/out"; fail=1
  elif [ "$(wc -l <"$tmp/out")" -ne 1 ]; then
    echo "FAIL $file: '$include' reported more than once:"; cat "$tmp/out"; fail=1
  fi
  cp "$tmp/saved" "$tmp/$file"
done
exit $fail
