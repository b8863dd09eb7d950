/*
 * Drives readGraph with byte streams and checks either the Graph it returns or the error it
 * reports. The streams come from a recorded hex sample or are put together record by record with
 * Stream, whose calls append in order, so the sequence of calls is the layout under test. Valid
 * streams are checked by following references from the root object to its members. Damaged ones go
 * through a table of cases, through truncation at each length and through changed bytes. Where a
 * damaged stream is still accepted, its graph goes through writeGraph and readGraph again to show
 * that it is consistent.
 */
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfBytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

using namespace nrbf;
using namespace nrbftest;

namespace {

// Looks up the member, then the object its reference names. A missing member or one that is no
// reference is reported here, while a reference that finds nothing just gives the shared empty
// object, so the caller's next check has to notice it. Returning that object instead of stopping
// lets the rest of the test run without a null dereference.
const Object& memberObject(const Graph& g, const Object& o, std::string_view name) {
    const Value* v = g.member(o, name);
    EXPECT_TRUE(v && v->kind == Value::Kind::Reference) << name;
    static const Object none;
    const Object* target = v ? g.find(v->ref) : nullptr;
    return target ? *target : none;
}

// Works for inline strings and for later references alike, since both end up as a reference to a
// String object in the graph.
std::string memberText(const Graph& g, const Object& o, std::string_view name) {
    const Object& s = memberObject(g, o, name);
    EXPECT_EQ(s.kind, Object::Kind::String) << name;
    return s.text;
}

} // namespace

TEST(NrbfReader, ReadsWhatTheFormatterWrote) {
    ReadResult r = readGraph(fromHex(kFormatterSample));
    ASSERT_TRUE(r) << r.error->describe();
    const Graph& g = r.graph;
    ASSERT_EQ(g.libraries.size(), 1u);
    EXPECT_EQ(g.libraries.begin()->second, "Qel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");

    // The dereference relies on readGraph refusing a stream whose root id has no object, which the
    // "root missing" case below checks.
    const Object& root = *g.find(g.root);
    EXPECT_EQ(g.metaOf(root).name, "Root");
    EXPECT_EQ(g.member(root, "x")->asBool(), true);
    EXPECT_TRUE(g.member(root, "s")->isNull());
    EXPECT_TRUE(g.member(root, "t")->isNull());
    // Both members name one object, written once after its referrer.
    EXPECT_EQ(g.member(root, "inner")->ref, g.member(root, "inner2")->ref);

    const Object& inner = memberObject(g, root, "inner");
    EXPECT_EQ(g.metaOf(inner).name, "Inner");
    EXPECT_EQ(memberText(g, inner, "a"), "clear");
    EXPECT_EQ(memberText(g, inner, "b"), "clear"); // through a MemberReference to the first string
    EXPECT_EQ(g.member(inner, "f")->asSingle(), 1.5f);
    EXPECT_EQ(g.member(inner, "i")->asInt32(), 0);
    EXPECT_EQ(g.member(inner, "z")->asBool(), false);
}

// Records in an order the formatter never uses: the string and the child come before the root that refers to
// them, a library is declared between member values, nulls come in runs, and a child is written inline.
TEST(NrbfReader, FollowsIdsNotPositions) {
    // The header names object 7 as the root, yet string 20 and object 9 are defined first, so
    // neither position nor the lowest id can tell the reader which object is the root.
    Stream s;
    s.header(7).library(3, "Any library name at all").string(20, "shared");
    // The value of "name" follows the class description at once, here as a reference back to
    // string 20.
    s.classOf(9, "Child", {"name"}, BinaryType::String, 3).ref(20);
    // Root: Object members, so every value is a record of its own.
    s.rec(RecordType::ClassWithMembersAndTypes).i32(7).str("Root").i32(7);
    for (auto m : {"child", "again", "n1", "n2", "n3", "flag", "inline"}) s.str(m);
    for (int k = 0; k < 7; ++k) s.bt(BinaryType::Object);
    // Library id 3 closes the class description; from here on records fill the seven members in
    // the order of their names.
    s.i32(3);
    s.ref(9).ref(20);
    // The run of two fills n1 and n2. The library record after it takes no member's place, so the
    // following run of one fills n3.
    s.rec(RecordType::ObjectNullMultiple256).u8(2);
    s.library(4, "Second");
    s.rec(RecordType::ObjectNullMultiple).i32(1);
    s.rec(RecordType::MemberPrimitiveTyped).pt(PrimitiveType::Boolean).u8(1);
    // Stands as the value of "inline" itself, with no reference to it. Its description ends with
    // library 4, declared only a few records earlier between two of the root's values. Its own two
    // values, a boxed Int32 and a reference to string 20, must be read before the root counts as
    // complete.
    s.rec(RecordType::ClassWithMembers).i32(-5).str("Untyped").i32(2).str("v").str("w").i32(4);
    s.rec(RecordType::MemberPrimitiveTyped).pt(PrimitiveType::Int32).i32(-42).ref(20);
    s.end();

    ReadResult r = readGraph(s.bytes);
    ASSERT_TRUE(r) << r.error->describe();
    const Graph& g = r.graph;
    const Object& root = *g.find(7);
    EXPECT_EQ(memberText(g, memberObject(g, root, "child"), "name"), "shared");
    EXPECT_EQ(memberText(g, root, "again"), "shared");
    for (auto m : {"n1", "n2", "n3"}) EXPECT_TRUE(g.member(root, m)->isNull()) << m;
    EXPECT_EQ(g.member(root, "flag")->asBool(), true);
    const Object& untyped = memberObject(g, root, "inline");
    // Ids may be negative and are kept as they stand in the stream.
    EXPECT_EQ(untyped.id, -5);
    EXPECT_EQ(g.member(untyped, "v")->asInt32(), -42);
    EXPECT_EQ(memberText(g, untyped, "w"), "shared");
    EXPECT_EQ(g.libraries.at(4), "Second");
}

TEST(NrbfReader, ReusesMetadataThroughClassWithIdAndReadsSystemClasses) {
    Stream s;
    s.header(1).library(2);
    s.rec(RecordType::ClassWithMembersAndTypes).i32(1).str("Pair").i32(2).str("a").str("b");
    // The type bytes of both members come first and their details after them: "Pair" with library
    // 2 for member a, and only a name for the system class of member b. The last 2 is the library
    // of the class being described.
    s.bt(BinaryType::Class).bt(BinaryType::SystemClass).str("Pair").i32(2).str("System.Version").i32(2);
    s.ref(3).ref(4);
    // Object 3 names object 1 as the source of its metadata, so the record carries two ids and
    // then the values, with no member names or types.
    s.rec(RecordType::ClassWithId).i32(3).i32(1).null().null();
    s.rec(RecordType::SystemClassWithMembersAndTypes).i32(4).str("System.Version").i32(2).str("major").str("big");
    s.bt(BinaryType::Primitive).bt(BinaryType::Primitive).pt(PrimitiveType::Int16).pt(PrimitiveType::Double);
    // Both values are little-endian: FE FF is 0xFFFE, which is -2 as an Int16, and the eight bytes
    // after it are 0x3FF0000000000000, the double 1.0.
    s.u8(0xFE).u8(0xFF).raw(fromHex("000000000000f03f"));
    s.end();
    ReadResult r = readGraph(s.bytes);
    ASSERT_TRUE(r) << r.error->describe();
    const Graph& g = r.graph;
    EXPECT_EQ(g.metaOf(*g.find(3)).name, "Pair");
    const Object& version = *g.find(4);
    // A system class record carries no library id, and the graph shows this as library 0.
    EXPECT_EQ(g.metaOf(version).libraryId, 0);
    // The bits are sign-extended to 64, so the cast gives -2 and not 65534.
    EXPECT_EQ(static_cast<std::int64_t>(g.member(version, "major")->bits), -2);
    EXPECT_EQ(g.member(version, "big")->asDouble(), 1.0);
}

TEST(NrbfReader, AcceptsCyclesOnlyWhenAllowed) {
    Stream s;
    // Object 1 points to object 3, which points back to 1. Every id is defined, so the loop is the
    // one thing left to refuse.
    s.header(1).library(2).classOf(1, "Node", {"next"}, BinaryType::Object, 2).ref(3);
    s.rec(RecordType::ClassWithId).i32(3).i32(1).ref(1).end();
    ReadResult strict = readGraph(s.bytes);
    ASSERT_FALSE(strict);
    EXPECT_NE(strict.error->message.find("cycle"), std::string::npos);
    ReadOptions lenient;
    lenient.allowCycles = true;
    EXPECT_TRUE(readGraph(s.bytes, lenient));
}

// One damaged stream together with the fragment that must appear in the error. Matching the text
// shows that the stream was refused for the intended reason and not for some other fault met
// earlier.
struct BadStream {
    const char* name;
    Bytes bytes;
    const char* expected; // part of the error message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadStream. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadStream& b, std::ostream* os) { *os << b.name; }

class NrbfReaderRefuses : public ::testing::TestWithParam<BadStream> {};

TEST_P(NrbfReaderRefuses, WithALocatedError) {
    ReadResult r = readGraph(GetParam().bytes);
    ASSERT_FALSE(r) << GetParam().name;
    EXPECT_NE(r.error->message.find(GetParam().expected), std::string::npos) << r.error->describe();
    EXPECT_TRUE(r.graph.objects.empty()); // nothing half-read leaks out
}

namespace {

// Writes each object as the member value of the one before it, so the reader has to descend one
// level for each class record.
Bytes deepInline(int levels) {
    Stream s;
    s.header().library(2);
    for (int k = 1; k <= levels; ++k) s.classOf(k, "N", {"next"}, BinaryType::Object, 2);
    // A single null is enough: each outer object has its one member filled by the record nested in
    // it, and only the innermost is still waiting for a value.
    s.null().end();
    return s.bytes;
}

// Lays the objects side by side at the top level, each referring to the next: with length 3, 1
// refers to 2, 2 to 3, and 3 holds null. Nothing is nested in the bytes, so the depth shows only
// when references are followed, which makes this a different limit from the one deepInline
// reaches.
Bytes longChain(int length) {
    Stream s;
    s.header().library(2);
    for (int k = 1; k <= length; ++k) {
        // Only the first object describes the class; the others borrow its metadata by id.
        if (k == 1) s.classOf(1, "N", {"next"}, BinaryType::Object, 2);
        else s.rec(RecordType::ClassWithId).i32(k).i32(1);
        if (k < length) s.ref(k + 1);
        else s.null();
    }
    return s.end().bytes;
}

std::vector<BadStream> badStreams() {
    using RT = RecordType;
    auto header = [] { return Stream().header(); };
    // Leaves object 1 open with its one member still unfilled, so whatever a case appends next is
    // read as that member's value. In "object id twice", for example, string 1 arrives as the
    // value and clashes with the id of the object holding it.
    auto cls = [](Stream s) { return s.library(2).classOf(1, "C", {"v"}, BinaryType::Object, 2); };
    // Many cases stop right after the fault without a message end, because the reader must
    // complain before it gets that far. Numbers in the expected text are decimal, so byte 0x33 is
    // reported as record type 51. Among the string cases, 0x7F announces 127 bytes where one
    // follows, five prefix bytes carry 35 bits, and two bytes of 0x80 each promise another that
    // never comes. C3 needs a continuation byte, which "(" is not, and C0 AF spells "/" in two
    // bytes where one is due.
    std::vector<BadStream> cases = {
        {"empty", {}, "truncated"},
        {"no header", Stream().u8(5).i32(1).bytes, "no serialization header"},
        {"version 2", Stream().rec(RT::SerializedStreamHeader).i32(1).i32(-1).i32(2).i32(0).end().bytes, "version"},
        {"root 0", Stream().header(0).end().bytes, "no root"},
        {"root missing", header().end().bytes, "root object 1 is not defined"},
        {"root is a string", header().string(1, "x").end().bytes, "not a class"},
        {"no message end", cls(header()).null().bytes, "truncated"},
        {"bytes after the end", cls(header()).null().end().u8(0).bytes, "follow the message end"},
        {"unknown top-level record", header().u8(0x33).bytes, "unexpected record type 51"},
        {"array at top level", header().rec(RT::ArraySinglePrimitive).bytes, "unexpected record type 15"},
        {"member count past the input",
         header().library(2).rec(RT::ClassWithMembersAndTypes).i32(1).str("C").i32(0x7FFFFFFF).end().bytes,
         "exceeds the remaining input"},
        {"negative member count",
         header().library(2).rec(RT::ClassWithMembersAndTypes).i32(1).str("C").i32(-1).bytes, "negative"},
        {"string length past the input", header().rec(RT::BinaryObjectString).i32(1).u8(0x7F).u8('a').bytes,
         "truncated"},
        {"string length over 31 bits",
         header().rec(RT::BinaryObjectString).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F).bytes,
         "31 bits"},
        {"string length never ends", header().rec(RT::BinaryObjectString).i32(1).u8(0x80).u8(0x80).bytes,
         "truncated"},
        {"invalid UTF-8", header().string(1, "\xC3(").end().bytes, "UTF-8"},
        {"overlong UTF-8", header().string(1, "\xC0\xAF").end().bytes, "UTF-8"},
        {"Boolean byte 2",
         header().library(2).classOf(1, "C", {"b"}, BinaryType::Primitive, 2, PrimitiveType::Boolean).u8(2).end().bytes,
         "neither 0 nor 1"},
        {"primitive type 4", cls(header()).rec(RT::MemberPrimitiveTyped).u8(4).bytes, "invalid primitive type 4"},
        {"binary type 8",
         header().library(2).rec(RT::ClassWithMembersAndTypes).i32(1).str("C").i32(1).str("v").u8(8).bytes,
         "invalid binary type 8"},
        {"null run past the members", cls(header()).rec(RT::ObjectNullMultiple256).u8(2).end().bytes, "null run"},
        {"null run of 0", cls(header()).rec(RT::ObjectNullMultiple).i32(0).end().bytes, "null run"},
        {"huge null run", cls(header()).rec(RT::ObjectNullMultiple).i32(0x7FFFFFFF).end().bytes, "null run"},
        {"object id twice", cls(header()).string(1, "x").end().bytes, "defined twice"},
        {"library twice", header().library(2).library(2).bytes, "defined twice"},
        {"reference to nothing", cls(header()).ref(9).end().bytes, "undefined object 9"},
        {"class of an unknown library", header().classOf(1, "C", {"v"}, BinaryType::Object, 6).null().end().bytes,
         "undefined library 6"},
        {"metadata not yet seen", header().rec(RT::ClassWithId).i32(1).i32(5).bytes, "not defined before use"},
        {"self reference", cls(header()).ref(1).end().bytes, "cycle"},
        {"String member holding a class",
         header().library(2).classOf(1, "C", {"s"}, BinaryType::String, 2).ref(3)
             .classOf(3, "D", {}, BinaryType::Object, 2).end().bytes,
         "declared String"},
        {"class member holding a string",
         header().library(2).rec(RT::ClassWithMembersAndTypes).i32(1).str("C").i32(1).str("c")
             .bt(BinaryType::Class).str("D").i32(2).i32(2).string(3, "no").end().bytes,
         "declared a class"},
        {"record where a member goes", cls(header()).rec(RT::MessageEnd).bytes, "unexpected record type 11"},
        {"inline nesting too deep", deepInline(100), "nested deeper"},
        {"reference chain too deep", longChain(100), "reference chain deeper"},
    };
    return cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Cases, NrbfReaderRefuses, ::testing::ValuesIn(badStreams()),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "version 2" becomes "version_2". Names of cases must therefore
                             // still differ after the replacement, or GoogleTest rejects the
                             // suite.
                             std::string n;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

TEST(NrbfReader, BoundsMemoryAgainstNullRunAmplification) {
    // One class of 20000 members, then 200 objects reusing it with a single five-byte null run each:
    // four million values from a file of a few hundred kilobytes.
    Stream s;
    s.header().library(2);
    s.rec(RecordType::ClassWithMembersAndTypes).i32(1).str("Wide").i32(20000);
    for (int k = 0; k < 20000; ++k) s.str("m");
    for (int k = 0; k < 20000; ++k) s.bt(BinaryType::Object);
    s.i32(2).rec(RecordType::ObjectNullMultiple).i32(20000);
    // Each round adds 14 bytes, nine for the class record and five for the null run, and asks for
    // 20000 values. No single object is larger than the first, so a limit for each object would
    // not help; the total has to be counted.
    for (int k = 0; k < 200; ++k) s.rec(RecordType::ClassWithId).i32(10 + k).i32(1).rec(RecordType::ObjectNullMultiple).i32(20000);
    s.end();
    ReadResult r = readGraph(s.bytes);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error->message.find("too many member values"), std::string::npos);

    ReadOptions small;
    small.maxInputBytes = 100;
    EXPECT_FALSE(readGraph(s.bytes, small));
}

TEST(NrbfReader, EveryTruncationOfAValidStreamIsRefused) {
    Bytes full = fromHex(kFormatterSample);
    // Shows that the whole sample is valid, without which the refusals below would say nothing
    // about truncation.
    ASSERT_TRUE(readGraph(full));
    for (std::size_t n = 0; n < full.size(); ++n) {
        ReadResult r = readGraph(std::span(full.data(), n));
        EXPECT_FALSE(r) << "prefix of " << n << " bytes was accepted";
        if (!r) {
            // An error may point at n itself, the place of the first byte that is not there, but
            // no further.
            EXPECT_LE(r.error->offset, n);
        }
    }
}

// Whatever a damaged stream decodes to must survive our own writer and read back the same: the reader never
// hands out a graph that is inconsistent.
TEST(NrbfReader, CorruptedStreamsFailCleanlyOrStayConsistent) {
    Bytes full = fromHex(kFormatterSample);
    // The fixed seed gives the same random bytes in each run, so a failing offset can be
    // reproduced.
    std::mt19937 rng(1234);
    int accepted = 0;
    for (std::size_t at = 0; at < full.size(); ++at) {
        // Tries zero, all bits set, the lowest bit flipped, the highest bit flipped and a random
        // byte. Adding 0x80 flips just the top bit because the sum wraps at 256: 0x05 becomes
        // 0x85, and 0x85 becomes 0x05.
        for (std::uint8_t value : {std::uint8_t(0x00), std::uint8_t(0xFF), std::uint8_t(full[at] ^ 0x01),
                                   std::uint8_t(full[at] + 0x80), std::uint8_t(rng())}) {
            Bytes bad = full;
            bad[at] = value;
            ReadResult r = readGraph(bad);
            // A refusal is a good outcome here; only streams that were accepted have to prove
            // themselves further.
            if (!r) continue;
            ++accepted;
            WriteResult w = writeGraph(r.graph);
            ASSERT_TRUE(w) << "offset " << at << ": " << *w.error;
            ReadResult again = readGraph(w.bytes);
            ASSERT_TRUE(again) << "offset " << at << ": " << again.error->describe();
            // Compares two outputs of the writer, not the output with the damaged input, since an
            // accepted stream need not be laid out the way the writer would do it.
            EXPECT_EQ(writeGraph(again.graph).bytes, w.bytes) << "offset " << at;
        }
    }
    EXPECT_GT(accepted, 0); // value bytes can change without breaking the structure
}

// Without member types in the record the formatter writes primitives bare; only the class's own declaration,
// supplied by the caller, tells how to read them.
TEST(NrbfReader, ReadsBarePrimitivesOfUntypedClassesThroughAResolver) {
    Stream s;
    s.header().library(2).rec(RecordType::ClassWithMembers).i32(1).str("Score").i32(3).str("points").str("name")
        .str("done").i32(2);
    // The Int32 takes four bare bytes and the Boolean one, while the string between them is still
    // a full record with its own id. 4000 is 0x0FA0, so a reader without the types would take the
    // first byte, 0xA0, for a record type.
    s.i32(4000).string(3, "DOG").u8(1).end();

    ReadOptions options;
    // Receives the class name and the member names and must return one type for each name, in the
    // same order. An empty result says that the class is unknown to the caller.
    options.untypedMembers = [](const std::string& cls, const std::vector<std::string>& names)
        -> std::optional<std::vector<MemberType>> {
        if (cls != "Score") return std::nullopt;
        std::vector<MemberType> types;
        for (const auto& n : names)
            types.push_back(n == "points" ? MemberType::primitiveOf(PrimitiveType::Int32)
                            : n == "done" ? MemberType::primitiveOf(PrimitiveType::Boolean)
                                          : MemberType::string());
        return types;
    };
    ReadResult r = readGraph(s.bytes, options);
    ASSERT_TRUE(r) << r.error->describe();
    const Object& root = *r.graph.find(1);
    EXPECT_EQ(r.graph.member(root, "points")->asInt32(), 4000);
    EXPECT_EQ(memberText(r.graph, root, "name"), "DOG");
    EXPECT_EQ(r.graph.member(root, "done")->asBool(), true);
    // Written back, the record keeps its untyped form and bare values.
    EXPECT_EQ(writeGraph(r.graph).bytes, s.bytes);

    EXPECT_FALSE(readGraph(s.bytes)); // bare bytes are no record
}
