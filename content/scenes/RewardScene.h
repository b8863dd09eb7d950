// The reward room "QelRewardScene": the prize of a first completion, won at a lever behind a door.
#pragma once

#include <string_view>

inline constexpr std::string_view kRewardSceneName = "QelRewardScene";

void registerRewardScene();
