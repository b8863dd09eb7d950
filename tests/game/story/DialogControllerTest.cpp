// Dialogs as phone calls: when they start, what each moment shows and sounds, take-overs, chains, languages, pause.
#include "game/story/DialogController.h"

#include "engine/audio/AudioSource.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/GameFixture.h"

#include <map>
#include <string>
#include <vector>

namespace {
using Who = DialogController::DialogoPersonaje;
// One step of the 60 Hz test clock. The time windows below are widened by whole multiples of it,
// because a moment can be seen only at a frame boundary.
constexpr float kFrame = 1.0f / 60.0f;

const AnimatorController& flags() {
    // A function-local static, so the controller outlives every Animator that keeps its address.
    // One controller declares both flags, which lets the banner and the two boxes share it.
    static const AnimatorController c =
        AnimatorBuilder("Flags").boolParam("messageIncoming").boolParam("muestraDialogo").state("Idle").build();
    return c;
}

// One dialog to build. The defaults let a test name just what matters: `{"Lone", Who::Cat, 5}` is
// a Cat call due at stage time 5 that follows no other.
struct Casting {
    const char* name;
    Who who = Who::Dog;
    float time = 0;
    // It must point to an earlier entry of the list, because load() looks it up among the dialogs
    // already built.
    int after = -1; // index of the dialog this one follows
};

// What happened to one dialog, frame by frame.
struct Record {
    // -1 means the event has not fired. A second firing would overwrite the time, so the counters
    // are what prove that it fired once.
    float beganAt = -1, endedAt = -1; // the dialog's own clock when its events fired
    int begins = 0, ends = 0;
};
} // namespace

// Builds a stage with one banner, a hero box, a villain box and the portraits, then any number of
// dialogs that share them. As the widgets are shared, a test tells the dialogs apart by their own
// flags, clocks and records.
class DialogControllerTest : public GameFixture {
protected:
    Animator *banner = nullptr, *heroBox = nullptr, *villainBox = nullptr;
    Text *bannerText = nullptr, *heroLine = nullptr, *villainLine = nullptr;
    std::map<Who, GameObject*> portraits;
    GameObject* classicDog = nullptr;
    std::vector<DialogController*> dialogs;
    std::vector<Record> records;

    // The stage timer stands at `timer`; the dialogs are built in order, so the first listed steps first.
    void load(float timer, std::vector<Casting> casting) {
        // The stage time is in place before the scene loads, so the dialogs find it on their first
        // step.
        GameController::contadorTiempoFase = timer;
        // Sized before the dialogs are built: their events keep pointers to these elements, and a
        // later resize could move the records away from under them.
        records.assign(casting.size(), {});
        loadScene([this, casting](Scene& s) {
            // Each widget gets its own AudioSource, so a test can tell which one sounded as well
            // as which one is shown.
            auto animated = [&](const char* n, Animator*& a) -> GameObject& {
                GameObject& g = s.create(n);
                a = &g.addComponent<Animator>();
                a->controller = &flags();
                g.addComponent<AudioSource>().clip = n;
                return g;
            };
            bannerText = &animated("Banner", banner).addComponent<Text>();
            heroLine = &animated("HeroBox", heroBox).addComponent<Text>();
            villainLine = &animated("VillainBox", villainBox).addComponent<Text>();
            auto portrait = [&](const char* n) {
                GameObject& g = s.create(n);
                g.addComponent<AudioSource>().clip = n;
                // Portraits start hidden, so one that is active later was switched on by a dialog.
                g.setActive(false);
                return &g;
            };
            portraits = {{Who::Dog, portrait("DOG")}, {Who::Cat, portrait("CAT")}, {Who::Hawk, portrait("HAWK")},
                         {Who::Rizo, portrait("RIZO")}, {Who::Ripper, portrait("RIPPER")}};
            classicDog = portrait("ClassicDOG");
            dialogs.clear();
            for (size_t i = 0; i < casting.size(); ++i) {
                auto& d = s.create(casting[i].name).addComponent<DialogController>();
                d.stringDialogoHeroes = casting[i].who;
                d.cuandoApareceElDialogo = casting[i].time;
                d.dialogoDelPersonaje = "default line";
                d.IngDialogo = "english line";
                d.EsDialogo = "spanish line";
                wire(d);
                // Index -1 leaves the dialog unchained. In the chain test, Reply has `after` 0 and
                // so gets the Opening dialog, which was pushed one turn earlier.
                if (casting[i].after >= 0) d.dialogoAnterior = dialogs[static_cast<size_t>(casting[i].after)];
                Record* r = &records[i];
                DialogController* self = &d;
                // The event stores the dialog's own clock, not the stage time, so the expected
                // values stay the same whenever the dialog starts. It captures pointers by value
                // because the loop's locals are gone when it fires.
                d.eventoAlPrincipio = {[r, self] { r->begins++, r->beganAt = self->contadorDialogo; }};
                d.eventoAlFinal = {[r, self] { r->ends++, r->endedAt = self->contadorDialogo; }};
                dialogs.push_back(&d);
            }
        });
    }
    void wire(DialogController& d) {
        d.animadorIncomingText = banner;
        d.incomingText = bannerText;
        d.animadorCAJA = heroBox;
        d.textoDelPersonaje = heroLine;
        d.animadorCAJAVILLANO = villainBox;
        d.textoDelPersonajeVILLANO = villainLine;
        d.DOGCharPortrait = portraits[Who::Dog];
        d.ClassicDOGCharPortrait = classicDog;
        d.CATCharPortrait = portraits[Who::Cat];
        d.HAWKCharPortrait = portraits[Who::Hawk];
        d.RIZOCharPortrait = portraits[Who::Rizo];
        d.RIPPERCharPortrait = portraits[Who::Ripper];
    }
    // Widens [from, to] to the clock values at which `on` was seen.
    static void span(bool on, float t, float& from, float& to) {
        // Frames with the flag off are skipped, so a gap in the middle goes unnoticed: on at 2.0,
        // off at 3.0 and on at 4.0 still gives 2.0 to 4.0. A negative `from` means that nothing
        // has been seen yet.
        if (!on) return;
        if (from < 0) from = t;
        to = t;
    }
    // Tests take this number first and compare it later: a change means that the source was played
    // in between, even if the sound has ended by then.
    static long long serial(GameObject* g) { return g->getComponent<AudioSource>()->playSerial(); }
};

TEST_F(DialogControllerTest, ALoneDialogFollowsTheDefaultTimeline) {
    load(5, {{"Lone", Who::Cat, 5}});
    DialogController& d = *dialogs[0];
    // The starting numbers are read before the first frame, so a sound made in that very frame is
    // still noticed.
    const long long ring0 = serial(&banner->gameObject()), voice0 = serial(portraits[Who::Cat]),
                    close0 = serial(&heroBox->gameObject());
    float ringAt = -1, voiceAt = -1, closeAt = -1, bannerFrom = -1, bannerTo = -1, boxFrom = -1, boxTo = -1,
          disabledAt = -1;
    // The loop ends when the dialog switches itself off, expected just past 6.5 s; the 480 frames
    // are a limit for a dialog that never does.
    for (int i = 0; i < 8 * 60 && disabledAt < 0; ++i) {
        frame();
        // The clock is read after the step, so a threshold shows up to one frame late: the ring
        // due past 0.15 is seen by about 0.167.
        float t = d.contadorDialogo;
        if (ringAt < 0 && serial(&banner->gameObject()) != ring0) ringAt = t;
        if (voiceAt < 0 && serial(portraits[Who::Cat]) != voice0) voiceAt = t;
        if (closeAt < 0 && serial(&heroBox->gameObject()) != close0) closeAt = t;
        span(banner->getBool("messageIncoming"), t, bannerFrom, bannerTo);
        span(heroBox->getBool("muestraDialogo"), t, boxFrom, boxTo);
        if (!d.enabled()) disabledAt = t;
    }
    EXPECT_EQ(MasterDialogController::dialogosActivo.get(), &d); // it stays current once over
    struct Moment {
        const char* what;
        float seen, from, to; // `seen` lies in (from, to]
    } moments[] = {
        {"ring and portrait", ringAt, 0.15f, 0.15f + kFrame},   {"banner first", bannerFrom, 0.15f, 0.15f + kFrame},
        {"banner last", bannerTo, 1.75f - kFrame, 1.75f},        {"box first", boxFrom, 2.0f - kFrame, 2.0f + kFrame},
        {"box last", boxTo, 5.0f - 2 * kFrame, 5.0f},            {"voice", voiceAt, 2.5f, 2.5f + kFrame},
        {"begin event", records[0].beganAt, 2.5f, 2.5f + kFrame}, {"closing sound", closeAt, 5.0f - kFrame, 5.0f + kFrame},
        {"end event", records[0].endedAt, 5.0f - kFrame, 5.0f + kFrame}, {"disabled", disabledAt, 6.5f, 6.5f + kFrame},
    };
    // A moment that never came is still -1 and fails the lower bound, as every `from` is positive.
    // The extra 1e-4 absorbs the rounding of many added frame times.
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        EXPECT_GT(m.seen, m.from);
        EXPECT_LE(m.seen, m.to + 1e-4f);
    }
    EXPECT_EQ(records[0].begins, 1);
    EXPECT_EQ(records[0].ends, 1);
    EXPECT_TRUE(portraits[Who::Cat]->activeSelf());
    EXPECT_EQ(heroLine->text, "english line");

    // A caller that keeps calling after the end shows, sounds and fires nothing more.
    const long long ring1 = serial(&banner->gameObject()), voice1 = serial(portraits[Who::Cat]);
    // For one more second the dialog is stepped by hand, since being disabled does not stop a
    // direct call.
    for (int i = 0; i < 60; ++i) {
        d.muestraDialogo();
        frame();
    }
    EXPECT_FALSE(banner->getBool("messageIncoming"));
    EXPECT_FALSE(heroBox->getBool("muestraDialogo"));
    EXPECT_EQ(serial(&banner->gameObject()), ring1);
    EXPECT_EQ(serial(portraits[Who::Cat]), voice1);
    // One begin and one end from the normal run; the 60 extra calls must add none.
    EXPECT_EQ(records[0].begins + records[0].ends, 2);
}

TEST_F(DialogControllerTest, TimeZeroWithoutACallerNeverShows) {
    load(0, {{"Silent", Who::Dog, 0}});
    for (int i = 0; i < 10 * 60; ++i) {
        // The test moves the stage time itself, from 0 to about 10 s, to show that a time of 0 is
        // not taken as due at the start or at any later moment.
        GameController::contadorTiempoFase += kFrame;
        frame();
        ASSERT_FALSE(banner->getBool("messageIncoming"));
    }
    EXPECT_TRUE(dialogs[0]->enabled());
    EXPECT_FALSE(dialogs[0]->dialogoActivado);
    EXPECT_EQ(MasterDialogController::dialogosActivo.get(), nullptr);
    EXPECT_EQ(records[0].begins + records[0].ends, 0);
}

TEST_F(DialogControllerTest, ARestoredCheckpointSilencesEarlierDialogsAndPlaysTheOneAtItsTime) {
    // At stage time 79 the three cases meet: 78 is already past and gets disabled, 79 is due now
    // and starts, 90 stays enabled and waits.
    load(79, {{"At78", Who::Dog, 78}, {"At79", Who::Hawk, 79}, {"At90", Who::Cat, 90}});
    frame();
    EXPECT_FALSE(dialogs[0]->enabled());
    EXPECT_TRUE(dialogs[1]->enabled());
    EXPECT_TRUE(dialogs[2]->enabled());
    EXPECT_EQ(MasterDialogController::dialogosActivo.get(), dialogs[1]);
    // 0.2 s takes the dialog just past its ring at 0.15, so the banner and the portrait must be
    // up.
    runSeconds(0.2f);
    EXPECT_TRUE(banner->getBool("messageIncoming"));
    EXPECT_TRUE(portraits[Who::Hawk]->activeSelf());
    EXPECT_FALSE(dialogs[2]->dialogoActivado);
}

TEST_F(DialogControllerTest, TwoDueInOneFrameTheSecondSwallowsTheFirst) {
    // Both are due at time 5. The first listed steps first and becomes current, then the second
    // takes over within the same frame.
    load(5, {{"First", Who::Cat, 5}, {"Second", Who::Hawk, 5}});
    const long long ring0 = serial(&banner->gameObject());
    int frameOfRing = -1;
    for (int i = 0; i < 8 * 60; ++i) {
        frame();
        if (frameOfRing < 0 && serial(&banner->gameObject()) != ring0) frameOfRing = i;
    }
    // The first is pushed past its end at once: nothing of it shows, but both its events still fire, once.
    EXPECT_FALSE(dialogs[0]->enabled());
    // The ring flag stays false: the first dialog was closed without going through its opening
    // moments.
    EXPECT_FALSE(dialogs[0]->reproducidoAudioIncomingText);
    EXPECT_FALSE(portraits[Who::Cat]->activeSelf());
    EXPECT_EQ(records[0].begins, 1);
    EXPECT_EQ(records[0].ends, 1);
    // The second takes over and rings about 1.15 s later.
    EXPECT_EQ(MasterDialogController::dialogosActivo.get(), dialogs[1]);
    EXPECT_TRUE(portraits[Who::Hawk]->activeSelf());
    // A take-over starts the clock at -1, so the ring at 0.15 comes 1.15 s later. With three
    // frames for the hand-over and two of tolerance, the ring may fall from frame 70 to frame 74.
    EXPECT_NEAR(frameOfRing * kFrame, 1.15f + 3 * kFrame, 2 * kFrame);
    EXPECT_EQ(records[1].begins, 1);
    EXPECT_EQ(records[1].ends, 1);
}

TEST_F(DialogControllerTest, AChainedDialogStartsOnceThePreviousBoxHasClosed) {
    load(5, {{"Opening", Who::Dog, 5}, {"Reply", Who::Cat, 0.1f, 0}});
    const long long close0 = serial(&heroBox->gameObject());
    int closeFrame = -1, replyRingFrame = -1;
    const long long catVoice0 = serial(portraits[Who::Cat]);
    // Twelve seconds cover both calls: the opening closes at about 5 s, and the reply's clock then
    // runs from -1 to its end event at 5, which is about 11 s in total.
    for (int i = 0; i < 12 * 60; ++i) {
        frame();
        if (closeFrame < 0 && serial(&heroBox->gameObject()) != close0) closeFrame = i;
        // The reply's own flag is watched here, because the shared banner also rings for the
        // opening and its play number would not tell the two apart.
        if (replyRingFrame < 0 && dialogs[1]->reproducidoAudioIncomingText) replyRingFrame = i;
    }
    // Stop here if either moment was missed: a leftover -1 would make the frame difference below
    // meaningless.
    ASSERT_GE(closeFrame, 0);
    ASSERT_GE(replyRingFrame, 0);
    // The opening line closed normally (its sound and end event), then lost its 1.5 s tail.
    EXPECT_EQ(records[0].ends, 1);
    EXPECT_NEAR(records[0].endedAt, 5.0f, kFrame);
    EXPECT_FALSE(dialogs[0]->enabled());
    EXPECT_NEAR((replyRingFrame - closeFrame) * kFrame, 1.15f + 3 * kFrame, 2 * kFrame);
    EXPECT_NE(serial(portraits[Who::Cat]), catVoice0);
    EXPECT_EQ(records[1].ends, 1);
    EXPECT_FALSE(portraits[Who::Dog]->activeSelf()); // the reply hid the opening's portrait
}

TEST_F(DialogControllerTest, BannerAndLineFollowTheLanguage) {
    struct Case {
        const char* language;
        Who who;
        const char* banner;
        const char* line;
    } cases[] = {
        {"ES", Who::Dog, "Llamada Saliente", "spanish line"},    {"ES", Who::Cat, "Llamada Entrante", "spanish line"},
        {"ING", Who::Dog, "Outgoing Call", "english line"},      {"ING", Who::Hawk, "Incoming Call", "english line"},
        {"FR", Who::Dog, "OUTGOING CALL", "default line"},       {"FR", Who::Rizo, "INCOMING CALL", "default line"},
        {"ES", Who::Ripper, "Llamada Entrante", "spanish line"}, {"ING", Who::Ripper, "Incoming Call", "english line"},
    };
    // FR stands for a language without texts of its own: the banner falls back to capitals and the
    // line to the default one. Dog is the caller in each language, so his banner says outgoing,
    // while the others' say incoming.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(static_cast<int>(c.who)));
        // The order matters: shared state is restored first, then the language is chosen, and only
        // then are the dialogs built, so they start under the language of this case.
        restoreSharedDefaults();
        HUDTextLanguageController::idiomaDelJuego = c.language;
        load(5, {{"Call", c.who, 5}});
        // Half a second is past the ring at 0.15 and well before the box opens at 2, so the line
        // is already written while its box is still closed.
        runSeconds(0.5f);
        EXPECT_EQ(bannerText->text, c.banner);
        Text* shown = c.who == Who::Ripper ? villainLine : heroLine;
        Text* other = c.who == Who::Ripper ? heroLine : villainLine;
        EXPECT_EQ(shown->text, c.line);
        EXPECT_EQ(other->text, "");
    }
}

TEST_F(DialogControllerTest, TheVillainUsesItsOwnBoxAndPortraitAndTheHeroBoxClosingSound) {
    load(5, {{"Dog", Who::Dog, 5}, {"Ripper", Who::Ripper, 20}});
    // At 3 s the hero's box is open, as it shows from about 2 to 5. Moving the stage time to 20
    // then makes the villain interrupt a call in progress.
    runSeconds(3);
    EXPECT_TRUE(heroBox->getBool("muestraDialogo"));
    GameController::contadorTiempoFase = 20;
    const long long close0 = serial(&heroBox->gameObject()), voice0 = serial(portraits[Who::Ripper]);
    bool villainShown = false, heroShownDuringVillain = false;
    for (int i = 0; i < 9 * 60; ++i) {
        frame();
        // Frames before the villain's dialog is active are left out, so the hero's box, still open
        // from the interrupted call, is not counted against it.
        if (!dialogs[1]->dialogoActivado) continue;
        // The flags gather over the whole run, since the villain's box has closed again by the
        // time the loop ends.
        villainShown |= villainBox->getBool("muestraDialogo");
        heroShownDuringVillain |= heroBox->getBool("muestraDialogo");
    }
    EXPECT_TRUE(villainShown);
    EXPECT_FALSE(heroShownDuringVillain);
    EXPECT_TRUE(portraits[Who::Ripper]->activeSelf());
    EXPECT_TRUE(portraits[Who::Dog]->activeSelf()); // a villain call leaves the hero portraits alone
    EXPECT_NE(serial(portraits[Who::Ripper]), voice0);
    EXPECT_NE(serial(&heroBox->gameObject()), close0);
    EXPECT_EQ(records[1].ends, 1);
}

TEST_F(DialogControllerTest, TheClassicLookShowsAndVoicesTheClassicPortrait) {
    // The look is chosen before the scene loads, so the dialog runs under it from its first step.
    QelSettingsMenuController::ClassicDogSelected = true;
    load(5, {{"Dog", Who::Dog, 5}});
    const long long classic0 = serial(classicDog), dog0 = serial(portraits[Who::Dog]);
    // 3 s reaches past the voice at 2.5, so the play numbers show which of the two portraits
    // spoke.
    runSeconds(3);
    EXPECT_TRUE(classicDog->activeSelf());
    EXPECT_FALSE(portraits[Who::Dog]->activeSelf());
    EXPECT_NE(serial(classicDog), classic0);
    EXPECT_EQ(serial(portraits[Who::Dog]), dog0);
}

TEST_F(DialogControllerTest, PauseStopsEveryDialogClockAndNoDialogStarts) {
    load(5, {{"Running", Who::Dog, 5}, {"Due", Who::Cat, 6}});
    runSeconds(1);
    PauseMenuController::pauseMenuEnabled = true;
    // Opening the menu sets just the flag; the zero time scale is what makes frame time 0, so both
    // parts of a pause are set by hand.
    Time::setTimeScale(0);
    frame();
    const float clock = dialogs[0]->contadorDialogo;
    GameController::contadorTiempoFase = 6; // due now, but paused
    for (int i = 0; i < 120; ++i) {
        // A direct call still runs while paused, but it adds a frame time of 0 and so leaves the
        // clock where it was.
        dialogs[0]->muestraDialogo(); // a caller stepping it while paused: frame time is 0
        frame();
    }
    EXPECT_FLOAT_EQ(dialogs[0]->contadorDialogo, clock);
    EXPECT_FALSE(dialogs[1]->dialogoActivado);
    EXPECT_FLOAT_EQ(dialogs[1]->contadorDialogo, 0.0f);
    PauseMenuController::pauseMenuEnabled = false;
    Time::setTimeScale(1);
    frame();
    EXPECT_GT(dialogs[0]->contadorDialogo, clock);
    // -1 is the mark of a take-over: the first dialog was still current when this one began. With
    // no current dialog it would begin at 0.
    EXPECT_FLOAT_EQ(dialogs[1]->contadorDialogo, -1.0f); // unpaused, it starts taking over
}

TEST_F(DialogControllerTest, MissingWiringIsReportedOnceAndSkipped) {
    GameController::contadorTiempoFase = 5;
    DialogController* d = nullptr;
    loadScene([&](Scene& s) {
        d = &s.create("Bare").addComponent<DialogController>();
        d->cuandoApareceElDialogo = 5;
        d->dialogoDelPersonaje = "line";
    });
    int ends = 0;
    // Set after the scene is built but before time runs, which is early enough as the end event
    // comes at about 5 s.
    d->eventoAlFinal = {[&] { ++ends; }};
    // 7 s covers the whole timeline up to the switch-off at 6.5, so every step that would use a
    // missing widget has been reached.
    runSeconds(7);
    EXPECT_FALSE(d->enabled());
    EXPECT_EQ(ends, 1);
    for (const char* what : {"animadorIncomingText", "incomingText", "textoDelPersonaje", "animadorCAJA",
                             "DOGCharPortrait", "CATCharPortrait"}) {
        SCOPED_TRACE(what);
        // Exactly one message for each missing part, though the dialog stepped for some 400 frames
        // without it.
        EXPECT_EQ(Log::count(std::string("Bare: ") + what + " is not set"), 1u);
    }
}

TEST_F(DialogControllerTest, TheStageScriptSwitchesItsDialogsOnAndClearsTheCurrentDialog) {
    GameController::contadorTiempoFase = 5;
    DialogController* listed = nullptr;
    MasterDialogController* script = nullptr;
    loadScene([&](Scene& s) {
        // A dialog still current when the stage starts would make the first line wait for a take-over.
        MasterDialogController::dialogosActivo = &s.create("Leftover").addComponent<DialogController>();
        listed = &s.create("Listed").addComponent<DialogController>();
        listed->cuandoApareceElDialogo = 5;
        // Switched off beforehand, so finding it enabled later proves that the stage script did
        // it.
        listed->setEnabled(false);
        script = &s.create("Core").addComponent<MasterDialogController>();
        // The null entry checks that both switching on and switching off pass over gaps in the
        // list.
        script->dialogosFase = {listed, nullptr};
    });
    frame();
    EXPECT_TRUE(listed->enabled());
    EXPECT_EQ(MasterDialogController::dialogosActivo.get(), listed);
    // A clock of 0 shows a direct start. Had the leftover dialog still been current, the clock
    // would read -1.
    EXPECT_FLOAT_EQ(listed->contadorDialogo, 0.0f);
    script->DesactivaTodosDialogos(); // empty entries are skipped
    EXPECT_FALSE(listed->enabled());
}
