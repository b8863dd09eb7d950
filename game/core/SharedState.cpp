/*
 * Expands one combined list of shared values twice: once to assign the starting values, once to
 * report the current ones, so both cover the same fields in the same order. Reporting turns each
 * value into a SharedReading through the read() overload for its type.
 */
#include "game/core/SharedState.h"

#include "game/bosses/LandsapeGameController.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/FinalSceneLoader.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/QelRewardMenuController.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/frontend/SavedGameStatsController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerShooting.h"
#include "game/story/FinalBossHistoryDeployer.h"
#include "game/story/MasterDialogController.h"

// A new owner needs its header included above and its list added here. Without that its values
// still exist and start correctly, but are neither restored nor visited.
#define QEL_ALL_SHARED(X)                                                                                              \
    QEL_SHARED_GameController(X) QEL_SHARED_MasterDialogController(X) QEL_SHARED_LandsapeGameController(X)             \
        QEL_SHARED_PlayerShooting(X) QEL_SHARED_LandscapePlayerShooting(X) QEL_SHARED_QelNewGameMenuController(X)      \
            QEL_SHARED_HUDTextLanguageController(X) QEL_SHARED_QelSettingsMenuController(X)                            \
                QEL_SHARED_QelRewardMenuController(X) QEL_SHARED_FinalResultsScreenController(X)                       \
                    QEL_SHARED_SavedGameStatsController(X) QEL_SHARED_LoadingScreenManager(X)                          \
                        QEL_SHARED_FinalSceneLoader(X) QEL_SHARED_PauseMenuController(X)                       \
                            QEL_SHARED_PlayerLifeController(X) QEL_SHARED_FinalBossHistoryDeployer(X)

void restoreSharedDefaults() {
#define QEL_RESTORE(Owner, type, name, start) Owner::name = type(start);
    QEL_ALL_SHARED(QEL_RESTORE)
#undef QEL_RESTORE
}

namespace {
// The overload chosen fixes the kind of reading. A new shared type needs its own: a plain pointer,
// for instance, would silently convert to bool.
SharedReading read(bool v) { return v; }
SharedReading read(int v) { return v; }
SharedReading read(float v) { return v; }
SharedReading read(const std::string& v) { return v; }
template <class T>
SharedReading read(const Ref<T>& r) {
    // A component has no name of its own here, so FinalBossSlider reads as the name of the object
    // that carries it.
    if (Object* o = r.object()) {
        if (auto* g = dynamic_cast<GameObject*>(o)) return g->name;
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject().name;
    }
    return std::monostate{};
}
SharedReading read(const GameObjectRefs& v) {
    std::vector<std::string> names;
    // An empty slot stays in the list as an empty string, so positions match the slots.
    for (auto& r : v) names.push_back(r ? r->name : std::string());
    return names;
}
SharedReading read(const TemplateList& v) {
    std::vector<std::string> names;
    for (auto* t : v) names.push_back(t ? t->name() : std::string());
    return names;
}
} // namespace

void visitSharedValues(const std::function<void(const std::string&, const SharedReading&)>& visit) {
// The first row arrives as "GameController.vidasActualesJugador", with the int 3 after a restore.
#define QEL_VISIT(Owner, type, name, start) visit(#Owner "." #name, read(Owner::name));
    QEL_ALL_SHARED(QEL_VISIT)
#undef QEL_VISIT
}
