// What the game takes from a save: a saved game at a stage or checkpoint this
// game lacks is refused whole, numbers are held to what play produces, an
// unknown language becomes English.
#include "game/persistence/SaveValues.h"

#include "game/persistence/SaveFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// A saved game as play leaves it: stage 2 at its second checkpoint, in Spanish.
ApplicationData played() {
    ApplicationData d;
    // Checkpoint 50 belongs to this stage, so played() passes the check unchanged. Each test below
    // then breaks this valid start with an edit of its own, and whatever the check reports must
    // come from that edit.
    d.savedGameData.SceneInfo = {"Prologue", "Normal", "QelPScene2-FP", 50};
    // Each number here lies within the limits the clamp test below pins down: 45210 points under
    // the 99,999,999 cap, the ship's health of 4.5 under its maximum of 6. A value outside them
    // would add a change line of its own and fail the test that expects none.
    d.savedGameData.MainPlayer = {true, false, false, 2, 45210, 3, 6, 4.5f};
    // energiaActualCAT is the 0.5, which the case that lowers its maximum to 0.25 relies on. The
    // zero is also deliberate ground to cover: an ally may stand at 0, while the ship's own health
    // is never let below 0.001.
    d.savedGameData.AllyHealth = {4, 4, 4, 0.5f, 4, 0};
    // This flag and the language lie outside savedGameData, so they must outlive a refusal that
    // clears the saved game.
    d.firstTimeGameCompletePrologueNormal = true;
    // Not the fallback "ING", so a language that was kept can be told from one that was reset.
    d.languageSelected = "ES";
    return d;
}

using Edit = std::function<void(ApplicationData&)>;
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr float kFloatMax = std::numeric_limits<float>::max();

} // namespace

// SaveValues::check works in place: it edits the data it is given and reports through its result,
// with refused holding the reason and changed holding one line for each value it altered. A
// refusal must clear the saved game inside d, so a caller that goes on using d finds no half-valid
// game there.
TEST(SaveValuesTest, ASavedGameAtAStageOrCheckpointThisGameLacksIsRefusedAndTheSettingsKept) {
    // The edits cover both ways to fail: a stage name that isn't known and a checkpoint that
    // doesn't fit a known stage. In the NUL case the length of 15 is passed by hand, because the
    // first 13 characters spell a real stage. A comparison that stopped at the NUL would accept
    // it.
    struct Case {
        const char* what;
        Edit edit;
        // Only a fragment of the message, looked up with find, so the wording around it may
        // change. It must still quote the offending value, which is what tells a reader of the log
        // why the game was refused.
        const char* reason;
    } cases[] = {
        {"unknown stage", [](ApplicationData& d) { d.savedGameData.SceneInfo.escenaActual = "Bogus"; }, "\"Bogus\""},
        {"empty stage", [](ApplicationData& d) { d.savedGameData.SceneInfo.escenaActual = ""; }, "\"\""},
        {"null stage", [](ApplicationData& d) { d.savedGameData.SceneInfo.escenaActual.reset(); }, "null"},
        {"stage with a NUL",
         [](ApplicationData& d) { d.savedGameData.SceneInfo.escenaActual = std::string("QelPScene1-FP\0x", 15); },
         "\\u0000"},
        {"a stage the mission lacks",
         [](ApplicationData& d) { d.savedGameData.SceneInfo.escenaActual = "QelPScene4-FP"; }, "QelPScene4-FP"},
        {"a scene that is no stage",
         [](ApplicationData& d) { d.savedGameData.SceneInfo.escenaActual = "QelLoadingScreen"; }, "QelLoadingScreen"},
        {"checkpoint 99999", [](ApplicationData& d) { d.savedGameData.SceneInfo.checkpointActual = 99999; }, "99999"},
        {"checkpoint 1e30", [](ApplicationData& d) { d.savedGameData.SceneInfo.checkpointActual = 1e30f; }, "1e+30"},
        {"a negative checkpoint", [](ApplicationData& d) { d.savedGameData.SceneInfo.checkpointActual = -1; }, "-1"},
        {"another stage's checkpoint", [](ApplicationData& d) { d.savedGameData.SceneInfo.checkpointActual = 79; },
         "79.0 is no checkpoint of QelPScene2-FP"},
        {"stage 3 has one checkpoint",
         [](ApplicationData& d) {
             // The whole place is replaced because 37 is a good checkpoint in QelPScene2-FP. Only
             // together with stage 3 is it wrong, which shows that checkpoints are matched per
             // stage and not against one common list.
             d.savedGameData.SceneInfo = {"Prologue", "Normal", "QelPScene3-FP", 37};
         },
         "37"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ApplicationData d = played();
        c.edit(d);
        SaveValues::Checked checked = SaveValues::check(d);
        // An assertion that ends the test, since the next line dereferences refused and has
        // nothing to read if the check let the game through.
        ASSERT_TRUE(checked.refused);
        EXPECT_NE(checked.refused->find(c.reason), std::string::npos) << *checked.refused;
        EXPECT_FALSE(SaveFile::holdsSavedGame(d));
        // played() stored 45210 points, so a zero here can only come from the clearing.
        EXPECT_EQ(d.savedGameData.MainPlayer.puntosAlmacenados, 0) << "nothing of the saved game is left to use";
        EXPECT_TRUE(d.firstTimeGameCompletePrologueNormal);
        EXPECT_EQ(d.languageSelected, "ES");
    }
}

// The counterpart of the refusals: valid places must pass without a single change. Checkpoint 0 is
// accepted for all three stages, while 79 and 197 go with stage 1 and 37 with stage 2.
TEST(SaveValuesTest, EveryStageAndCheckpointOfTheMissionIsTakenAsItIs) {
    struct Place {
        const char* stage;
        float checkpoint;
    } places[] = {{"QelPScene1-FP", 0},  {"QelPScene1-FP", 79}, {"QelPScene1-FP", 197}, {"QelPScene2-FP", 0},
                  {"QelPScene2-FP", 37}, {"QelPScene2-FP", 50}, {"QelPScene3-FP", 0},   {"QelPScene3-FP", 50}};
    for (const Place& p : places) {
        SCOPED_TRACE(std::string(p.stage) + " " + std::to_string(p.checkpoint));
        ApplicationData d = played();
        d.savedGameData.SceneInfo.escenaActual = p.stage;
        d.savedGameData.SceneInfo.checkpointActual = p.checkpoint;
        // Copied before the call because check edits d itself; afterwards there would be nothing
        // left to compare with.
        const ApplicationData before = d;
        SaveValues::Checked checked = SaveValues::check(d);
        EXPECT_FALSE(checked.refused);
        // The message is evaluated only when the expectation fails, and then the list is not
        // empty, so front() has an element to return.
        EXPECT_TRUE(checked.changed.empty()) << checked.changed.front();
        // Comparing the encoded forms covers everything the save format writes, including fields
        // this test doesn't name, so a silent change that was left out of the list shows up too.
        EXPECT_EQ(SaveFormat::encode(d), SaveFormat::encode(before));
    }
}

// Out-of-range numbers are pulled to the nearest limit and the game is kept, unlike a bad place,
// which refuses it. Lives end up in 1 to 99, points in 0 to 99,999,999 and weapon power in 1 to 3.
TEST(SaveValuesTest, NumbersAreHeldToWhatPlayProduces) {
    struct Case {
        Edit edit;
        const char* change;
        // Looks at the resulting data, not the report, and not always at the edited field. With
        // MAXMainPlayerHealth set to 0, the maximum becomes 0.001 and the ship's health of 4.5
        // must then drop to 0.001 as well. That works only if the maximum is corrected before the
        // health is measured against it.
        std::function<bool(const ApplicationData&)> held;
    } cases[] = {
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.vidasActualesJugador = -5; },
         "vidasActualesJugador -5 became 1",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.vidasActualesJugador == 1; }},
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.vidasActualesJugador = kIntMin; },
         "vidasActualesJugador -2147483648 became 1",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.vidasActualesJugador == 1; }},
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.vidasActualesJugador = 0; },
         "vidasActualesJugador 0 became 1",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.vidasActualesJugador == 1; }},
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.vidasActualesJugador = kIntMax; },
         "vidasActualesJugador 2147483647 became 99",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.vidasActualesJugador == 99; }},
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.puntosAlmacenados = kIntMax; },
         "puntosAlmacenados 2147483647 became 99999999",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.puntosAlmacenados == 99'999'999; }},
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.puntosAlmacenados = -1; }, "puntosAlmacenados -1 became 0",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.puntosAlmacenados == 0; }},
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.currentWeaponPower = -1; },
         "currentWeaponPower -1 became 1",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.currentWeaponPower == 1; }},
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.currentWeaponPower = 40; },
         "currentWeaponPower 40 became 3",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.currentWeaponPower == 3; }},
        // The ship's health follows its maximum down.
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.MAXMainPlayerHealth = kFloatMax; },
         "MAXMainPlayerHealth 3.4028235e+38 became 6.0",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.MAXMainPlayerHealth == 6; }},
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.MAXMainPlayerHealth = 0; },
         "MAXMainPlayerHealth 0.0 became 0.001",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.MainPlayerHealth == 0.001f; }},
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.MainPlayerHealth = 1e-45f; },
         "MainPlayerHealth 1e-45 became 0.001",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.MainPlayerHealth == 0.001f; }},
        {[](ApplicationData& d) { d.savedGameData.MainPlayer.MainPlayerHealth = 7; }, "MainPlayerHealth 7.0 became 6.0",
         [](const ApplicationData& d) { return d.savedGameData.MainPlayer.MainPlayerHealth == 6; }},
        {[](ApplicationData& d) { d.savedGameData.AllyHealth.MAXenergiaActualRIZO = 5; },
         "MAXenergiaActualRIZO 5.0 became 4.0",
         [](const ApplicationData& d) { return d.savedGameData.AllyHealth.MAXenergiaActualRIZO == 4; }},
        {[](ApplicationData& d) { d.savedGameData.AllyHealth.MAXenergiaActualHAWK = 0; },
         "MAXenergiaActualHAWK 0.0 became 0.001",
         [](const ApplicationData& d) { return d.savedGameData.AllyHealth.MAXenergiaActualHAWK == 0.001f; }},
        {[](ApplicationData& d) { d.savedGameData.AllyHealth.energiaActualHAWK = -3; },
         "energiaActualHAWK -3.0 became 0.0",
         [](const ApplicationData& d) { return d.savedGameData.AllyHealth.energiaActualHAWK == 0; }},
        {[](ApplicationData& d) { d.savedGameData.AllyHealth.MAXenergiaActualCAT = 0.25f; },
         "energiaActualCAT 0.5 became 0.25",
         [](const ApplicationData& d) { return d.savedGameData.AllyHealth.energiaActualCAT == 0.25f; }},
        {[](ApplicationData& d) { d.savedGameData.AllyHealth.energiaActualCAT = kFloatMax; },
         "energiaActualCAT 3.4028235e+38 became 4.0",
         [](const ApplicationData& d) { return d.savedGameData.AllyHealth.energiaActualCAT == 4; }},
        // Any language but the game's two is English.
        {[](ApplicationData& d) { d.languageSelected = "FR"; }, "languageSelected \"FR\" became \"ING\"",
         [](const ApplicationData& d) { return d.languageSelected == "ING"; }},
        {[](ApplicationData& d) { d.languageSelected = "es"; }, "languageSelected \"es\" became \"ING\"",
         [](const ApplicationData& d) { return d.languageSelected == "ING"; }},
        {[](ApplicationData& d) { d.languageSelected.reset(); }, "languageSelected null became \"ING\"",
         [](const ApplicationData& d) { return d.languageSelected == "ING"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ApplicationData d = played();
        c.edit(d);
        SaveValues::Checked checked = SaveValues::check(d);
        EXPECT_FALSE(checked.refused);
        // Ends the test on an empty list, because the failure message further down calls front().
        ASSERT_FALSE(checked.changed.empty());
        // The expected line may stand anywhere in the list, since one edit can alter two values: a
        // lowered maximum also pulls down the health under it.
        bool named = false;
        for (const std::string& line : checked.changed)
            named |= line.find(c.change) != std::string::npos;
        EXPECT_TRUE(named) << checked.changed.front();
        EXPECT_TRUE(c.held(d));
        // After the correction the game must still count as a saved game, so a clamp never costs
        // the player their progress.
        EXPECT_TRUE(SaveFile::holdsSavedGame(d));
    }
}

// A cleared file's zeros are no saved game's values: only its language is
// checked.
TEST(SaveValuesTest, AClearedFileIsCheckedOnlyForItsLanguage) {
    // Built from a played save, so the zeros come from SaveFile::cleared itself and not from a
    // fresh ApplicationData.
    ApplicationData d = SaveFile::cleared(played());
    d.languageSelected = "XX";
    SaveValues::Checked checked = SaveValues::check(d);
    EXPECT_FALSE(checked.refused);
    // The whole list is compared, not searched. If the number limits were applied here, the zero
    // lives would be raised to 1 and add a second line.
    EXPECT_EQ(checked.changed, (std::vector<std::string>{"languageSelected \"XX\" became \"ING\""}));
    EXPECT_EQ(d.savedGameData.MainPlayer.vidasActualesJugador, 0);
}
