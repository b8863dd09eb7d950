// The mission's ending "QelPEndingScene-FP": the squad regroups and reports in, flies home, and the results
// screen counts what is left into score.
#pragma once

#include "content/scenes/Stage3Scene.h" // kEndingSceneName: the final stage leads here

void registerEndingScene();
