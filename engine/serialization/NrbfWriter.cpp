/*
 * Encodes a Graph as an MS-NRBF byte stream, starting at the root and working through a queue of
 * class instances. Writing an instance emits its class metadata or a pointer to earlier metadata,
 * then its member values; class instances met there for the first time are given an id and queued,
 * so the code does not recurse however deep the graph is. One counter numbers objects and
 * libraries alike, and lookup tables record what already has a number. An inconsistency found on
 * the way throws Failure, which writeGraph turns into an error without bytes.
 */
#include "engine/serialization/NrbfWriter.h"

#include <deque>
#include <unordered_map>

namespace nrbf {

namespace {

struct Failure {
    std::string message;
};

// Good for one run only, since the counter, the tables and the output buffer are never reset.
class Writer {
public:
    explicit Writer(const Graph& graph) : graph_(graph) {}

    std::vector<std::uint8_t> run() {
        const Object* root = graph_.find(graph_.root);
        if (!root || root->kind != Object::Kind::Class) throw Failure{"the root is not a class instance"};
        // Has to be the first id handed out: the counter goes from 0 to 1, which is the root id
        // the header states below.
        ids_[graph_.root] = ++counter_;
        queue_.push_back(graph_.root);

        byte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        int32(1);  // root id
        int32(-1); // header id, as the formatter writes it
        int32(1);
        int32(0);
        // An object enters the queue only when it gets its id, so it is written once, and cycles
        // in the graph still let the loop end. find cannot return null here, because the root and
        // each queued target were looked up before being queued.
        while (!queue_.empty()) {
            ObjectId next = queue_.front();
            queue_.pop_front();
            writeClassObject(*graph_.find(next));
        }
        byte(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return std::move(out_);
    }

private:
    void byte(std::uint8_t b) { out_.push_back(b); }
    // Writes the low n bytes, lowest first. Sign-extended values need no special handling, as the
    // extra upper bytes are simply dropped: -2 as an Int16 goes out as FE FF.
    void little(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void int32(std::int32_t v) { little(static_cast<std::uint32_t>(v), 4); }

    void string(const std::string& s) {
        if (!isValidUtf8(s)) throw Failure{"a string is not valid UTF-8"};
        if (s.size() > 0x7FFFFFFF) throw Failure{"a string is too long"};
        auto n = static_cast<std::uint32_t>(s.size());
        // Puts out 7 bits at a time, low group first, with the top bit set while more follow, so a
        // length of 300 becomes AC 02. The test comes at the end so that an empty string still
        // gets its single zero length byte.
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            byte(n ? (b | 0x80) : b);
        } while (n);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // Returns the stream id of a library and emits its record the first time it is asked for.
    // Because it may write to the output, it must not be called once a class record has been
    // started.
    std::int32_t library(std::int32_t graphLibrary) {
        auto it = libraryIds_.find(graphLibrary);
        if (it != libraryIds_.end()) return it->second;
        auto name = graph_.libraries.find(graphLibrary);
        if (name == graph_.libraries.end())
            throw Failure{"library " + std::to_string(graphLibrary) + " is not in the graph"};
        std::int32_t id = ++counter_;
        libraryIds_.emplace(graphLibrary, id);
        byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        int32(id);
        string(name->second);
        return id;
    }

    // The first instance of a class carries the full metadata. Later ones use ClassWithId, which
    // gives their own id and the id of that first instance. In both forms the member values follow
    // directly, in the order of the metadata.
    void writeClassObject(const Object& o) {
        if (o.meta >= graph_.classes.size()) throw Failure{"an object names missing class metadata"};
        const ClassMeta& meta = graph_.classes[o.meta];
        if (o.values.size() != meta.members.size())
            throw Failure{"an instance of " + meta.name + " has the wrong number of values"};
        std::int32_t id = ids_.at(o.id);

        auto first = metaWrittenBy_.find(o.meta);
        if (first != metaWrittenBy_.end()) {
            byte(static_cast<std::uint8_t>(RecordType::ClassWithId));
            int32(id);
            int32(first->second);
        } else {
            metaWrittenBy_.emplace(o.meta, id);
            // Libraries go out before the record that names them: the class's own, then its members'.
            std::int32_t ownLibrary = meta.libraryId != 0 ? library(meta.libraryId) : 0;
            // Collected before the record starts, since library() may emit records of its own.
            // Members without a library get a 0 that keeps the indexes aligned and is never
            // written.
            std::vector<std::int32_t> memberLibraries;
            for (const ClassMember& m : meta.members)
                memberLibraries.push_back(meta.withTypes && m.type.binary == BinaryType::Class
                                              ? library(m.type.libraryId)
                                              : 0);
            // Two questions pick the record: whether the class has a library and whether its
            // member types are written out. A class with libraryId 0 and withTypes set becomes
            // SystemClassWithMembersAndTypes.
            RecordType type = meta.libraryId == 0
                                  ? (meta.withTypes ? RecordType::SystemClassWithMembersAndTypes
                                                    : RecordType::SystemClassWithMembers)
                                  : (meta.withTypes ? RecordType::ClassWithMembersAndTypes
                                                    : RecordType::ClassWithMembers);
            byte(static_cast<std::uint8_t>(type));
            int32(id);
            string(meta.name);
            int32(static_cast<std::int32_t>(meta.members.size()));
            for (const ClassMember& m : meta.members) string(m.name);
            if (meta.withTypes) {
                // All type bytes go first, then the extra data of the members that have some,
                // which is the order readClassMeta expects.
                for (const ClassMember& m : meta.members) byte(static_cast<std::uint8_t>(m.type.binary));
                for (std::size_t i = 0; i < meta.members.size(); ++i) {
                    const MemberType& t = meta.members[i].type;
                    switch (t.binary) {
                    case BinaryType::Primitive:
                    case BinaryType::PrimitiveArray: byte(static_cast<std::uint8_t>(t.primitive)); break;
                    case BinaryType::SystemClass: string(t.className); break;
                    case BinaryType::Class:
                        string(t.className);
                        int32(memberLibraries[i]);
                        break;
                    default: break;
                    }
                }
            }
            // The class's own library id closes the metadata, and system class records have no
            // such field.
            if (ownLibrary != 0) int32(ownLibrary);
        }

        for (std::size_t i = 0; i < meta.members.size(); ++i) writeValue(meta, meta.members[i], o.values[i]);
    }

    // Writes only the payload. The reader must learn the type from the class metadata or from the
    // type byte that writeValue puts in front.
    void primitive(const Value& v) {
        switch (v.primitive) {
        case PrimitiveType::Boolean: byte(v.bits ? 1 : 0); break;
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: little(v.bits, 1); break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: little(v.bits, 2); break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: little(v.bits, 4); break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: little(v.bits, 8); break;
        case PrimitiveType::Char:
            if (v.text.empty() || v.text.size() > 4 || !isValidUtf8(v.text)) throw Failure{"a Char is not one character"};
            out_.insert(out_.end(), v.text.begin(), v.text.end());
            break;
        case PrimitiveType::Decimal: string(v.text); break;
        default: throw Failure{std::string("primitive type ") + primitiveTypeName(v.primitive) + " has no value form"};
        }
    }

    void writeValue(const ClassMeta& meta, const ClassMember& m, const Value& v) {
        auto mismatch = [&] { return Failure{"member " + m.name + " of " + meta.name + " holds a value of the wrong kind"}; };
        // Primitives go bare where the member's type is known, as the formatter does even without member types.
        if (m.type.binary == BinaryType::Primitive) {
            // A bare value carries no type, so one of another primitive type would be read back
            // with the wrong size or meaning. Null is refused here too, as it has no bare form.
            if (v.kind != Value::Kind::Primitive || v.primitive != m.type.primitive) throw mismatch();
            primitive(v);
            return;
        }
        switch (v.kind) {
        case Value::Kind::Null: byte(static_cast<std::uint8_t>(RecordType::ObjectNull)); return;
        case Value::Kind::Primitive:
            // Only a member declared Object can hold a boxed primitive, which is written with its
            // type byte so that a reader can tell its size.
            if (m.type.binary != BinaryType::Object) throw mismatch();
            byte(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
            byte(static_cast<std::uint8_t>(v.primitive));
            primitive(v);
            return;
        case Value::Kind::Reference: break;
        }
        const Object* target = graph_.find(v.ref);
        if (!target) throw Failure{"member " + m.name + " of " + meta.name + " refers to a missing object"};
        bool isString = target->kind == Object::Kind::String;
        {
            // An Object member takes any target, a String member only strings, and the two class
            // kinds only class instances. Array kinds match nothing, so such a member can only be
            // null.
            bool fits = m.type.binary == BinaryType::Object ||
                        (isString ? m.type.binary == BinaryType::String
                                  : m.type.binary == BinaryType::Class || m.type.binary == BinaryType::SystemClass);
            if (!fits) throw mismatch();
        }
        // A known id means written or still queued. In the second case this is a forward
        // reference, which the format allows.
        auto known = ids_.find(v.ref);
        if (known != ids_.end()) {
            byte(static_cast<std::uint8_t>(RecordType::MemberReference));
            int32(known->second);
            return;
        }
        // The id is given when the object is first met, not when it is written. For a root whose
        // class has a library and holds a string and then an instance of another class, the root
        // gets 1, the library 2, the string 3 and the instance 4.
        std::int32_t id = ++counter_;
        ids_.emplace(v.ref, id);
        if (isString) {
            byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
            int32(id);
            string(target->text);
        } else {
            queue_.push_back(v.ref);
            byte(static_cast<std::uint8_t>(RecordType::MemberReference));
            int32(id);
        }
    }

    const Graph& graph_;
    std::vector<std::uint8_t> out_;
    // Last id handed out, shared by objects and libraries so that their ids never collide.
    std::int32_t counter_ = 0;
    // Maps ids in the graph to ids in the stream, which usually differ because objects are
    // numbered afresh.
    std::unordered_map<ObjectId, std::int32_t> ids_;
    std::unordered_map<std::int32_t, std::int32_t> libraryIds_;
    // Maps an index into the graph's classes to the stream id of the first instance written with
    // that metadata.
    std::unordered_map<std::size_t, std::int32_t> metaWrittenBy_;
    std::deque<ObjectId> queue_;
};

} // namespace

// Bytes produced before a failure are discarded with the Writer, so result.bytes stays empty
// whenever error is set.
WriteResult writeGraph(const Graph& graph) {
    WriteResult result;
    try {
        result.bytes = Writer(graph).run();
    } catch (const Failure& f) {
        result.error = f.message;
    }
    return result;
}

} // namespace nrbf
