/*
 * Converts the save records to and from the binary object graph, and to JSON for diagnostics.
 * encode builds the graph from the leaves up, because a parent refers to its children by id.
 * decode reads a graph under fixed limits, then a Decoder pulls each member out by name and type,
 * and the records are handed over only if no check failed. All three directions walk the same
 * member table, so names and order agree.
 */
#include "game/persistence/SaveRecords.h"

#include "engine/core/Math.h"
#include "engine/serialization/NrbfReader.h"
#include "game/persistence/SaveFields.h"
#include "engine/serialization/NrbfWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace {

using nrbf::ClassMeta;
using nrbf::Graph;
using nrbf::MemberType;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;

// The members of each record and of the root's settings come from the one table in SaveFields.h.
using SaveFields::members;

// Paired by index with kLeafClasses: entry k names the member, and the other array its class.
// encode, decode and declaredTypes all count on SceneInfo, MainPlayer, AllyHealth in this order.
const char* const kSavedGameMembers[] = {"SceneInfo", "MainPlayer", "AllyHealth"};
const char* const kLeafClasses[] = {"SceneInfoData", "MainPlayerData", "AllyHealthData"};

// Whatever is not bool, int32 or float is declared as text, so a new kind of field needs its own
// branch here, in encode's valueOf and in Decoder::read.
template <class T>
MemberType typeOf() {
    if constexpr (std::is_same_v<T, bool>) return MemberType::primitiveOf(PrimitiveType::Boolean);
    else if constexpr (std::is_same_v<T, std::int32_t>) return MemberType::primitiveOf(PrimitiveType::Int32);
    else if constexpr (std::is_same_v<T, float>) return MemberType::primitiveOf(PrimitiveType::Single);
    else return MemberType::string();
}

const char* typeName(PrimitiveType p) { return nrbf::primitiveTypeName(p); }

// The declared member types of each class, by member name, for records written without types.
std::optional<std::vector<MemberType>> declaredTypes(const std::string& className,
                                                     const std::vector<std::string>& names);

// The dot is required, so "OldApplicationData" does not pass for "ApplicationData". The strict
// size test comes first and keeps the index of that dot from going below zero.
bool sameClass(const std::string& written, std::string_view expected) {
    if (written == expected) return true;
    // Tolerate a namespace: "Some.Namespace.ApplicationData".
    return written.size() > expected.size() && written.ends_with(expected) &&
           written[written.size() - expected.size() - 1] == '.';
}

// Keeps the first error and turns every later call into a no-op, so decode can run straight
// through all members and test error once at the end. It refers to the graph without owning it, so
// the graph must outlive it.
class Decoder {
public:
    explicit Decoder(const Graph& g) : g_(g) {}

    std::optional<std::string> error;

    // Returns the nested record, or null with error set. The object is known to be a class before
    // its metadata is asked for a name.
    const Object* record(const Object& owner, const char* member, std::string_view className) {
        if (error) return nullptr;
        const Value* v = g_.member(owner, member);
        if (!v) return fail(g_.metaOf(owner).name + " has no member " + member);
        if (v->isNull()) return fail(std::string(member) + " is null");
        const Object* o = v->kind == Value::Kind::Reference ? g_.find(v->ref) : nullptr;
        if (!o || o->kind != Object::Kind::Class) return fail(std::string(member) + " is not a record");
        if (!sameClass(g_.metaOf(*o).name, className))
            return fail(std::string(member) + " is a " + g_.metaOf(*o).name + ", not a " + std::string(className));
        return o;
    }

    // Accepts only the exact type, with no conversion between numbers. On failure `out` keeps the
    // value it had.
    template <class T>
    void read(const Object& owner, const char* member, T& out) {
        if (error) return;
        const std::string& cls = g_.metaOf(owner).name;
        const Value* v = g_.member(owner, member);
        if (!v) {
            fail(cls + " has no member " + member);
            return;
        }
        // Names both types in the message: a record where text belongs gives "member escenaActual
        // of SceneInfoData is an object, not String".
        auto wrong = [&](const char* want) {
            std::string got = v->kind == Value::Kind::Null        ? "null"
                              : v->kind == Value::Kind::Reference ? "an object"
                                                                  : typeName(v->primitive);
            fail("member " + std::string(member) + " of " + cls + " is " + got + ", not " + want);
        };
        if constexpr (std::is_same_v<T, bool>) {
            if (auto b = v->asBool()) out = *b;
            else wrong("Boolean");
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            if (auto i = v->asInt32()) out = *i;
            else wrong("Int32");
        } else if constexpr (std::is_same_v<T, float>) {
            auto f = v->asSingle();
            // NaN and the infinities are refused, so no loaded float can carry them into the game
            // state.
            if (!f) wrong("Single");
            else if (!std::isfinite(*f)) fail("member " + std::string(member) + " of " + cls + " is not a finite number");
            else out = *f;
        } else {
            // Null is valid for text alone and means absent; for the other types it is an error.
            if (v->isNull()) {
                out = std::nullopt;
                return;
            }
            const Object* s = v->kind == Value::Kind::Reference ? g_.find(v->ref) : nullptr;
            if (!s || s->kind != Object::Kind::String) wrong("String");
            else out = s->text;
        }
    }

private:
    // The null return lets record() report and leave in one statement. Later messages are dropped,
    // so the one kept names the original cause.
    std::nullptr_t fail(std::string message) {
        if (!error) error = std::move(message);
        return nullptr;
    }

    const Graph& g_;
};

// Answers the reader's question for one class: the result holds one type per entry of `names`, in
// the order the file lists them, whatever the declared order. A class outside the save format
// gives nullopt.
std::optional<std::vector<MemberType>> declaredTypes(const std::string& className,
                                                     const std::vector<std::string>& names) {
    // Collect (name, type) of the class from the one member list.
    std::vector<std::pair<std::string, MemberType>> declared;
    auto add = [&](const char* n, const auto& field) {
        declared.emplace_back(n, typeOf<std::remove_cvref_t<decltype(field)>>());
    };
    if (sameClass(className, "ApplicationData")) {
        declared.emplace_back("savedGameData", MemberType::classOf("SavedGameData", 0));
        // Only the types of its fields are used; the values are never looked at.
        const ApplicationData blank{};
        members(blank, add);
    } else if (sameClass(className, "SavedGameData")) {
        for (int k = 0; k < 3; ++k) declared.emplace_back(kSavedGameMembers[k], MemberType::classOf(kLeafClasses[k], 0));
    } else if (sameClass(className, "SceneInfoData")) {
        const SceneInfoData blank{};
        members(blank, add);
    } else if (sameClass(className, "MainPlayerData")) {
        const MainPlayerData blank{};
        members(blank, add);
    } else if (sameClass(className, "AllyHealthData")) {
        const AllyHealthData blank{};
        members(blank, add);
    } else {
        return std::nullopt;
    }
    std::vector<MemberType> types;
    for (const std::string& n : names) {
        auto it = std::find_if(declared.begin(), declared.end(), [&](const auto& d) { return d.first == n; });
        // An unknown member cannot be sized; reading it as a record fails with a located error.
        types.push_back(it == declared.end() ? MemberType::object() : it->second);
    }
    return types;
}

// Invalid bytes become U+FFFD, as the .NET encoder does, so one bad string never spoils a save.
std::string validUtf8(const std::string& s) {
    if (nrbf::isValidUtf8(s)) return s;
    std::string out;
    // Takes the shortest valid piece of up to four bytes at each position, so a three-byte
    // character fails at lengths 1 and 2 and is copied whole at 3. The bytes 61 FF 62 come out as
    // "a", U+FFFD, "b".
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = 0;
        for (std::size_t n = 1; n <= 4 && i + n <= s.size() && !len; ++n)
            if (nrbf::isValidUtf8(std::string_view(s).substr(i, n))) len = n;
        if (len) out.append(s, i, len);
        else out += "\xEF\xBF\xBD";
        // A bad byte still advances by one; without that the loop would never end.
        i += len ? len : 1;
    }
    return out;
}

// Widening 0.1f straight to double would print as 0.10000000149011612 in the JSON, so the value
// goes through shortestDecimal.
double shortest(float f) { return Mathf::shortestDecimal(f); }

template <class T>
nlohmann::ordered_json jsonOf(const T& v) {
    // JSON has no NaN or infinity, so such a float becomes null, as absent text does.
    if constexpr (std::is_same_v<T, float>) return std::isfinite(v) ? nlohmann::ordered_json(shortest(v)) : nullptr;
    else if constexpr (std::is_same_v<T, SaveText>) return v ? nlohmann::ordered_json(*v) : nullptr;
    else return v;
}

template <class R>
nlohmann::ordered_json leafJson(const R& r) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // ordered_json keeps insertion order, so the keys follow the member table.
    members(r, [&](const char* n, const auto& field) { j[n] = jsonOf(field); });
    return j;
}

} // namespace

namespace SaveFormat {

std::vector<std::uint8_t> encode(const ApplicationData& data) {
    Graph g;
    // Registered first, because every class description below carries this library id.
    std::int32_t lib = g.addLibrary(std::string(kLibraryName));
    // Text is more than a conversion: it adds a string object to the graph and returns a reference
    // to it, while absent text adds nothing and becomes null.
    auto valueOf = [&](const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, bool>) return Value::boolean(field);
        else if constexpr (std::is_same_v<T, std::int32_t>) return Value::int32(field);
        else if constexpr (std::is_same_v<T, float>) return Value::single(field);
        else return field ? Value::reference(g.addString(validUtf8(*field))) : Value::null();
    };
    // Descriptions and values are pushed in the same step, so index i means the same member in
    // both lists.
    auto leaf = [&](const char* cls, const auto& record) {
        ClassMeta meta{cls, {}, lib};
        std::vector<Value> values;
        members(record, [&](const char* n, const auto& field) {
            meta.members.push_back({n, typeOf<std::remove_cvref_t<decltype(field)>>()});
            values.push_back(valueOf(field));
        });
        return g.addObject(g.addClass(std::move(meta)), std::move(values));
    };
    const SavedGameData& s = data.savedGameData;
    // A braced list is evaluated from left to right, so the leaves enter the graph in the order of
    // kLeafClasses.
    nrbf::ObjectId children[3] = {leaf(kLeafClasses[0], s.SceneInfo), leaf(kLeafClasses[1], s.MainPlayer),
                                  leaf(kLeafClasses[2], s.AllyHealth)};
    ClassMeta savedMeta{"SavedGameData", {}, lib};
    std::vector<Value> savedValues;
    for (int k = 0; k < 3; ++k) {
        savedMeta.members.push_back({kSavedGameMembers[k], MemberType::classOf(kLeafClasses[k], lib)});
        savedValues.push_back(Value::reference(children[k]));
    }
    nrbf::ObjectId saved = g.addObject(g.addClass(std::move(savedMeta)), std::move(savedValues));

    // savedGameData is placed first by hand, since the member table covers only the root's
    // settings, which follow it.
    ClassMeta rootMeta{"ApplicationData", {{"savedGameData", MemberType::classOf("SavedGameData", lib)}}, lib};
    std::vector<Value> rootValues{Value::reference(saved)};
    members(data, [&](const char* n, const auto& field) {
        rootMeta.members.push_back({n, typeOf<std::remove_cvref_t<decltype(field)>>()});
        rootValues.push_back(valueOf(field));
    });
    g.root = g.addObject(g.addClass(std::move(rootMeta)), std::move(rootValues));

    // The graph is well-formed by construction, and its text valid UTF-8 (see valueOf).
    return std::move(nrbf::writeGraph(g).bytes);
}

Decoded decode(std::span<const std::uint8_t> bytes) {
    Decoded out;
    // SaveFile::read stops one byte past the limit, so any larger file arrives as kMaxFileBytes +
    // 1 bytes and is turned away before parsing.
    if (bytes.size() > kMaxFileBytes) {
        out.error = "the file is too large to be a save (" + std::to_string(bytes.size()) + " bytes)";
        return out;
    }
    nrbf::ReadOptions options;
    // Lets the reader size the members of records that were written without types.
    options.untypedMembers = declaredTypes;
    options.maxInputBytes = kMaxFileBytes;
    // encode makes five records and at most one string for each of the 22 table members, so its
    // own files stay far below these limits.
    options.maxObjects = 10000;
    options.maxTotalValues = 20000;
    options.maxDepth = 16;
    nrbf::ReadResult r = nrbf::readGraph(bytes, options);
    if (!r) {
        out.error = "the file is not a readable save: " + r.error->describe();
        return out;
    }
    const Graph& g = r.graph;
    const nrbf::Object& root = *g.find(g.root);
    if (!sameClass(g.metaOf(root).name, "ApplicationData")) {
        out.error = "the file holds a " + g.metaOf(root).name + ", not an ApplicationData";
        return out;
    }
    // Filled locally and moved out only after the error test, so a failed decode never passes on
    // half-read data.
    ApplicationData data;
    Decoder d(g);
    const nrbf::Object* saved = d.record(root, "savedGameData", "SavedGameData");
    // Members are looked up by name, so their order in the file does not matter and extra ones are
    // ignored.
    members(data, [&](const char* n, auto& field) { d.read(root, n, field); });
    if (saved) {
        SavedGameData& s = data.savedGameData;
        auto leaf = [&](int k, auto& record) {
            if (const nrbf::Object* o = d.record(*saved, kSavedGameMembers[k], kLeafClasses[k]))
                members(record, [&](const char* n, auto& field) { d.read(*o, n, field); });
        };
        leaf(0, s.SceneInfo);
        leaf(1, s.MainPlayer);
        leaf(2, s.AllyHealth);
    }
    if (d.error) {
        out.error = "the save file is not valid: " + *d.error;
        return out;
    }
    out.data = std::move(data);
    return out;
}

// Gives the same nesting as encode, with savedGameData ahead of the settings. Text is passed on
// unrepaired, so the caller's dump has to cope with invalid UTF-8.
nlohmann::ordered_json toJson(const ApplicationData& data) {
    const SavedGameData& s = data.savedGameData;
    nlohmann::ordered_json saved = nlohmann::ordered_json::object();
    saved["SceneInfo"] = leafJson(s.SceneInfo);
    saved["MainPlayer"] = leafJson(s.MainPlayer);
    saved["AllyHealth"] = leafJson(s.AllyHealth);
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["savedGameData"] = std::move(saved);
    members(data, [&](const char* n, const auto& field) { j[n] = jsonOf(field); });
    return j;
}

} // namespace SaveFormat
