#include "game/persistence/JSONController.h"

#include "engine/core/Log.h"
#include "game/persistence/SaveFile.h"

std::string JSONController::RellenaJSON() {
    // Replace rather than throw on text that is not UTF-8: a diagnostic must never take the game down.
    std::string text = SaveFormat::toJson(SaveFile::captureSavedGame())
                           .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Log::info(text);
    return text;
}
