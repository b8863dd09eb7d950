// Every screen of the game in both languages, with the largest figures and with none: each text drawn stays inside
// its box and the screen, no two texts drawn together overlap, and every text a screen can show (the other
// language, hidden panels, every dialog line) fits the box it is shown in.
#include "content/Content.h"
#include "content/scenes/EndingScene.h"
#include "content/scenes/GameOverScene.h"
#include "content/scenes/Intro2Scene.h"
#include "content/scenes/Intro3Scene.h"
#include "content/scenes/LanguageSelectScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/OpeningScene.h"
#include "content/scenes/RewardScene.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/Stage1Scene.h"
#include "content/scenes/Stage2Scene.h"
#include "content/scenes/Stage3Scene.h"
#include "engine/core/Preferences.h"
#include "engine/core/Device.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Widgets.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/persistence/SaveFile.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/GameFixture.h"

#if defined(QEL_WITH_SDL)
#include "platform/sdl/TtfMetrics.h"
#endif

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The figures a screen is checked with: the largest the game can show, or none at all.
struct Figures {
    const char* name;
    int score, lives;
    float bars; // every bar's share of its maximum
};
constexpr Figures kLargest{"largest figures", 9999999, 99, 1};
constexpr Figures kNone{"no figures", 0, 0, 0};

// Rectangles touching by less than a pixel do not overlap; extents are whole pixels, boxes need not be.
constexpr float kSlack = 1.0f;

class ScreenLayoutTest : public GameFixture {
protected:
#if defined(QEL_WITH_SDL)
    TtfMetrics fonts; // the painter's own fonts, so the extents are the drawn ones
#endif
    SceneRenderer renderer;
    DrawList list;
    std::set<std::string> faults;
    std::string where;
    Figures figures = kLargest;

    void SetUp() override {
        GameFixture::SetUp();
#if defined(QEL_WITH_SDL)
        fonts.install();
#endif
        registerContent();
    }
    void TearDown() override {
        Application::quitRequested = false;
        GameFixture::TearDown();
    }

    void fault(const std::string& what) { faults.insert(where + ": " + what); }

    static void setFigures(const Figures& f) {
        GameController::puntuacionJugador = f.score;
        MasterDialogController::puntosAlmacenados = f.score;
        GameController::vidasActualesJugador = f.lives;
        GameController::MainPlayerHealth = GameController::MAXMainPlayerHealth * f.bars;
        GameController::energiaActualCAT = GameController::MAXenergiaActualCAT * f.bars;
        GameController::energiaActualHAWK = GameController::MAXenergiaActualHAWK * f.bars;
        GameController::energiaActualRIZO = GameController::MAXenergiaActualRIZO * f.bars;
    }

    // A saved game holding the figures, for the main menu's saved-game panel.
    void writeSave(const char* language) {
        MasterDialogController::escenaActual = std::string(kStage3SceneName);
        MasterDialogController::checkpointActual = 79;
        QelNewGameMenuController::dificultadActual = "Original";
        HUDTextLanguageController::idiomaDelJuego = language;
        setFigures(figures);
        ASSERT_TRUE(SaveFile::write(SaveFile::defaultPath(), SaveFile::captureSavedGame()));
    }

    static std::string describe(const DrawText& t, const GameObject* g) {
        std::ostringstream s;
        s << (g ? g->name : std::string("gui")) << " \"" << t.text << "\" (" << t.textW << " x " << t.textH << " at "
          << t.fontSize << " px)";
        return s.str();
    }

    static const Canvas* canvasOf(const GameObject* g) {
        const Canvas* top = nullptr;
        for (const Transform* t = g ? &g->transform() : nullptr; t; t = t->parent())
            if (const Canvas* c = t->gameObject().getComponent<Canvas>()) top = c;
        return top;
    }

    // The texts drawn now: each inside its box and the screen, and clear of every other one.
    void checkDrawn() {
        renderer.build(list);
        struct Drawn {
            const DrawText* t;
            const GameObject* g;
            float x, y;
        };
        std::vector<Drawn> drawn;
        for (const DrawCommand& c : list.commands()) {
            if (c.kind != DrawKind::UiText) continue;
            const DrawText& t = list.text(c.text);
            float x, y;
            extent(t, x, y);
            drawn.push_back({&t, c.source, x, y});
            if (x < t.x - kSlack || y < t.y - kSlack || x + t.textW > t.x + t.w + kSlack ||
                y + t.textH > t.y + t.h + kSlack)
                fault(describe(t, c.source) + " leaves its box " + std::to_string(int(t.w)) + " x " +
                      std::to_string(int(t.h)));
            const float sw = static_cast<float>(t.turned ? Screen::height() : Screen::width());
            const float sh = static_cast<float>(t.turned ? Screen::width() : Screen::height());
            if (x < -kSlack || y < -kSlack || x + t.textW > sw + kSlack || y + t.textH > sh + kSlack)
                fault(describe(t, c.source) + " leaves the screen at " + std::to_string(int(x)) + ", " +
                      std::to_string(int(y)));
        }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const Drawn &a = drawn[i], &b = drawn[j];
                // A shadow is its title drawn again: the same words. A canvas drawn over another covers it.
                if (a.t->text == b.t->text || canvasOf(a.g) != canvasOf(b.g)) continue;
                const bool apart = a.x + a.t->textW <= b.x + kSlack || b.x + b.t->textW <= a.x + kSlack ||
                                   a.y + a.t->textH <= b.y + kSlack || b.y + b.t->textH <= a.y + kSlack;
                if (!apart) fault(describe(*a.t, a.g) + " overlaps " + describe(*b.t, b.g));
            }
    }

    // Whether `s` fits the box of `t` as it would be drawn there.
    void checkFits(Text& t, const std::string& s, const char* whose) {
        if (s.empty()) return;
        const RectTransform* rt = t.getComponent<RectTransform>();
        const Canvas* canvas = t.gameObject().getComponentInParent<Canvas>();
        if (!rt || !canvas || canvas->worldSpace) return;
        float x, y, w, h;
        rt->layoutRect(x, y, w, h);
        const float scale = canvas->scaleFactor();
        const float floor = (t.minFontSize > 0 ? t.minFontSize : t.fontSize * 0.5f) * scale;
        FittedText f;
        TextFit::fit(s, Preferences::grownTextSize(t.fontSize * scale, h), floor, t.bold, w, h, f);
        if (!f.fits)
            fault(std::string(whose) + " of " + t.gameObject().name + " \"" + s + "\" (" + std::to_string(int(f.width)) +
                  " x " + std::to_string(int(f.height)) + " at " + std::to_string(f.pixelSize) +
                  " px) does not fit its box " + std::to_string(int(w)) + " x " + std::to_string(int(h)));
    }

    // Every text the loaded scenes can show, drawn or not: each language of a translated text, every dialog line.
    void checkEveryText() {
        std::vector<GameObject*> live;
        Runtime::get().liveObjects(live);
        for (GameObject* g : live) {
            if (Text* t = g->getComponent<Text>()) {
                checkFits(*t, t->text, "the text");
                if (auto* lang = g->getComponent<HUDTextLanguageController>()) {
                    checkFits(*t, lang->textoES, "the Spanish text");
                    checkFits(*t, lang->textoING, "the English text");
                }
            }
            if (DialogController* d = g->getComponent<DialogController>()) {
                const bool villain = d->stringDialogoHeroes == DialogController::DialogoPersonaje::Ripper;
                Text* box = villain ? d->textoDelPersonajeVILLANO.get() : d->textoDelPersonaje.get();
                if (!box) continue;
                for (const std::string* line : {&d->EsDialogo, &d->EsDialogoAUX, &d->IngDialogo, &d->IngDialogoAUX})
                    checkFits(*box, *line, "the dialog line");
            }
        }
    }

    // Plays `seconds` holding the figures, looking at the screen every fifth of a second once `from` seconds
    // have passed.
    void play(float seconds, float from = 0) {
        const int n = static_cast<int>(seconds * 60), first = static_cast<int>(from * 60);
        for (int i = 0; i < n; ++i) {
            frame();
            setFigures(figures);
            if (i >= first && i % 12 == 11) checkDrawn();
        }
    }
    void tap(Vector2 p = {540, 960}) {
        frame([p] { Input::fingerDown(0, p); });
        frame([] { Input::fingerUp(0); });
    }
    bool click(const char* name) {
        GameObject* g = Runtime::get().find(name);
        Button* b = g ? g->getComponent<Button>() : nullptr;
        if (!b || !b->interactable || !b->isActiveAndEnabled()) return false;
        float x, y, w, h;
        b->getComponent<RectTransform>()->screenRect(x, y, w, h);
        tap({x + w / 2, y + h / 2});
        return true;
    }
    void escape() {
        frame([] { Input::keyDown(Key::Escape); });
        frame([] { Input::keyUp(Key::Escape); });
    }

    // Opens a screen, plays through it, then looks at every text it holds.
    void visit(const char* language, std::string_view scene, float seconds, void (*then)(ScreenLayoutTest&) = nullptr) {
        where = std::string(scene) + " (" + language + ", " + figures.name + ", " +
                (Preferences::current().textSize == Preferences::TextSize::Large ? "large" : "normal") + " text)";
        HUDTextLanguageController::idiomaDelJuego = language;
        setFigures(figures);
        SceneManager::loadScene(std::string(scene));
        play(seconds, 1); // from the end of the fade-in
        if (then) then(*this);
        checkEveryText();
    }

    static void pauseMidStage(ScreenLayoutTest& t) {
        t.escape();
        t.play(1.5f);
        t.escape();
    }
    static void results(ScreenLayoutTest& t) {
        auto* r = Runtime::get().findObjectOfType<FinalResultsScreenController>();
        if (!r) return t.fault("no results screen");
        r->activaPantallaResultados();
        t.play(15); // the figures count up into the score
    }
    // The settings as the browser shows them, with the save's export and import.
    static void settingsWithSaveButtons(ScreenLayoutTest& t) {
        t.tap();
        t.play(4);
        if (!t.click("ButtonSettings")) t.fault("no settings button");
        t.play(2);
        if (!Runtime::get().find("ButtonExportSave")) t.fault("no export button on a device that carries saves");
    }
    static void savedGamePanel(ScreenLayoutTest& t) {
        t.tap();
        t.play(4);
        if (!t.click("ButtonStoryMode")) t.fault("no story mode button to open the saved game");
        t.play(2);
    }
};
} // namespace

TEST_F(ScreenLayoutTest, EveryScreenKeepsItsTextsInsideTheirBoxesInBothLanguagesAndTextSizes) {
    for (Preferences::TextSize size : {Preferences::TextSize::Normal, Preferences::TextSize::Large})
    for (const Figures& f : {kLargest, kNone})
        for (const char* language : {"ES", "ING"}) {
            Preferences::current().textSize = size;
            figures = f;
            visit(language, kSplashSceneName, 6);
            visit(language, kLanguageSelectSceneName, 3);
            writeSave(language);
            visit(language, kMainMenuSceneName, 2, &savedGamePanel);
            Device::exportSaveHook = [] {};
            Device::importSaveHook = [] {};
            visit(language, kMainMenuSceneName, 2, &settingsWithSaveButtons);
            Device::reset();
            visit(language, kOpeningSceneName, 40);
            visit(language, kStage1SceneName, 4, &pauseMidStage);
            visit(language, kIntro2SceneName, 30);
            visit(language, kStage2SceneName, 4, &pauseMidStage);
            visit(language, kIntro3SceneName, 30);
            visit(language, kStage3SceneName, 4, &pauseMidStage);
            visit(language, kEndingSceneName, 4, &results);
            visit(language, kRewardSceneName, 8);
            visit(language, kGameOverSceneName, 5);
            visit(language, kLoadingSceneName, 2);
        }
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << all;
}
