/*
 * Supplies the stage's texts: the game-over panel, HUD notices, radio dialogs and the wingmen's
 * farewells. stage1Line gives an entry with both languages, and stage1Text goes through it to
 * return one string in the language being played. Unknown keys pass through findSceneText's
 * warning and blank entry, which stage1Text turns back into the key.
 */
#include "content/texts/Stage1Texts.h"

#include "game/core/HUDTextLanguageController.h"

#include <string>

namespace {
// "gameover.title" is also a key of the front-end table. The two are separate rows, so rewording
// one leaves the other as it was.
constexpr SceneText kStage1Texts[] = {
    {"gameover.title", "GAME OVER", "FIN DE LA PARTIDA"},
    {"gameover.hint", "Your ship is lost", "Tu nave se ha perdido"},
    {"hud.checkpoint", "CHECKPOINT SAVED", "PUNTO DE CONTROL GUARDADO"},
    {"hud.notSaved", "GAME NOT SAVED", "PARTIDA NO GUARDADA"},
    // Dialog lines, by the dialog they belong to.
    {"S1-01", "Weapons online. Here they come!", "Armas activas. ¡Ahí vienen!"},
    {"S1-02", "Asteroids ahead! Shots won't break them, dodge!", "¡Asteroides! Los disparos no los rompen, ¡esquiva!"},
    {"S1-03", "Fly, little dog. Enjoy it while you can.", "Vuela, perrito. Disfrútalo mientras puedas."},
    {"S1-04", "That was Ripper's ship! Meteors, blast them!", "¡Era la nave de Ripper! Meteoros, ¡a por ellos!"},
    {"S1-05", "Sector clear for now. Regroup.", "Sector despejado por ahora. Reagrúpate."},
    {"S1-06", "Checkpoint. Pushing on.", "Punto de control. Seguimos."},
    {"S1-07", "Mayday! Two chasers on my tail!", "¡Socorro! ¡Dos cazas me persiguen!"},
    {"S1-08", "Big wave on radar. Stay sharp.", "Gran oleada en el radar. Atento."},
    {"S1-09", "Hold on, DOG, we're on our way.", "Aguanta, DOG, vamos para allá."},
    {"S1-10", "CAT and HAWK joining, watch the flanks!", "¡CAT y HAWK se unen, vigila los flancos!"},
    {"S1-11", "Last of them. Plotting the jump.", "Los últimos. Calculando el salto."},
    {"S1-12", "Jump gate coming, fly through it!", "¡Llega el portal, atraviésalo!"},
    {"Death1", "DOG is down!", "¡DOG ha caído!"},
    {"Death2", "DOG, respond! Eject!", "¡DOG, responde! ¡Eyecta!"},
    {"Death3", "Nooo! Hang on, DOG!", "¡Nooo! ¡Aguanta, DOG!"},
    // The wingmen's farewells (hit, and time up) and RIZO's rescue, said by dialogs that their callers drive.
    {"dialog.retCAT", "I'm hit! Heading back to base.", "¡Me han dado! Vuelvo a la base."},
    {"dialog.retCAT.aux", "Fuel's low, I'm out. Good luck!", "Poco combustible, me voy. ¡Suerte!"},
    {"dialog.retHAWK", "Too much damage, HAWK out!", "Demasiados daños, ¡HAWK se retira!"},
    {"dialog.retHAWK.aux", "My time's up. Finish it, DOG!", "Se me acabó el tiempo. ¡Acaba tú, DOG!"},
    {"dialog.rizoSaved", "Thanks, DOG! Take this gift!", "¡Gracias, DOG! ¡Toma este regalo!"},
    {"dialog.rizoHit", "They got me! Pulling out!", "¡Me han dado! ¡Me retiro!"},
};
} // namespace

std::span<const SceneText> stage1Texts() { return kStage1Texts; }

const SceneText& stage1Line(std::string_view key) { return findSceneText(kStage1Texts, key, "stage"); }

// Returns its own copy, so the text outlasts the key that was passed in. The language is read on
// each call: a string fetched earlier keeps its old language until it is asked for again.
std::string stage1Text(std::string_view key) {
    const SceneText& t = stage1Line(key);
    // A blank key marks the fallback entry. With "S1-99" the player would see "S1-99" itself
    // rather than an empty line, which also shows which key was asked for.
    if (!*t.key) return std::string(key);
    // The match is exact, so "es" in lower case would give English like any other value.
    return HUDTextLanguageController::idiomaDelJuego == "ES" ? t.es : t.ing;
}
