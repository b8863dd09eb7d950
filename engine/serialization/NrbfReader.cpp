/*
 * Decodes a byte buffer holding an MS-NRBF stream into a Graph: one forward pass over the bytes,
 * then a checking pass over the finished graph. The main loop dispatches top-level records, and
 * class records recurse for the objects nested inline in them. The reading methods share one
 * cursor and add to one graph, while side tables keep the class metadata that later records reuse
 * and the references that may point forward. Once the end record is reached, references,
 * libraries, member kinds and the shape of the graph are checked. A failed check throws, and
 * readGraph turns that into an error with an offset and an empty graph.
 */
#include "engine/serialization/NrbfReader.h"

#include <bit>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace nrbf {

std::string ReadError::describe() const { return "offset " + std::to_string(offset) + ": " + message; }

namespace {

// Thrown only inside this file and always caught by readGraph.
struct Failure {
    std::size_t offset;
    std::string message;
};

// Names the slot that holds a reference rather than its target, so resolve can read the target
// back from the owner's values and still name the owner's class in the error.
struct PendingCheck {
    ObjectId owner;
    std::size_t member;
};

// Good for one run only, since run moves the graph out. It keeps a view of the bytes and a
// reference to the options, so both must outlive it.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const ReadOptions& options) : in_(bytes), limits_(options) {}

    // The header must come first, then records in any order until MessageEnd. Nothing may follow
    // that record, so a stream with even one extra byte is refused. resolve runs only here,
    // because forward references can be judged only once every object has been read.
    Graph run() {
        if (in_.size() > limits_.maxInputBytes) fail("input of " + std::to_string(in_.size()) + " bytes is too large");
        readHeader();
        for (;;) {
            std::size_t at = pos_;
            auto type = readByte();
            switch (static_cast<RecordType>(type)) {
            case RecordType::MessageEnd:
                if (pos_ != in_.size())
                    fail(std::to_string(in_.size() - pos_) + " bytes follow the message end");
                resolve();
                // graph_ is a member, so without the explicit move the return would copy it.
                return std::move(graph_);
            case RecordType::BinaryLibrary: readLibrary(); break;
            case RecordType::BinaryObjectString: readStringObject(); break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            // Depth starts at 1 for a top-level object and grows by one for each object nested
            // inline.
            case RecordType::ClassWithMembersAndTypes: readClassObject(static_cast<RecordType>(type), 1); break;
            default: failAt(at, "unexpected record type " + std::to_string(type) + " at top level");
            }
        }
    }

private:
    // Reports the current cursor, while failAt reports an offset saved before the read. Checks on
    // a value already consumed use failAt, so that the error points at the start of the field and
    // not past it.
    [[noreturn]] void fail(std::string message) const { throw Failure{pos_, std::move(message)}; }
    [[noreturn]] void failAt(std::size_t at, std::string message) const { throw Failure{at, std::move(message)}; }

    std::size_t remaining() const { return in_.size() - pos_; }

    // Compares against what is left instead of adding n to pos_, so a huge n cannot wrap around.
    // Whatever advances pos_ calls this first, which keeps pos_ at or below the input size and
    // remaining() from underflowing.
    void need(std::size_t n) const {
        if (n > remaining())
            fail("truncated: need " + std::to_string(n) + " bytes, " + std::to_string(remaining()) + " left");
    }

    std::uint8_t readByte() {
        need(1);
        return in_[pos_++];
    }

    // Assembles n bytes, at most 8, with the lowest byte first and independent of the host's byte
    // order. The bytes 2C 01 give 0x2C + (0x01 << 8) = 300. The upper bits stay zero, so signed
    // types need signExtend afterwards.
    std::uint64_t readLittle(std::size_t n) {
        need(n);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(in_[pos_ + i]) << (8 * i);
        pos_ += n;
        return v;
    }

    std::int32_t readInt32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(readLittle(4))); }

    std::int32_t readCount(const char* what) {
        std::size_t at = pos_;
        std::int32_t n = readInt32();
        if (n < 0) failAt(at, std::string("negative ") + what + " " + std::to_string(n));
        return n;
    }

    // The length prefix holds 7 bits per byte, low group first, with the top bit set while more
    // bytes follow. AC 02 gives 0x2C + (2 << 7) = 300.
    std::string readString() {
        std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = readByte();
            // Four bytes supply 28 bits, so the fifth may add only 3 more to stay within 31. The
            // mask also covers the continuation bit, so a sixth byte is never read.
            if (i == 4 && (b & 0xF8) != 0) failAt(at, "string length does not fit 31 bits");
            length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        // Checked before the string is built, so a short input that claims a length of 2 GB fails
        // here without allocating it.
        need(length);
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), length);
        // pos_ has not moved past the text yet, so the error points at its first byte, after the
        // length prefix.
        if (!isValidUtf8(s)) failAt(pos_, "string is not valid UTF-8");
        pos_ += length;
        return s;
    }

    // Checks a new id but does not claim it: the caller has to insert the object into
    // graph_.objects before any other object is read, or a duplicate would go unnoticed. Negative
    // ids are accepted, only 0 is refused. With maxObjects at 100000, the 100001st object fails.
    ObjectId readObjectId() {
        std::size_t at = pos_;
        ObjectId id = readInt32();
        if (id == 0) failAt(at, "object id 0");
        if (graph_.objects.count(id)) failAt(at, "object id " + std::to_string(id) + " defined twice");
        if (graph_.objects.size() >= limits_.maxObjects) failAt(at, "too many objects");
        return id;
    }

    // The root id is only noted here. Its object comes later in the stream, so resolve checks that
    // it exists.
    void readHeader() {
        if (readByte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            failAt(0, "not an MS-NRBF stream: no serialization header");
        graph_.root = readInt32();
        readInt32(); // header id: only meaningful for remoting headers
        std::int32_t major = readInt32();
        std::int32_t minor = readInt32();
        if (major != 1 || minor != 0)
            fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        if (graph_.root == 0) fail("stream has no root object");
    }

    // Called both at top level and between the members of an object, since a library record may
    // stand directly before the member value that needs it.
    void readLibrary() {
        std::size_t at = pos_;
        std::int32_t id = readInt32();
        if (id == 0) failAt(at, "library id 0");
        if (graph_.libraries.count(id)) failAt(at, "library id " + std::to_string(id) + " defined twice");
        graph_.libraries.emplace(id, readString());
    }

    // Serves top-level strings and strings inline in a member. The returned id lets the member
    // store a reference, so text lives only in graph_.objects and never in the member's value.
    ObjectId readStringObject() {
        ObjectId id = readObjectId();
        Object o;
        o.kind = Object::Kind::String;
        o.id = id;
        o.text = readString();
        graph_.objects.emplace(id, std::move(o));
        return id;
    }

    // Null and String count as primitive type codes but have no bare value form in readPrimitive,
    // so they are turned away here, where the offset of the code is still known.
    PrimitiveType readPrimitiveType() {
        std::size_t at = pos_;
        std::uint8_t code = readByte();
        if (!isPrimitiveType(code) || code == static_cast<std::uint8_t>(PrimitiveType::Null) ||
            code == static_cast<std::uint8_t>(PrimitiveType::String))
            failAt(at, "invalid primitive type " + std::to_string(code));
        return static_cast<PrimitiveType>(code);
    }

    // Moves the value's sign bit up to bit 63 and shifts back arithmetically, which copies it into
    // all the upper bits. For one byte the shift is 56, so 0x80 becomes 0xFFFFFFFFFFFFFF80, the
    // 64-bit form of -128.
    static std::uint64_t signExtend(std::uint64_t v, int bytes) {
        int shift = 64 - 8 * bytes;
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(v << shift) >> shift);
    }

    // Reads a bare value whose type is already known from the class metadata or from a preceding
    // type byte. Signed integers are widened to 64 bits with their sign, unsigned ones with zeros,
    // and Single and Double keep their raw bit patterns.
    Value readPrimitive(PrimitiveType type) {
        std::size_t at = pos_;
        switch (type) {
        case PrimitiveType::Boolean: {
            std::uint8_t b = readByte();
            if (b > 1) failAt(at, "Boolean byte " + std::to_string(b) + " is neither 0 nor 1");
            return Value::boolean(b != 0);
        }
        case PrimitiveType::Byte: return Value::primitiveBits(type, readLittle(1));
        case PrimitiveType::SByte: return Value::primitiveBits(type, signExtend(readLittle(1), 1));
        case PrimitiveType::Int16: return Value::primitiveBits(type, signExtend(readLittle(2), 2));
        case PrimitiveType::UInt16: return Value::primitiveBits(type, readLittle(2));
        case PrimitiveType::Int32: return Value::primitiveBits(type, signExtend(readLittle(4), 4));
        case PrimitiveType::UInt32: return Value::primitiveBits(type, readLittle(4));
        case PrimitiveType::Single: return Value::primitiveBits(type, readLittle(4));
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return Value::primitiveBits(type, readLittle(8));
        case PrimitiveType::Char: {
            std::uint8_t lead = readByte();
            // A Char has no length prefix, so its size comes from the lead byte: 0x41 gives 1,
            // 0xC3 gives 2, 0xE2 gives 3. Any other lead byte is taken as 4, and isValidUtf8 then
            // judges the whole sequence.
            std::size_t len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
            need(len - 1);
            std::string s(1, static_cast<char>(lead));
            s.append(reinterpret_cast<const char*>(in_.data() + pos_), len - 1);
            if (!isValidUtf8(s)) failAt(at, "Char is not valid UTF-8");
            pos_ += len - 1;
            return Value::primitiveText(type, std::move(s));
        }
        // A Decimal is kept as the text the stream carries and is not parsed.
        case PrimitiveType::Decimal: return Value::primitiveText(type, readString());
        default: failAt(at, std::string("no value form for primitive type ") + primitiveTypeName(type));
        }
    }

    // Only these four kinds carry extra data after their type byte. For the rest nothing may be
    // consumed, or every later field would be read from the wrong place.
    MemberType readAdditionalInfo(BinaryType binary) {
        MemberType t;
        t.binary = binary;
        switch (binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: t.primitive = readPrimitiveType(); break;
        case BinaryType::SystemClass: t.className = readString(); break;
        case BinaryType::Class:
            t.className = readString();
            t.libraryId = readInt32();
            break;
        default: break;
        }
        return t;
    }

    // Class metadata of a record that carries it; returns the index into graph_.classes.
    std::size_t readClassMeta(RecordType type, ObjectId& id) {
        id = readObjectId();
        ClassMeta meta;
        meta.name = readString();
        std::size_t at = pos_;
        std::int32_t count = readCount("member count");
        // Every member needs at least a one-byte name, which bounds the allocation by the input.
        if (static_cast<std::size_t>(count) > remaining())
            failAt(at, "member count " + std::to_string(count) + " exceeds the remaining input");
        meta.members.resize(static_cast<std::size_t>(count));
        for (auto& m : meta.members) m.name = readString();
        meta.withTypes =
            type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
        // The stream stores the type bytes of all members first and their extra data afterwards,
        // so two passes are needed.
        if (meta.withTypes) {
            std::vector<BinaryType> kinds(meta.members.size());
            for (auto& k : kinds) {
                std::size_t kat = pos_;
                std::uint8_t b = readByte();
                if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
                    failAt(kat, "invalid binary type " + std::to_string(b));
                k = static_cast<BinaryType>(b);
            }
            for (std::size_t i = 0; i < kinds.size(); ++i) meta.members[i].type = readAdditionalInfo(kinds[i]);
        } else if (limits_.untypedMembers) {
            std::vector<std::string> names;
            for (const auto& m : meta.members) names.push_back(m.name);
            // The resolver is asked once for each record that carries untyped metadata, and later
            // ClassWithId records reuse its answer. withTypes stays false even when it answers, so
            // resolve does not look up library ids that came from the resolver instead of the
            // stream.
            if (auto types = limits_.untypedMembers(meta.name, names)) {
                if (types->size() != names.size()) fail("member types of " + meta.name + " do not match its members");
                for (std::size_t i = 0; i < names.size(); ++i) meta.members[i].type = (*types)[i];
            }
        }
        bool system =
            type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
        // The library id is the last field of the metadata, after any member types. Zero is
        // refused because resolve takes a libraryId of 0 to mean that the class has no library.
        if (!system) {
            std::size_t lat = pos_;
            meta.libraryId = readInt32();
            if (meta.libraryId == 0) failAt(lat, "class " + meta.name + " names library id 0");
        }
        graph_.classes.push_back(std::move(meta));
        std::size_t index = graph_.classes.size() - 1;
        // Registered under the id of the object that carried the metadata, which is how
        // ClassWithId records refer to it.
        metaByObject_.emplace(id, index);
        return index;
    }

    // Reads one instance, with the record type byte already consumed, and returns its id so that
    // an enclosing object can store a reference. Inline children are read by recursion, so the
    // depth limit also bounds the use of the call stack.
    ObjectId readClassObject(RecordType type, int depth) {
        if (depth > limits_.maxDepth) fail("objects nested deeper than " + std::to_string(limits_.maxDepth));
        ObjectId id;
        std::size_t meta;
        if (type == RecordType::ClassWithId) {
            id = readObjectId();
            std::size_t at = pos_;
            ObjectId metadataId = readInt32();
            auto it = metaByObject_.find(metadataId);
            if (it == metaByObject_.end())
                failAt(at, "class metadata of object " + std::to_string(metadataId) + " is not defined before use");
            meta = it->second;
            // The new object becomes a valid source of metadata too. If object 5 reuses the
            // metadata of object 2, a later record may name either 5 or 2.
            metaByObject_.emplace(id, meta);
        } else {
            meta = readClassMeta(type, id);
        }
        std::size_t count = graph_.classes[meta].members.size();
        // totalValues_ never exceeds the limit, so the subtraction cannot wrap. With a limit of
        // 250000 and 249990 used, 10 more members pass and 11 fail. This runs before values is
        // allocated, which matters because a ClassWithId record of a few bytes can call for a
        // large member list.
        if (count > limits_.maxTotalValues - totalValues_) fail("too many member values");
        totalValues_ += count;

        // Reserve the id before the members so nested objects cannot claim it.
        Object o;
        o.kind = Object::Kind::Class;
        o.id = id;
        o.meta = meta;
        graph_.objects.emplace(id, std::move(o));

        std::vector<Value> values(count);
        // The index is advanced inside the cases, since one record may fill no slot (a library),
        // one slot, or several (a null run).
        for (std::size_t i = 0; i < count;) {
            // Fetched afresh for each member because a nested object can append to graph_.classes
            // and move its elements. The reference must not be used after a nested read.
            const MemberType& mt = graph_.classes[meta].members[i].type;
            // A member of known primitive type is stored bare, with no record type byte in front.
            if (mt.binary == BinaryType::Primitive) {
                values[i++] = readPrimitive(mt.primitive);
                continue;
            }
            std::size_t at = pos_;
            std::uint8_t rt = readByte();
            switch (static_cast<RecordType>(rt)) {
            case RecordType::BinaryLibrary: readLibrary(); break;
            case RecordType::ObjectNull: values[i++] = Value::null(); break;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                std::int64_t n = rt == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                                     ? readByte()
                                     : readCount("null count");
                // A run has to fill at least one slot and stay within this object. With 5 members
                // and i at 2, a run of 3 passes and a run of 4 fails.
                if (n < 1 || static_cast<std::uint64_t>(n) > count - i)
                    failAt(at, "null run of " + std::to_string(n) + " exceeds the " + std::to_string(count - i) +
                                   " members left");
                for (std::int64_t k = 0; k < n; ++k) values[i++] = Value::null();
                break;
            }
            case RecordType::MemberReference: {
                std::size_t rat = pos_;
                ObjectId target = readInt32();
                if (target == 0) failAt(rat, "reference to object id 0");
                values[i] = Value::reference(target);
                // The target may be defined later in the stream, so its existence is left to
                // resolve. References made from inline strings and objects need no entry, as their
                // target has just been read.
                pending_.push_back({id, i});
                ++i;
                break;
            }
            case RecordType::BinaryObjectString: values[i++] = Value::reference(readStringObject()); break;
            case RecordType::MemberPrimitiveTyped: {
                PrimitiveType p = readPrimitiveType();
                values[i++] = readPrimitive(p);
                break;
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                values[i++] = Value::reference(readClassObject(static_cast<RecordType>(rt), depth + 1));
                break;
            default:
                failAt(at, "unexpected record type " + std::to_string(rt) + " for member " +
                               graph_.classes[meta].members[i].name + " of " + graph_.classes[meta].name);
            }
        }
        // Looked up again by id, because nested reads have inserted other objects since the entry
        // was made. Until this point the entry has no values.
        graph_.objects[id].values = std::move(values);
        return id;
    }

    // Checks what the stream could only state forward: references, libraries, member kinds, cycles, depth.
    void resolve() {
        const Object* root = graph_.find(graph_.root);
        if (!root) fail("root object " + std::to_string(graph_.root) + " is not defined");
        if (root->kind != Object::Kind::Class) fail("root object is not a class instance");
        for (const ClassMeta& meta : graph_.classes) {
            if (meta.libraryId != 0 && !graph_.libraries.count(meta.libraryId))
                fail("class " + meta.name + " names undefined library " + std::to_string(meta.libraryId));
            for (const ClassMember& m : meta.members)
                if (meta.withTypes && m.type.binary == BinaryType::Class && !graph_.libraries.count(m.type.libraryId))
                    fail("member " + m.name + " of " + meta.name + " names undefined library " +
                         std::to_string(m.type.libraryId));
        }
        for (const PendingCheck& p : pending_) {
            const Object& owner = graph_.objects.at(p.owner);
            ObjectId target = owner.values[p.member].ref;
            if (!graph_.find(target))
                fail("reference to undefined object " + std::to_string(target) + " in " +
                     graph_.classes[owner.meta].name);
        }
        for (const auto& [id, o] : graph_.objects) {
            if (o.kind != Object::Kind::Class) continue;
            const ClassMeta& meta = graph_.classes[o.meta];
            for (std::size_t i = 0; i < o.values.size(); ++i) checkKind(meta, meta.members[i], o.values[i]);
        }
        checkShape();
    }

    // Compares what a member holds with its declared type, which may come from the stream or from
    // the resolver. Null fits every kind but Primitive, whose values were read bare. A primitive
    // held where a string or class is declared has no target and therefore fails.
    void checkKind(const ClassMeta& meta, const ClassMember& m, const Value& v) const {
        auto wrong = [&](const char* what) {
            fail("member " + m.name + " of " + meta.name + " is declared " + what + " but holds something else");
        };
        const Object* target = v.kind == Value::Kind::Reference ? graph_.find(v.ref) : nullptr;
        switch (m.type.binary) {
        case BinaryType::Primitive: break; // read by its declared type
        case BinaryType::String:
            if (!v.isNull() && !(target && target->kind == Object::Kind::String)) wrong("String");
            break;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            if (!v.isNull() && !(target && target->kind == Object::Kind::Class)) wrong("a class");
            break;
        case BinaryType::Object: break;
        default:
            // Arrays are not read by this reader, so an array member can only be null.
            if (!v.isNull()) wrong("an array");
        }
    }

    // Depth-first from the root with an explicit stack: a cycle meets a node still on the path, and each node's
    // height bounds the reference chains below it.
    void checkShape() {
        // Open means the object is still on the current path, Done that its height is known. An
        // object with no mark has not been reached yet.
        enum class Mark : std::uint8_t { Open, Done };
        std::unordered_map<ObjectId, Mark> mark;
        std::unordered_map<ObjectId, int> height;
        struct Frame {
            ObjectId id;
            std::size_t next;
        };
        std::vector<Frame> stack{{graph_.root, 0}};
        mark[graph_.root] = Mark::Open;
        while (!stack.empty()) {
            // The push below may reallocate the stack and leave f dangling, so the loop restarts
            // straight after it and fetches the top again.
            Frame& f = stack.back();
            const Object& o = graph_.objects.at(f.id);
            if (f.next < o.values.size()) {
                const Value& v = o.values[f.next++];
                if (v.kind != Value::Kind::Reference) continue;
                // Each object is pushed once, however many members refer to it. Meeting an Open
                // object closes a cycle, and that includes an object that refers to itself.
                // Meeting a Done one is ordinary sharing.
                auto it = mark.find(v.ref);
                if (it == mark.end()) {
                    mark[v.ref] = Mark::Open;
                    stack.push_back({v.ref, 0});
                } else if (it->second == Mark::Open && !limits_.allowCycles) {
                    fail("reference cycle through object " + std::to_string(v.ref));
                }
                continue;
            }
            // Height is 1 for an object without references, otherwise one more than its highest
            // child: root to A to a string gives 1 for the string, 2 for A and 3 for the root.
            // When cycles are allowed, a child still Open has no height yet and is left out.
            int h = 1;
            for (const Value& v : o.values)
                if (v.kind == Value::Kind::Reference && mark[v.ref] == Mark::Done) h = std::max(h, 1 + height[v.ref]);
            // The inline limit in readClassObject does not cover this case: a long chain can be
            // built from flat top-level records that each refer to the next.
            if (h > limits_.maxDepth) fail("reference chain deeper than " + std::to_string(limits_.maxDepth));
            height[f.id] = h;
            mark[f.id] = Mark::Done;
            stack.pop_back();
        }
    }

    std::span<const std::uint8_t> in_;
    // Only a reference, which is enough because readGraph uses the Reader up within its own call,
    // while the caller's options are still alive.
    const ReadOptions& limits_;
    std::size_t pos_ = 0;
    std::size_t totalValues_ = 0;
    Graph graph_;
    // Maps an object id to an index into graph_.classes. An index stays valid when that vector
    // grows, where a pointer would not.
    std::unordered_map<ObjectId, std::size_t> metaByObject_;
    std::vector<PendingCheck> pending_;
};

} // namespace

// Anything built before a failure is discarded with the Reader. Running out of memory is reported
// as an error at offset 0, while other exceptions, such as one thrown by the untypedMembers
// callback, pass on to the caller.
ReadResult readGraph(std::span<const std::uint8_t> bytes, const ReadOptions& options) {
    ReadResult result;
    try {
        result.graph = Reader(bytes, options).run();
    } catch (const Failure& f) {
        result.graph = Graph{};
        result.error = ReadError{f.offset, f.message};
    } catch (const std::bad_alloc&) {
        result.graph = Graph{};
        result.error = ReadError{0, "out of memory"};
    }
    return result;
}

} // namespace nrbf
