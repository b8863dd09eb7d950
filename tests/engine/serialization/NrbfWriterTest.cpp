/*
 * Builds graphs in memory, hands them to writeGraph and checks the bytes or the error that comes
 * back. Libraries, strings and classes are added first, because addObject needs the ids and
 * indexes they return. One test compares the output byte for byte with the recorded sample, and
 * another reads it back through readGraph and compares each value. The last damages a valid graph
 * in one way at a time and expects a refusal with no output.
 */
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfBytes.h"

#include <gtest/gtest.h>

#include <bit>

using namespace nrbf;
using namespace nrbftest;

TEST(NrbfWriter, WritesTheFormattersOwnBytes) {
    Graph g;
    std::int32_t lib = g.addLibrary("Qel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The order of the members is part of what is tested: it fixes their order in the stream, and
    // addObject takes its values by position in the same order.
    ClassMeta inner{"Inner",
                    {{"a", MemberType::string()},
                     {"b", MemberType::string()},
                     {"f", MemberType::primitiveOf(PrimitiveType::Single)},
                     {"i", MemberType::primitiveOf(PrimitiveType::Int32)},
                     {"z", MemberType::primitiveOf(PrimitiveType::Boolean)}},
                    lib};
    ClassMeta root{"Root",
                   {{"inner", MemberType::classOf("Inner", lib)},
                    {"x", MemberType::primitiveOf(PrimitiveType::Boolean)},
                    {"s", MemberType::string()},
                    {"t", MemberType::string()},
                    {"inner2", MemberType::classOf("Inner", lib)}},
                   lib};
    ObjectId clear = g.addString("clear");
    // Both a and b name the one string object, so the writer has to emit its text once and a
    // reference the second time to match the sample.
    ObjectId in = g.addObject(g.addClass(inner), {Value::reference(clear), Value::reference(clear), Value::single(1.5f),
                                                  Value::int32(0), Value::boolean(false)});
    g.root = g.addObject(g.addClass(root), {Value::reference(in), Value::boolean(true), Value::null(), Value::null(),
                                            Value::reference(in)});
    WriteResult w = writeGraph(g);
    ASSERT_TRUE(w) << *w.error;
    // Comparing bytes and not graphs also pins down the ids, the order of the records and the form
    // chosen for nulls.
    EXPECT_EQ(w.bytes, fromHex(kFormatterSample));
}

TEST(NrbfWriter, RoundTripsEveryValueForm) {
    Graph g;
    std::int32_t lib = g.addLibrary("Tests, Version=2.0.0.0");
    std::int32_t other = g.addLibrary("Other");
    // Primitives are held as 64 raw bits. Signed ones are sign-extended, so the SByte -3 is
    // 0xFFFFFFFFFFFFFFFD, and the floating-point ones hold their bit pattern, a Single in the low
    // 32 bits. The reader has to widen in the same way for the comparison of bits below to hold.
    std::vector<std::pair<PrimitiveType, std::uint64_t>> prims = {
        {PrimitiveType::Boolean, 1},
        {PrimitiveType::Byte, 0xFE},
        {PrimitiveType::SByte, static_cast<std::uint64_t>(-3)},
        {PrimitiveType::Int16, static_cast<std::uint64_t>(-30000)},
        {PrimitiveType::UInt16, 65000},
        {PrimitiveType::Int32, static_cast<std::uint64_t>(std::int64_t{INT32_MIN})},
        {PrimitiveType::UInt32, 0xFFFFFFFFu},
        {PrimitiveType::Int64, static_cast<std::uint64_t>(INT64_MIN)},
        {PrimitiveType::UInt64, UINT64_MAX},
        {PrimitiveType::Single, std::bit_cast<std::uint32_t>(-0.1f)},
        {PrimitiveType::Double, std::bit_cast<std::uint64_t>(3.141592653589793)},
        {PrimitiveType::TimeSpan, 864000000000},
        {PrimitiveType::DateTime, 0x08D0000000000000},
    };
    // Members and values grow side by side from here on, one push to each, so that the same index
    // means the same member. The class is added to the graph only once both lists are complete.
    ClassMeta all{"All", {}, lib};
    std::vector<Value> values;
    for (auto [type, bits] : prims) {
        all.members.push_back({primitiveTypeName(type), MemberType::primitiveOf(type)});
        values.push_back(Value::primitiveBits(type, bits));
    }
    // Char and Decimal carry text instead of bits. The character takes three bytes in UTF-8 yet is
    // a single Char, and the decimal ends in a zero that must survive the trip.
    all.members.push_back({"char", MemberType::primitiveOf(PrimitiveType::Char)});
    values.push_back(Value::primitiveText(PrimitiveType::Char, "\xE2\x82\xAC"));
    all.members.push_back({"decimal", MemberType::primitiveOf(PrimitiveType::Decimal)});
    values.push_back(Value::primitiveText(PrimitiveType::Decimal, "-12.50"));
    // Lengths on both sides of each 7-bit step of the prefix.
    std::vector<std::string> texts = {"", "ES", std::string(127, 'a'), std::string(128, 'b'),
                                      std::string(16383, 'c'), std::string(16384, 'd'), "Misi\xC3\xB3n \xF0\x9F\x9A\x80"};
    // The length prefix holds seven bits in each byte, so 127 still fits in one byte and 128 needs
    // two; 16383 fits in two and 16384 needs three.
    for (std::size_t k = 0; k < texts.size(); ++k) {
        all.members.push_back({"text" + std::to_string(k), MemberType::string()});
        values.push_back(Value::reference(g.addString(texts[k])));
    }
    all.members.push_back({"sameText", MemberType::string()});
    // Repeats the reference just added for the last text, text6, so that two members share one
    // string object.
    values.push_back(values.back());
    all.members.push_back({"nothing", MemberType::string()});
    values.push_back(Value::null());
    all.members.push_back({"boxed", MemberType::object()});
    // The member is declared only as Object, so the value's own type has to travel with it for
    // asSingle to work after reading.
    values.push_back(Value::single(2.5f));

    // The final false turns off the member types, which is why the members have only default ones.
    ClassMeta loose{"Loose", {{"n", {}}, {"s", {}}}, other, false};
    // Added once and used for both objects below, so that the second can borrow the metadata of
    // the first in the stream.
    std::size_t looseMeta = g.addClass(loose);
    ObjectId l1 = g.addObject(looseMeta, {Value::int32(7), Value::reference(g.addString("loose"))});
    // With no declared types the same member may hold an Int32 in one object and a Boolean or null
    // in the next.
    ObjectId l2 = g.addObject(looseMeta, {Value::boolean(false), Value::null()});
    // Library 0 marks a system class, which belongs to no declared library.
    ClassMeta sys{"System.Version", {{"major", MemberType::primitiveOf(PrimitiveType::Int32)}}, 0};
    ObjectId v = g.addObject(g.addClass(sys), {Value::int32(4)});
    for (auto [name, target] : {std::pair{"first", l1}, std::pair{"second", l2}, std::pair{"version", v}}) {
        all.members.push_back({name, MemberType::object()});
        values.push_back(Value::reference(target));
    }
    g.root = g.addObject(g.addClass(all), values);

    WriteResult w = writeGraph(g);
    ASSERT_TRUE(w) << *w.error;
    ReadResult r = readGraph(w.bytes);
    ASSERT_TRUE(r) << r.error->describe();
    const Graph& back = r.graph;
    const Object& root = *back.find(back.root);
    // The root was the last object added, yet it reads back as object 1: the writer gives out its
    // own ids. The checks below therefore go through member names and references and never reuse
    // ids from the first graph.
    EXPECT_EQ(back.root, 1);
    EXPECT_EQ(back.metaOf(root).name, "All");
    for (auto [type, bits] : prims) {
        const Value* got = back.member(root, primitiveTypeName(type));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->primitive, type);
        EXPECT_EQ(got->bits, bits) << primitiveTypeName(type);
    }
    EXPECT_EQ(back.member(root, "char")->text, "\xE2\x82\xAC");
    EXPECT_EQ(back.member(root, "decimal")->text, "-12.50");
    for (std::size_t k = 0; k < texts.size(); ++k)
        EXPECT_EQ(back.find(back.member(root, "text" + std::to_string(k))->ref)->text, texts[k]) << k;
    EXPECT_EQ(back.member(root, "sameText")->ref, back.member(root, "text6")->ref); // written once
    EXPECT_TRUE(back.member(root, "nothing")->isNull());
    EXPECT_EQ(back.member(root, "boxed")->asSingle(), 2.5f);

    const Object& first = *back.find(back.member(root, "first")->ref);
    const Object& second = *back.find(back.member(root, "second")->ref);
    EXPECT_EQ(first.meta, second.meta); // the second instance reused the metadata
    EXPECT_FALSE(back.metaOf(first).withTypes);
    // Looks the name up through the id that was read back instead of assuming that it equals the
    // one addLibrary returned.
    EXPECT_EQ(back.libraries.at(back.metaOf(first).libraryId), "Other");
    EXPECT_EQ(back.member(first, "n")->asInt32(), 7);
    EXPECT_EQ(back.find(back.member(first, "s")->ref)->text, "loose");
    EXPECT_EQ(back.member(second, "n")->asBool(), false);
    const Object& version = *back.find(back.member(root, "version")->ref);
    EXPECT_EQ(back.metaOf(version).libraryId, 0);
    EXPECT_EQ(back.member(version, "major")->asInt32(), 4);

    // Writing what was read gives the same bytes again.
    EXPECT_EQ(writeGraph(back).bytes, w.bytes);
}

TEST(NrbfWriter, RefusesInconsistentGraphs) {
    // Makes a small valid graph whose root holds n, s and c at positions 0, 1 and 2; the cases
    // below damage values by these positions.
    auto base = [] {
        Graph g;
        std::int32_t lib = g.addLibrary("L");
        ClassMeta c{"C",
                    {{"n", MemberType::primitiveOf(PrimitiveType::Int32)},
                     {"s", MemberType::string()},
                     {"c", MemberType::classOf("C", lib)}},
                    lib};
        g.root = g.addObject(g.addClass(c), {Value::int32(1), Value::null(), Value::null()});
        return g;
    };
    // The undamaged graph must be accepted, so that each refusal below can be put down to its
    // damage alone.
    ASSERT_TRUE(writeGraph(base()));

    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // graph to damage as its argument.
        void (*damage)(Graph&);
        const char* expected;
    };
    const Case cases[] = {
        {"no root", [](Graph& g) { g.root = 99; }, "root"},
        {"primitive of the wrong type", [](Graph& g) { g.objects.at(g.root).values[0] = Value::single(1); }, "wrong kind"},
        {"null primitive", [](Graph& g) { g.objects.at(g.root).values[0] = Value::null(); }, "wrong kind"},
        {"String member naming a class",
         [](Graph& g) { g.objects.at(g.root).values[1] = Value::reference(g.root); }, "wrong kind"},
        {"class member naming a string",
         [](Graph& g) {
             // The string really is in the graph, so the reference resolves and only its kind is
             // wrong. The dangling case uses id 77, which names no object at all.
             ObjectId s = g.addString("x");
             g.objects.at(g.root).values[2] = Value::reference(s);
         },
         "wrong kind"},
        {"dangling reference", [](Graph& g) { g.objects.at(g.root).values[2] = Value::reference(77); }, "missing object"},
        {"invalid UTF-8",
         [](Graph& g) {
             // The byte 0xFF cannot occur in UTF-8. The string is put in the String member, where
             // its kind is right, which leaves its text as the only fault.
             ObjectId s = g.addString("\xFF");
             g.objects.at(g.root).values[1] = Value::reference(s);
         },
         "UTF-8"},
        {"too few values", [](Graph& g) { g.objects.at(g.root).values.pop_back(); }, "number of values"},
        {"missing library", [](Graph& g) { g.libraries.clear(); }, "library"},
    };
    for (const Case& c : cases) {
        // A fresh graph for each case keeps one damage from hiding the next.
        Graph g = base();
        c.damage(g);
        WriteResult w = writeGraph(g);
        ASSERT_FALSE(w) << c.name;
        EXPECT_NE(w.error->find(c.expected), std::string::npos) << c.name << ": " << *w.error;
        EXPECT_TRUE(w.bytes.empty()) << c.name;
    }
}
