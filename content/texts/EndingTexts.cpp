/*
 * Supplies the texts of the ending, the results screen and the reward room from one constant
 * table. A single line is looked up by key through findSceneText, and the whole table can be
 * walked as a span. Both ways refer to the same static rows, so the results stay valid for the
 * whole run.
 */
#include "content/texts/EndingTexts.h"

#include <string>

namespace {
// The lives and hits in "reward.original.explain" are plain words, not read from the game's rules.
// The main menu's "explainOriginal" states them too, so a change of rule means editing both, in
// both languages.
constexpr SceneText kEndingTexts[] = {
    // The ending: the squad reports in and heads home.
    {"E-1", "Ripper's gone. Team, report.", "Ripper se ha ido. Equipo, informad."},
    {"E-2", "CAT, all good.", "CAT, todo bien."},
    {"E-3", "HAWK, a few scratches.", "HAWK, algún rasguño."},
    {"E-4", "RIZO! Best day ever!", "¡RIZO! ¡El mejor día!"},
    {"E-5", "Prologue complete. Heading home.", "Prólogo completado. Volvemos a casa."},
    {"ending.skip", "Tap to skip", "Toca para saltar"},
    // The results screen.
    {"results.title", "MISSION COMPLETE", "MISIÓN COMPLETADA"},
    {"results.mission", "PROLOGUE", "PROLOGUE"},
    {"results.difficulty", "Difficulty", "Dificultad"},
    {"results.normal", "Normal", "Normal"},
    {"results.original", "Original", "Original"},
    {"results.pilot", "Pilot", "Piloto"},
    {"results.squad", "Squadron", "Escuadrón"},
    {"results.bonus", "What is left becomes score", "Lo que queda se convierte en puntos"},
    {"results.continue", "Double tap to continue", "Doble toque para continuar"},
    // The reward room.
    {"RW-1", "Congratulations, DOG! A prize awaits.", "¡Enhorabuena, DOG! Te espera un premio."},
    {"RW-2", "Well flown. Pull the lever!", "Bien volado. ¡Tira de la palanca!"},
    {"RW-3", "A present, just for you!", "¡Un regalo, solo para ti!"},
    {"reward.title", "REWARD", "RECOMPENSA"},
    {"reward.pull", "Pull the lever!", "¡Tira de la palanca!"},
    {"reward.swipe", "Swipe up or down", "Desliza arriba o abajo"},
    {"reward.rarity", "Rarity", "Rareza"},
    {"reward.newdog", "New trophy: DOG", "Nuevo trofeo: DOG"},
    {"reward.newdog.explain", "DOG now strolls through the hangar of the main menu.",
     "DOG pasea ahora por el hangar del menú principal."},
    {"reward.original", "New difficulty: Original", "Nueva dificultad: Original"},
    {"reward.original.explain", "5 lives, one hit destroys you. Choose it when you start a new game.",
     "5 vidas, un golpe te destruye. Elígela al empezar una nueva partida."},
    {"reward.classic", "New trophy: classic DOG", "Nuevo trofeo: DOG clásico"},
    {"reward.classic.explain", "Choose the hero's classic look in the settings.",
     "Elige el aspecto clásico del héroe en los ajustes."},
    {"reward.continue", "Double tap to continue", "Doble toque para continuar"},
};
} // namespace

std::span<const SceneText> endingTexts() { return kEndingTexts; }

// Keys are compared whole, so "reward.original" cannot pick up "reward.original.explain" by its
// shared beginning. An unknown key still yields a usable reference, to an entry whose strings are
// empty rather than null.
const SceneText& endingLine(std::string_view key) { return findSceneText(kEndingTexts, key, "ending"); }
