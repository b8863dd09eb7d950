// The mission's ending "QelPEndingScene-FP": the squad regroups and reports in, flies home, and the results
// screen counts what is left into score.
#pragma once

#include <string_view>

inline constexpr std::string_view kEndingSceneName = "QelPEndingScene-FP";

void registerEndingScene();
