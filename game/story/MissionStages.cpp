/*
 * Answers which scenes are stages and which times they can resume from, using one constant table.
 */
#include "game/story/MissionStages.h"

#include <algorithm>

namespace {
constexpr MissionStage kStages[] = {
    {"QelPScene1-FP", {79, 197}, 2},
    {"QelPScene2-FP", {37, 50}, 2},
    {"QelPScene3-FP", {50, 0}, 1},
};
} // namespace

bool MissionStage::tieneCheckpoint(float tiempo) const {
    // Only the first numeroCheckpoints entries are searched: in the third stage 50 passes and 37
    // does not.
    return tiempo == 0 ||
           std::find(checkpoints, checkpoints + numeroCheckpoints, tiempo) != checkpoints + numeroCheckpoints;
}

std::span<const MissionStage> missionStages() { return kStages; }

const MissionStage* findMissionStage(std::string_view escena) {
    for (const MissionStage& s : kStages)
        if (s.escena == escena) return &s;
    return nullptr;
}
