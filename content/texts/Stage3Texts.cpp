/*
 * Holds the bilingual lines of a fight against a turreted ship in one constant table. One function
 * exposes the table as a span; the other hands a key to findSceneText to pick a single entry.
 */
#include "content/texts/Stage3Texts.h"

#include <string>

namespace {
// Keys need to be distinct only within this table: Death1 and Death2 also exist in the second
// stage's table with other words, so a lookup must go through the function of the right stage.
constexpr SceneText kStage3Texts[] = {
    {"hud.boss", "RIPPER", "RIPPER"},
    // The opening, then the lines that the fight's script drives: turrets down, the phase change, each great beam
    // and the villain's defeat.
    {"S3-1", "Six turrets, one mutt. Easy math.", "Seis torretas, un chucho. Fácil."},
    {"S3-2", "Target the turrets!", "¡Apunta a las torretas!"},
    {"T0", "One turret down!", "¡Una torreta menos!"},
    {"T1", "Half of them gone!", "¡La mitad fuera!"},
    {"T2", "Only one left!", "¡Solo queda una!"},
    {"PC", "Enough! Face my real cannon!", "¡Basta! ¡Prueba mi cañón de verdad!"},
    {"L1", "He's charging a big laser, move!", "¡Carga un láser enorme, muévete!"},
    {"L2", "Laser again! Get clear!", "¡Otra vez el láser! ¡Apártate!"},
    {"LMAX", "That one's full power!", "¡Ese va a máxima potencia!"},
    {"F1", "Impossible... This isn't over, dog!", "Imposible... ¡Esto no acaba aquí, perro!"},
    {"F2", "It is for today, Ripper.", "Por hoy sí, Ripper."},
    {"F3", "His ship is breaking up! Great job!", "¡Su nave se desintegra! ¡Buen trabajo!"},
    {"Death1", "DOG is down!", "¡DOG ha caído!"},
    {"Death2", "DOG, respond! Eject!", "¡DOG, responde! ¡Eyecta!"},
    {"Death3", "Nooo! Hang on, DOG!", "¡Nooo! ¡Aguanta, DOG!"},
};
} // namespace

std::span<const SceneText> stage3Texts() { return kStage3Texts; }

const SceneText& stage3Line(std::string_view key) { return findSceneText(kStage3Texts, key, "stage"); }
