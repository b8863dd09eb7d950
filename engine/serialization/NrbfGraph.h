// In-memory object graph of an MS-NRBF stream: class metadata, objects by id, member values.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

using ObjectId = std::int32_t;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0, // not a primitive (only used as "no value" in this model)
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Whether a byte names a primitive type the format defines (4 is unused, 17 and 18 only occur in arrays).
bool isPrimitiveType(std::uint8_t code);
const char* primitiveTypeName(PrimitiveType type);
// Strict UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool isValidUtf8(std::string_view s);

struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None; // Primitive and PrimitiveArray
    std::string className;                         // SystemClass and Class
    std::int32_t libraryId = 0;                    // Class

    static MemberType primitiveOf(PrimitiveType p) { return {BinaryType::Primitive, p, {}, 0}; }
    static MemberType string() { return {BinaryType::String, PrimitiveType::None, {}, 0}; }
    static MemberType object() { return {BinaryType::Object, PrimitiveType::None, {}, 0}; }
    static MemberType classOf(std::string name, std::int32_t library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), library};
    }
};

struct ClassMember {
    std::string name;
    MemberType type;
};

struct ClassMeta {
    std::string name;
    std::vector<ClassMember> members;
    std::int32_t libraryId = 0; // 0 for a system class, which names no library
    bool withTypes = true;      // the stream records each member's type

    int memberIndex(std::string_view member) const; // -1 when absent
};

// One member value. Integers are kept sign-extended in `bits`, floating-point values as their IEEE bits.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    std::uint64_t bits = 0;
    std::string text; // Char (as UTF-8), Decimal and String primitives
    ObjectId ref = 0;

    static Value null() { return {}; }
    static Value reference(ObjectId id);
    static Value boolean(bool b);
    static Value int32(std::int32_t i);
    static Value single(float f);
    static Value primitiveBits(PrimitiveType type, std::uint64_t bits);
    static Value primitiveText(PrimitiveType type, std::string text);

    bool isNull() const { return kind == Kind::Null; }
    std::optional<bool> asBool() const;
    std::optional<std::int32_t> asInt32() const;
    std::optional<float> asSingle() const;
    std::optional<double> asDouble() const;
};

struct Object {
    enum class Kind : std::uint8_t { Class, String };

    Kind kind = Kind::Class;
    ObjectId id = 0;
    std::string text;          // String
    std::size_t meta = 0;      // Class: index into Graph::classes
    std::vector<Value> values; // Class: one per member of its metadata
};

struct Graph {
    ObjectId root = 0;
    std::map<std::int32_t, std::string> libraries;
    std::vector<ClassMeta> classes;
    std::map<ObjectId, Object> objects;

    const Object* find(ObjectId id) const;
    const ClassMeta& metaOf(const Object& object) const { return classes.at(object.meta); }

    // Building helpers. Ids here are handles only: the writer numbers objects afresh in the order it emits them.
    std::int32_t addLibrary(std::string name);
    std::size_t addClass(ClassMeta meta);
    ObjectId addString(std::string text);
    ObjectId addObject(std::size_t meta, std::vector<Value> values);

    // A member of a class object by name, or nullptr.
    const Value* member(const Object& object, std::string_view name) const;

private:
    std::int32_t freshId();
    std::int32_t lastId_ = 0;
};

} // namespace nrbf
