// Writes, reads and clears the save file from the shared game state; saves by itself at the player's death.
#pragma once

#include "engine/core/Component.h"
#include "game/persistence/SaveFile.h"

#include <string>

class Animator;
class GameController;
class JSONController;

class SaveScript : public Component {
public:
    Ref<JSONController> gameData;

private:
    std::string savePath;

public:
    bool detectadaPartidaGuardada = false;
    bool detectaDatosDeJuego = false;
    Ref<Animator> animadorVisualCheckpoint;
    float duracionAnimadorVisualCheckpoint = 0;
    bool jugadorMuertoGuardarPartida = false;
    Ref<GameController> scriptGameController;
    // The notice that a save failed (may be empty): shown for a few seconds after each failed write.
    Ref<GameObject> avisoPartidaNoGuardada;
    float duracionAvisoPartidaNoGuardada = 0;

    // Writes that failed in this process, in any scene; the app reports them when a run ends.
    static inline int failedWrites = 0;

    // Why the save file that the last load found cannot be read (it names the file), for the screens to tell the
    // player; empty when it could be.
    static inline std::string saveCannotBeRead;

    // What the file should hold after a write that failed: tried again when the app goes to the background, the
    // last moment a phone gives us before it may end the app.
    enum class Due { Nothing, SavedGame, Cleared };
    static inline Due writeDue = Due::Nothing;

    void onCreate() override;
    void onFrame() override;

    // Each passes an error back to its caller. LoadData() fails only for a file it cannot use, and then changes no
    // shared value; the rewrite of a cleared file that it read counts as a save of its own.
    SaveResult SaveData();
    SaveResult ClearSavedData();
    SaveResult LoadData();

    // Once per scene: clear at the last death, else refill the allies and save.
    void jugadorMuertoGuardaPartida();
    const std::string& getSavePath() const { return savePath; }

private:
    // Whether the due write was already tried for this stay in the background.
    bool backgroundWriteTried = false;

    SaveResult writeCleared(const ApplicationData& settings);
    void reportFailedWrite(Due what);
    void writeDueInBackground();
};
