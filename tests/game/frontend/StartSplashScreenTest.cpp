// The splash: it reads the save, picks the logo by the hero's look, fades itself in and out over seven seconds,
// and goes on to the main menu when a save was read, else to the language choice.
#include "tests/support/FlowFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/frontend/StartSplashScreen.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveScript.h"
#include "tests/support/OtherUser.h"

#include <filesystem>
#include <fstream>

namespace {
const AnimatorController& fadeAway() {
    // The animators keep the address of this controller, so it is a static local: it is built on
    // the first call and outlives each scene that points to it.
    static const AnimatorController anim =
        AnimatorBuilder("TestSplashLogo").boolParam("dissapear").state("Shown", 1).build();
    return anim;
}
} // namespace

// Builds a splash scene by hand and keeps pointers into it. The save file on disk is the only
// input that differs between the tests, so a test prepares that file first and then calls load().
class StartSplashScreenTest : public FlowFixture {
protected:
    StartSplashScreen* splash = nullptr;
    Kit kit;
    // The overlay of the splash itself, whose alpha the tests read. It is separate from kit.fade,
    // which carries the name of the next scene and ends the current one.
    CanvasGroup* ownFade = nullptr;

    // Wires each reference the splash needs and then runs one frame. After that the destination,
    // the logo and the language can be checked. Calling it again builds a fresh scene and points
    // splash, kit and ownFade at the new objects.
    void load() {
        loadScene([this](Scene& s) {
            kit = addFade(s);
            GameObject& saveKit = s.create("SaveScript");
            saveKit.addComponent<JSONController>();
            auto& save = saveKit.addComponent<SaveScript>();
            GameObject& logo = s.create("Logo");
            logo.addComponent<Image>();
            auto& logoAnim = logo.addComponent<Animator>();
            logoAnim.controller = &fadeAway();
            auto& messageAnim = s.create("Message").addComponent<Animator>();
            messageAnim.controller = &fadeAway();
            GameObject& fade = s.create("Fade");
            auto& fadeImage = fade.addComponent<Image>();
            ownFade = &fade.addComponent<CanvasGroup>();
            GameObject& g = s.create("Splash");
            auto& music = g.addComponent<AudioSource>();
            splash = &g.addComponent<StartSplashScreen>();
            splash->animTeamLogo = &logoAnim;
            splash->animMessage = &messageAnim;
            splash->imagenNormalDog = "NormalLogo";
            splash->imagenClassicDogSelected = "ClassicLogo";
            splash->Fade = &fadeImage;
            splash->SplashScreenMusic = &music;
            splash->scriptDeGuardado = &save;
            splash->scriptFadeFinal = kit.fade;
            Text& notice = s.create("Notice").addComponent<Text>();
            splash->avisoPartidaIlegible = &notice;
            splash->textoPartidaIlegibleING = "CANNOT BE READ";
            splash->textoPartidaIlegibleES = "NO SE PUEDE LEER";
        });
        frame();
    }
    static std::string savePath() { return SaveFile::defaultPath(); }
    // A save of the settings only, written as the game writes it.
    void writeClearedSave(const std::string& language, bool classic) {
        // The writer takes its settings from these shared values, so they must be set before
        // ClearSavedData() runs.
        HUDTextLanguageController::idiomaDelJuego = language;
        QelSettingsMenuController::ClassicDogSelected = classic;
        loadScene([](Scene& s) {
            s.create("Writer").addComponent<SaveScript>();
        });
        // A failed ASSERT leaves only this helper, not the test that called it, and the restore
        // below is then skipped.
        ASSERT_TRUE(Runtime::get().findObjectOfType<SaveScript>()->ClearSavedData());
        // Back to the defaults, so that a setting seen after the next load() can only have come
        // from the file.
        restoreSharedDefaults();
    }
    std::string logoArt() const { return splash->animTeamLogo->getComponent<Image>()->art; }
};

TEST_F(StartSplashScreenTest, AFirstRunGoesToTheLanguageChoice) {
    load();
    EXPECT_EQ(splash->nombreEscenaACAMBIAR, "QelLanguageSelect");
    EXPECT_EQ(logoArt(), "NormalLogo");
    EXPECT_TRUE(Log::contains("No Existen Datos del juego"));
    // Looking for a save must not create one, or the next start would no longer count as a first
    // run.
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}

// A cleared save holds settings but no game to continue. It still counts as a save that was read,
// which is enough to go to the main menu.
TEST_F(StartSplashScreenTest, AReadSaveGoesToTheMainMenuWithItsSettings) {
    writeClearedSave("ES", true);
    load();
    EXPECT_EQ(splash->nombreEscenaACAMBIAR, "QelMainMenu");
    EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ES");
    EXPECT_EQ(logoArt(), "ClassicLogo");
}

TEST_F(StartSplashScreenTest, ACorruptSaveIsLoggedKeptAsideAndCountsAsAFirstRun) {
    // An output stream does not create directories, so the parent has to exist before the junk can
    // be written.
    std::filesystem::create_directories(std::filesystem::path(savePath()).parent_path());
    const std::string junk = "this is not a save file";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // load() reads the file.
    std::ofstream(savePath(), std::ios::binary) << junk;
    HUDTextLanguageController::idiomaDelJuego = "ING";
    load();
    EXPECT_EQ(splash->nombreEscenaACAMBIAR, "QelLanguageSelect");
    EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ING");
    bool logged = false;
    // rfind with position 0 matches only at the start of the message, so the reason that follows
    // the prefix may vary.
    for (const Log::Entry& e : Log::entries())
        logged |= e.level == Log::Level::Error && e.message.rfind("The save file could not be loaded: ", 0) == 0;
    EXPECT_TRUE(logged);
    std::ifstream kept(savePath() + ".unreadable", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, junk);
}

// A save that is there but cannot be opened: the splash names it, and the next read that works says no more.
TEST_F(StartSplashScreenTest, ASaveThatCannotBeOpenedIsNamedOnScreen) {
    writeClearedSave("ES", false);
    {
        // The other user is in effect only inside this block. The mode is put back and the second
        // load made after it has ended.
        OtherUser other(savePath());
        if (!other.works()) GTEST_SKIP() << "cannot act as another user";
        load();
    }
    const Text& notice = *splash->avisoPartidaIlegible;
    EXPECT_TRUE(notice.gameObject().activeSelf());
    // The notice is in English although the file says "ES": that setting could not be read. The
    // fixed text comes first, then a line break, then the path with the system's reason.
    EXPECT_EQ(notice.text.rfind("CANNOT BE READ\n", 0), 0u) << notice.text;
    EXPECT_NE(notice.text.find(savePath() + ": Permission denied"), std::string::npos) << notice.text;
    EXPECT_EQ(splash->nombreEscenaACAMBIAR, "QelLanguageSelect");

    ::chmod(savePath().c_str(), 0644);
    load();
    EXPECT_FALSE(splash->avisoPartidaIlegible->gameObject().activeSelf());
}

TEST_F(StartSplashScreenTest, SevenSecondsOfTitleThenAFastFadeToTheDestination) {
    load();
    // With the frame run by load() this makes 31 frames, about 0.52 s at 60 frames a second. The
    // times noted below count from there: 0.52 + 3.9 = 4.42 s, which leaves 2.58 s, just before
    // the title goes.
    frames(30);
    EXPECT_FLOAT_EQ(ownFade->alpha, 0.0f); // faded in within the first second
    runSeconds(3.9f);                      // 4.42 s in
    EXPECT_FALSE(splash->animTeamLogo->getBool("dissapear"));
    runSeconds(0.1f);                      // 2.5 s left: the title goes
    EXPECT_TRUE(splash->animTeamLogo->getBool("dissapear"));
    EXPECT_TRUE(splash->animMessage->getBool("dissapear"));
    runSeconds(1.35f); // 5.87 s in
    EXPECT_FLOAT_EQ(ownFade->alpha, 0.0f);
    EXPECT_FLOAT_EQ(splash->SplashScreenMusic->volume, 1.0f);
    runSeconds(0.4f); // the last second: the splash fades out and the music with it
    EXPECT_GT(ownFade->alpha, 0.0f);
    EXPECT_LT(splash->SplashScreenMusic->volume, 1.0f);
    // The fade to the next scene must wait until the seven seconds are over, even though the
    // splash is already fading out.
    EXPECT_FALSE(kit.fade->finDelJuego);
    runSeconds(0.8f); // past 7 s
    EXPECT_TRUE(kit.fade->finDelJuego);
    EXPECT_TRUE(kit.fade->doblevelocidad);
    EXPECT_EQ(kit.fade->escenaAlMorir, "QelLanguageSelect");
    // About 7.07 s have passed by now, so an exact 0 shows that the timer does not run on below
    // zero.
    EXPECT_FLOAT_EQ(splash->timerSplashScreen, 0.0f);
}
