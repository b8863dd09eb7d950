/*
 * Keeps the texts of the mission banner and the cutscenes in one constant table and hands them out
 * whole or one by one. The search itself is left to findSceneText, which walks the table from the
 * top and falls back to a blank entry. What callers get refers straight into the table, which
 * lives as long as the program, so nothing is copied or freed.
 */
#include "content/texts/CutsceneTexts.h"

#include <string>

namespace {
// Each row is key, English, Spanish. Keys must be unique within the table, since the first match
// wins and a later duplicate would never be found.
constexpr SceneText kCutsceneTexts[] = {
    // The mission banner.
    {"banner.mission", "MISSION", "MISIÓN"},
    {"banner.prologue", "PROLOGUE", "PROLOGUE"}, // the mission's name is the same in both languages
    {"banner.difficulty", "DIFFICULTY", "DIFICULTAD"},
    {"banner.normal", "NORMAL", "NORMAL"},
    {"banner.original", "ORIGINAL", "ORIGINAL"},
    {"banner.pilot", "PILOT", "PILOTO"},
    {"banner.squad", "SQUADRON", "ESCUADRÓN"},
    {"banner.continue", "DOUBLE TAP TO CONTINUE", "DOBLE TOQUE PARA CONTINUAR"},
    {"banner.start", "TAP TO START THE MISSION", "TOCA PARA EMPEZAR LA MISIÓN"},
    {"intro.skip", "TAP TO SKIP", "TOCA PARA SALTAR"},
    // The opening.
    {"O-1", "DOG here. Prologue patrol, engines hot.", "Aquí DOG. Patrulla Prólogo, motores listos."},
    {"O-2", "CAT on your right wing, DOG.", "CAT en tu ala derecha, DOG."},
    {"O-3", "HAWK here. I've got your left.", "Aquí HAWK. Cubro tu izquierda."},
    {"O-4", "RIZO reporting! Wait for me!", "¡RIZO presente! ¡Esperadme!"},
    {"O-5", "Split up and sweep the sector. Go!", "Separaos y barred el sector. ¡Vamos!"},
    // The snake cutscene.
    {"I2-1", "Entering the outer belt. Too quiet.", "Entrando al cinturón exterior. Demasiada calma."},
    {"I2-2", "Seismic spike below you, DOG!", "¡Pico sísmico bajo tu nave, DOG!"},
    {"I2-3", "A space snake?! Going after it.", "¿Una serpiente espacial? Voy a por ella."},
    // The Ripper cutscene.
    {"I3-1", "Team, form up on me.", "Equipo, formad conmigo."},
    {"I3-2", "CAT here. RIZO's with me.", "Aquí CAT. RIZO viene conmigo."},
    {"I3-3", "HAWK's late as usual!", "¡HAWK llega tarde, como siempre!"},
    {"I3-4", "Massive contact above us!", "¡Contacto enorme sobre nosotros!"},
    {"I3-5", "At last. Your little trip ends here.", "Por fin. Vuestro viajecito termina aquí."},
    {"I3-6", "Scatter! I'll take him head on.", "¡Dispersaos! Yo me encargo de él."},
};
} // namespace

std::span<const SceneText> cutsceneTexts() { return kCutsceneTexts; }

// The last argument only words the warning. Keys match exactly, case included: "O-2" finds CAT's
// line, while "o-2" logs a warning and gives empty texts.
const SceneText& cutsceneLine(std::string_view key) { return findSceneText(kCutsceneTexts, key, "cutscene"); }
