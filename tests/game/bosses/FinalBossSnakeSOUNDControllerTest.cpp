// The snake's voice by state: the hurt cry above all, the death cry early in the death, the rest by state and time.
#include "tests/game/bosses/SnakeFixture.h"

class SnakeSoundTest : public SnakeFixture {
protected:
    // Enters `state`, lets `settle` seconds pass, silences the speaker and reports it `watch` seconds later:
    // the clip if it is playing, "(clip)" when it was left alone.
    std::string heard(const char* state, float settle, float watch) {
        enter(main, state);
        runSeconds(settle);
        main.speaker->stop();
        main.speaker->clip = "silence";
        runSeconds(watch);
        return main.speaker->isPlaying() ? main.speaker->clip : "(" + main.speaker->clip + ")";
    }
};

TEST_F(SnakeSoundTest, EachStateHasItsVoice) {
    // Thresholds are fractions of the length in seconds compared with normalised time.
    struct Case {
        const char* state;
        float settle;
        const char* heard;
    } cases[] = {
        {"Aparecer", 0, "roar"},          {"Aparecer", 1.2f, "(silence)"},        // 1.5 s x 0.5 = 0.75, 1.125 s in
        {"RugidoPreAtaque", 0, "roar"},   {"RugidoPreAtaque", 0.8f, "(silence)"}, // 1.2 s x 0.5 = 0.6, 0.72 s in
        {"Moverse", 0.5f, "breath"},      {"ZonaAtaqueA", 0, "bite"},
        {"ZonaAtaqueA", 0.7f, "(silence)"}, // 1.6 s x 0.25 = 0.4, 0.64 s in
        {"ZonaAtaqueB", 0, "bite"},       {"DisparoVeneno", 0, "(silence)"},
        {"DisparoVeneno", 0.6f, "spit"},  // 1.5 s x 0.25 = 0.375, 0.56 s in
        {"Descansa", 0.5f, "(silence)"},  {"Desaparece", 0.2f, "(silence)"},
    };
    load(true, {-6, 0, 0});
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " after " + std::to_string(c.settle));
        EXPECT_EQ(heard(c.state, c.settle, 0.1f), c.heard);
    }
}

TEST_F(SnakeSoundTest, TheHurtCryWinsWhileTheSnakeIsDrivenBack) {
    load();
    frame();
    main.anim->setBool("retiradaSerpiente", true);
    EXPECT_EQ(heard("Aparecer", 0, 0.1f), "hurt"); // surfacing has no way into Hit: the bool alone decides
    main.anim->setBool("retiradaSerpiente", true);
    EXPECT_EQ(heard("Moverse", 0, 0.1f), "hurt");
    EXPECT_EQ(state(main), "Hit");
}

TEST_F(SnakeSoundTest, TheDeathCryOnlyInTheFirstSixth) {
    load();
    frame();
    LandsapeGameController::vidaActualSerpiente = 0;
    main.anim->setFloat("vidaSerpiente", 0);
    EXPECT_EQ(heard("Death", 0, 0.1f), "death");
    // 1.8 s / 6 = 0.3 of normalised time, 0.54 s in.
    EXPECT_EQ(heard("Death", 0.6f, 0.3f), "(silence)");
}

TEST_F(SnakeSoundTest, WithoutAShipTheSpeakerIsNeverTouched) {
    load(false);
    frame();
    EXPECT_EQ(heard("Moverse", 0, 0.3f), "(silence)");
    EXPECT_EQ(heard("Aparecer", 0, 0.3f), "(silence)");
}

TEST_F(SnakeSoundTest, AVoiceWithoutItsSpeakerOrStateMachineIsReported) {
    loadScene([](Scene& s) {
        s.create("Ship").tag = "Player";
        s.create("MuteSnake").addComponent<FinalBossSnakeSOUNDController>().clipbreathSnake = "breath";
    });
    frames(3);
    EXPECT_TRUE(Log::contains("MuteSnake: SnakeAnimatorController is not set"));
    EXPECT_TRUE(Log::contains("MuteSnake: altavozSerpiente is not set"));
}
