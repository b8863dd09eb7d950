// Sample saves for the persistence tests, and a flat listing of a save's values in the C# peer's format.
#pragma once

#include "game/persistence/SaveRecords.h"

#include <bit>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

// The order matters to callers, which pick samples by index: 0 is a game in progress, 1 a cleared
// save, 2 the edge cases.
inline std::vector<ApplicationData> saveSamples() {
    ApplicationData typical;
    typical.savedGameData.SceneInfo = {"Prologue", "Original", "QelPScene3-FP", 310.25f};
    typical.savedGameData.MainPlayer = {true, true, false, 4, 98765, 2, 0.001f, 0.001f};
    typical.savedGameData.AllyHealth = {4, 4.5f, 3, 1.25f, 0, 0.1f};
    typical.firstTimeGameCompletePrologueNormal = true;
    typical.languageSelected = "ING";

    ApplicationData cleared;
    cleared.savedGameData.SceneInfo = {"clear", "clear", "clear", 0};
    cleared.languageSelected = "ES";
    cleared.ClassicDogSelected = true;
    cleared.firstTimeGameCompletePrologueOriginal = true;

    ApplicationData odd;
    // Covers a null text, characters of two, three and four UTF-8 bytes, and a length that does
    // not fit in one byte.
    odd.savedGameData.SceneInfo = {std::nullopt, "Misi\xC3\xB3n \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x80",
                                   std::string(300, 'x'), -1.5f};
    odd.savedGameData.MainPlayer.vidasActualesJugador = std::numeric_limits<std::int32_t>::min();
    odd.savedGameData.MainPlayer.puntosAlmacenados = std::numeric_limits<std::int32_t>::max();
    odd.savedGameData.MainPlayer.MAXMainPlayerHealth = std::numeric_limits<float>::max();
    odd.savedGameData.MainPlayer.MainPlayerHealth = std::numeric_limits<float>::denorm_min();
    // Negative zero compares equal to zero as a float; flatten() lists the bits, so a lost sign
    // shows up.
    odd.savedGameData.AllyHealth.energiaActualHAWK = -0.0f;
    odd.languageSelected = std::string();
    for (int k = 0; k < 70; ++k) *odd.languageSelected += "\xC3\xB1"; // 140 bytes: a two-byte length prefix
    return {typical, cleared, odd};
}

namespace savesamples_detail {

inline std::string hex(const std::string& s) {
    std::string out;
    char buf[3];
    // Unsigned, so that a byte such as C3 prints as "c3" and is not sign-extended. The buffer
    // holds two digits and the terminator.
    for (unsigned char c : s) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        out += buf;
    }
    return out;
}

// Walks nested objects depth first and joins the keys with dots, as in
// savedGameData.AllyHealth.energiaActualCAT. The prefix in front of the value keeps types apart:
// an empty string gives "s:", a null gives "null".
inline void flattenInto(const nlohmann::ordered_json& j, const std::string& prefix, std::vector<std::string>& out) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string path = prefix + it.key();
        const auto& v = it.value();
        char buf[16];
        if (v.is_object()) {
            flattenInto(v, path + ".", out);
            continue;
        }
        std::string text;
        if (v.is_null()) text = "null";
        else if (v.is_string()) text = "s:" + hex(v.get<std::string>());
        else if (v.is_boolean()) text = v.get<bool>() ? "b:1" : "b:0";
        else if (v.is_number_integer()) text = "i:" + std::to_string(v.get<std::int64_t>());
        else {
            // JSON numbers are doubles, so the value is narrowed to float before its bits are
            // printed: 0.1 becomes "f:3dcccccd". Equal text then means equal bits, with no
            // tolerance.
            std::snprintf(buf, sizeof buf, "%08x", std::bit_cast<std::uint32_t>(static_cast<float>(v.get<double>())));
            text = std::string("f:") + buf;
        }
        out.push_back(path + "=" + text);
    }
}

} // namespace savesamples_detail

// Every leaf as "path=value" in declared order, read off the JSON form (which thereby gets checked too).
inline std::vector<std::string> flatten(const ApplicationData& data) {
    std::vector<std::string> out;
    savesamples_detail::flattenInto(SaveFormat::toJson(data), "", out);
    return out;
}
