// The mission is called "Prologue" in both languages wherever its name is shown: the banner, the menus' subtitles,
// the mission button and the results.
#include "content/texts/CutsceneTexts.h"
#include "content/texts/EndingTexts.h"
#include "content/texts/LanguageSelectTexts.h"
#include "content/texts/MainMenuTexts.h"

#include <gtest/gtest.h>

#include <string>

TEST(MissionNameTest, TheMissionsNameIsTheSameInBothLanguages) {
    const struct {
        const char* where;
        const SceneText& line;
    } cases[] = {
        {"banner", cutsceneLine("banner.prologue")},
        {"menu subtitle", mainMenuLine("subtitle")},
        {"language screen subtitle", languageSelectLine("subtitle")},
        {"mission button", mainMenuLine("prologue")},
        {"results", endingLine("results.mission")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(std::string(c.line.es), std::string(c.line.ing));
        std::string upper = c.line.ing;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(upper, "PROLOGUE");
    }
}
