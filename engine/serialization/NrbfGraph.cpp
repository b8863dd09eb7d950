/*
 * Holds the in-memory form of a serialized object graph and the helpers to read and extend it.
 * Objects refer to each other by id and to their class by an index into the class list, and a
 * member is found by turning its name into a position in the object's values. Building goes
 * bottom-up: a class is added first, then objects that use its index, with ids drawn from one
 * counter shared by objects and libraries. Values keep numbers as raw 64-bit patterns, which the
 * typed readers convert back only when the stored type matches exactly.
 */
#include "engine/serialization/NrbfGraph.h"

#include <algorithm>
#include <bit>

namespace nrbf {

// Decodes each sequence to its code point and then checks the range. E2 82 AC gives 0x20AC and
// passes; C0 80 gives 0, below the two-byte minimum of 0x80, and fails; ED A0 80 gives the
// surrogate 0xD800 and fails. An empty string is valid.
bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t len;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            // Reached by a continuation byte with no lead byte before it, and by lead bytes from
            // 0xF8 up.
            return false;
        }
        // Rejects a sequence cut off by the end of the text, before the loop reads its bytes.
        if (i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Indexed by sequence length: the smallest code point that needs that many bytes. Entries
        // 0 and 1 are not used.
        static constexpr std::uint32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

bool isPrimitiveType(std::uint8_t code) { return code >= 1 && code <= 18 && code != 4; }

const char* primitiveTypeName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::None: return "none";
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
    }
    // Reached when a byte outside the enum, such as 4, was cast to the type.
    return "unknown";
}

// Exact names are tried across the whole class first, so a plain member wins over a backing field
// for the same name.
int ClassMeta::memberIndex(std::string_view member) const {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return static_cast<int>(i);
    // A class that declares its members as auto-properties is written with the compiler's backing fields.
    constexpr std::string_view kBacking = "k__BackingField";
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::string_view n = members[i].name;
        // For "score" the match is "<score>k__BackingField", 5 + 2 + 15 = 22 characters. The size
        // test comes first and keeps the later indexing in range.
        if (n.size() == member.size() + 2 + kBacking.size() && n.front() == '<' && n.substr(1, member.size()) == member &&
            n[member.size() + 1] == '>' && n.ends_with(kBacking))
            return static_cast<int>(i);
    }
    return -1;
}

Value Value::reference(ObjectId id) {
    Value v;
    v.kind = Kind::Reference;
    v.ref = id;
    return v;
}

// Stores the bits as given, so a caller with a signed integer must sign-extend it first.
Value Value::primitiveBits(PrimitiveType type, std::uint64_t bits) {
    Value v;
    v.kind = Kind::Primitive;
    v.primitive = type;
    v.bits = bits;
    return v;
}

Value Value::primitiveText(PrimitiveType type, std::string text) {
    Value v;
    v.kind = Kind::Primitive;
    v.primitive = type;
    v.text = std::move(text);
    return v;
}

Value Value::boolean(bool b) { return primitiveBits(PrimitiveType::Boolean, b ? 1 : 0); }
Value Value::int32(std::int32_t i) {
    // Widening through int64 extends the sign: -1 is stored as 64 one bits, and asInt32 narrows it
    // back to -1.
    return primitiveBits(PrimitiveType::Int32, static_cast<std::uint64_t>(static_cast<std::int64_t>(i)));
}
// The float's pattern fills the low 32 bits, so 1.0f is stored as 0x3F800000.
Value Value::single(float f) { return primitiveBits(PrimitiveType::Single, std::bit_cast<std::uint32_t>(f)); }

std::optional<bool> Value::asBool() const {
    if (kind != Kind::Primitive || primitive != PrimitiveType::Boolean) return std::nullopt;
    return bits != 0;
}

// No conversion between types: an Int16 value yields nullopt here, even though it would fit.
std::optional<std::int32_t> Value::asInt32() const {
    if (kind != Kind::Primitive || primitive != PrimitiveType::Int32) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(bits));
}

std::optional<float> Value::asSingle() const {
    if (kind != Kind::Primitive || primitive != PrimitiveType::Single) return std::nullopt;
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

std::optional<double> Value::asDouble() const {
    if (kind != Kind::Primitive || primitive != PrimitiveType::Double) return std::nullopt;
    return std::bit_cast<double>(bits);
}

// The maps are ordered, so their last keys are the largest ids. With objects up to 7 and a library
// numbered 9, the next id is 10.
std::int32_t Graph::freshId() {
    // Stay clear of ids that came from a stream, so a read graph can be extended.
    if (!objects.empty()) lastId_ = std::max(lastId_, objects.rbegin()->first);
    if (!libraries.empty()) lastId_ = std::max(lastId_, libraries.rbegin()->first);
    return ++lastId_;
}

const Object* Graph::find(ObjectId id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

std::int32_t Graph::addLibrary(std::string name) {
    std::int32_t id = freshId();
    libraries.emplace(id, std::move(name));
    return id;
}

// Classes are appended, so indices given out earlier keep their meaning.
std::size_t Graph::addClass(ClassMeta meta) {
    classes.push_back(std::move(meta));
    return classes.size() - 1;
}

ObjectId Graph::addString(std::string text) {
    Object o;
    o.kind = Object::Kind::String;
    o.id = freshId();
    o.text = std::move(text);
    objects.emplace(o.id, std::move(o));
    // The id is a plain integer, so it can still be read after the move.
    return o.id;
}

// Neither the class index nor the number of values is checked here; member returns null where they
// do not fit.
ObjectId Graph::addObject(std::size_t meta, std::vector<Value> values) {
    Object o;
    o.kind = Object::Kind::Class;
    o.id = freshId();
    o.meta = meta;
    o.values = std::move(values);
    objects.emplace(o.id, std::move(o));
    return o.id;
}

// Strings, unknown names and missing values yield null. The result points into the object's own
// values, so it is valid only while those stay unchanged.
const Value* Graph::member(const Object& object, std::string_view name) const {
    if (object.kind != Object::Kind::Class || object.meta >= classes.size()) return nullptr;
    int i = classes[object.meta].memberIndex(name);
    if (i < 0 || static_cast<std::size_t>(i) >= object.values.size()) return nullptr;
    return &object.values[static_cast<std::size_t>(i)];
}

} // namespace nrbf
