// Every text table of the game: each key once, and both languages written; and the lookup they share.
#include "content/texts/CutsceneTexts.h"
#include "content/texts/EndingTexts.h"
#include "content/texts/FrontEndTexts.h"
#include "content/texts/LanguageSelectTexts.h"
#include "content/texts/MainMenuTexts.h"
#include "content/texts/PauseTexts.h"
#include "content/texts/SceneText.h"
#include "content/texts/Stage1Texts.h"
#include "content/texts/Stage2Texts.h"
#include "content/texts/Stage3Texts.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The two tests cover the text tables as data and the lookup that reads them. This one goes
// through the tables listed below and uses a fresh set of keys for each, so the same key may
// appear in two tables but not twice in one. The other runs the lookup on a small table of its
// own, for a key that exists and for one that does not.
TEST(SceneTextTest, EveryEntryOfEveryTableHasAKeyOnceAndBothLanguages) {
    const struct {
        const char* table;
        std::span<const SceneText> entries;
    } tables[] = {
        {"cutscene", cutsceneTexts()}, {"ending", endingTexts()},
        {"front end", frontEndTexts()}, {"language select", languageSelectTexts()},
        {"main menu", mainMenuTexts()}, {"pause", pauseTexts()},
        {"stage 1", stage1Texts()},    {"stage 2", stage2Texts()},
        {"stage 3", stage3Texts()},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        EXPECT_FALSE(t.entries.empty());
        std::set<std::string> keys;
        for (const SceneText& e : t.entries) {
            // The trace is built before the null check, so it has to cope with a null key itself.
            SCOPED_TRACE(e.key ? e.key : "(no key)");
            // A null pointer ends the test here, because the checks below read through all three.
            ASSERT_TRUE(e.key && e.ing && e.es);
            EXPECT_NE(*e.key, '\0');
            EXPECT_TRUE(keys.insert(e.key).second) << "the key is in the table twice";
            EXPECT_NE(*e.ing, '\0') << "no English text";
            EXPECT_NE(*e.es, '\0') << "no Spanish text";
        }
    }
}

TEST(SceneTextTest, AnUnknownKeyIsAnEmptyEntryAndAWarning) {
    constexpr SceneText kTable[] = {{"a", "one", "uno"}, {"b", "two", "dos"}};
    // The log is shared, so it is emptied first; otherwise entries from earlier tests would break
    // the check that a successful lookup logs nothing.
    Log::setEcho(false);
    Log::clear();
    EXPECT_STREQ(findSceneText(kTable, "b", "test").es, "dos");
    EXPECT_TRUE(Log::entries().empty());

    // The result is a reference even for an unknown key, and its fields are empty strings rather
    // than null, so a caller can read them without a check.
    const SceneText& missing = findSceneText(kTable, "c", "test");
    EXPECT_STREQ(missing.key, "");
    EXPECT_STREQ(missing.ing, "");
    EXPECT_STREQ(missing.es, "");
    EXPECT_TRUE(Log::contains("No test text 'c'"));
}
