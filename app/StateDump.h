// The run's state as one JSON object: frame, game time, the active scene, the class-wide values, the live objects and
// the UI elements on the screen (rects in input coordinates: pixels from the top left); and a checksum of the play.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

nlohmann::ordered_json dumpState(long long frame);

// The dump's checksum of the play at `frame`, without building the rest of the dump; a recording carries it.
uint64_t playChecksum(long long frame);
// A checksum as the dump and a recording write it: sixteen lower-case hex digits.
std::string checksumText(uint64_t sum);

// One UI element that puts something on the screen; its rect in input pixels from the top left. The name and the
// text are the object's and the widget's own strings, seen, not copied: read them before the UI changes.
struct UiElement {
    std::string_view name;
    std::string_view text;
    float x = 0, y = 0, w = 0, h = 0;
    bool interactable = false;
};

// The screen canvases' visible elements, in the order they are drawn (the topmost last). Reuses `out`'s storage.
void visibleUi(std::vector<UiElement>& out);
