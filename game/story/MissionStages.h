// The stages of the mission and the stage times of their checkpoints, as each
// stage's script stores them: the only places a saved game can continue from.
#pragma once

#include <span>
#include <string_view>

struct MissionStage {
    std::string_view escena;
    float checkpoints[2];
    int numeroCheckpoints;

    // 0 (the stage's start) or one of its checkpoints, compared exactly as the
    // stage script stores them.
    bool tieneCheckpoint(float tiempo) const;
};

std::span<const MissionStage> missionStages();
// The stage of that scene name; null for any other name.
const MissionStage* findMissionStage(std::string_view escena);
