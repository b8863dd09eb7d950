#include "app/StateDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/SharedState.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <variant>
#include <vector>

namespace {
using Json = nlohmann::ordered_json;

// A float printed with the fewest digits that read back as the same float (0.1, not 0.10000000149).
Json number(float v) {
    if (!std::isfinite(v)) return nullptr;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, v);
    if (ec != std::errc()) return static_cast<double>(v);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

Json vec(Vector3 v) { return Json::array({number(v.x), number(v.y), number(v.z)}); }

Json reading(const SharedReading& r) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else if constexpr (std::is_same_v<T, float>) return number(v);
            else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                Json a = Json::array();
                for (const std::string& s : v) a.push_back(s.empty() ? Json(nullptr) : Json(s));
                return a;
            } else return v;
        },
        r);
}
} // namespace

nlohmann::ordered_json dumpState(long long frame) {
    Json out;
    out["frame"] = frame;
    out["time"] = number(Time::time());
    Json shared = Json::object();
    visitSharedValues([&](const std::string& name, const SharedReading& value) { shared[name] = reading(value); });
    out["shared"] = std::move(shared);
    Json objects = Json::array();
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    for (GameObject* g : live) {
        Json o;
        o["name"] = g->name;
        o["tag"] = g->tag;
        o["active"] = g->activeInHierarchy();
        o["position"] = vec(g->transform().position());
        o["rotation"] = vec(g->transform().eulerAngles());
        objects.push_back(std::move(o));
    }
    out["objects"] = std::move(objects);
    return out;
}
