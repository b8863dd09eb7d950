/*
 * Checks SaveFormat from both ends: samples are encoded, decoded and compared as flattened values,
 * and the JSON form is checked as text. For files that encode would not write itself, edited()
 * turns an encoded sample into an nrbf::Graph, lets a lambda change it and writes the graph back
 * to bytes. Decoding those bytes must give the sample's values again or an error that names the
 * problem. The last tests leave the graph alone and cut or alter raw bytes.
 */
#include "game/persistence/SaveRecords.h"

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/game/persistence/SaveSamples.h"

#include <gtest/gtest.h>

#include <functional>

using Bytes = std::vector<std::uint8_t>;

TEST(SaveRecords, RoundTripsEveryMember) {
    for (const ApplicationData& sample : saveSamples()) {
        Bytes bytes = SaveFormat::encode(sample);
        SaveFormat::Decoded d = SaveFormat::decode(bytes);
        // A fatal assertion, since the data below means nothing after a failed decode. The
        // streamed *d.error is evaluated just when the assertion fails, which is when there is an
        // error to read.
        ASSERT_TRUE(d) << *d.error;
        EXPECT_EQ(flatten(d.data), flatten(sample));
    }
}

TEST(SaveRecords, TextThatIsNotUtf8IsRepairedNotLost) {
    ApplicationData data = saveSamples()[0];
    // The byte FF cannot occur in UTF-8. After the round trip it has become EF BF BD, the encoding
    // of U+FFFD, with the letters around it intact: three bytes go in and five come out.
    data.languageSelected = std::string("E\xFFS");
    SaveFormat::Decoded d = SaveFormat::decode(SaveFormat::encode(data));
    ASSERT_TRUE(d) << *d.error;
    EXPECT_EQ(d.data.languageSelected, "E\xEF\xBF\xBDS");
}

TEST(SaveRecords, JsonKeepsDeclaredOrderAndShortFloats) {
    ApplicationData data = saveSamples()[0];
    // Widened to double, 0.1f prints as 0.10000000149011612. The text "0.1," expected below
    // therefore needs the float written with its shortest digits.
    data.savedGameData.AllyHealth.energiaActualCAT = 0.1f;
    data.languageSelected = std::nullopt;
    nlohmann::ordered_json j = SaveFormat::toJson(data);
    std::string text = j.dump();
    // Position 0 means the text starts with this, so the nesting and the first member are fixed
    // too.
    EXPECT_EQ(text.find("{\"savedGameData\":{\"SceneInfo\":{\"missionActual\":"), 0u) << text;
    // Most of these fragments span two neighbouring tokens, so a member out of its place makes the
    // search fail even if it is present.
    for (const char* key : {"\"MainPlayer\":{\"vidaPorPuntuacion1Obtenida\"", "\"AllyHealth\":{\"MAXenergiaActualCAT\"",
                            "\"energiaActualCAT\":0.1,", "\"languageSelected\":null,\"ClassicDogSelected\""})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
    EXPECT_LT(text.find("firstTimeGameCompletePrologueNormal"), text.find("firstTimeGameCompletePrologueOriginal"));
    EXPECT_TRUE(j["savedGameData"]["MainPlayer"]["vidasActualesJugador"].is_number_integer());
}

namespace {

// Re-encodes a valid save after `edit` has changed its graph.
Bytes edited(const std::function<void(nrbf::Graph&)>& edit) {
    nrbf::ReadResult r = nrbf::readGraph(SaveFormat::encode(saveSamples()[0]));
    // EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns bytes.
    EXPECT_TRUE(r);
    edit(r.graph);
    nrbf::WriteResult w = nrbf::writeGraph(r.graph);
    EXPECT_TRUE(w) << *w.error;
    return w.bytes;
}

// Gives the first object whose class name matches exactly. An edit that renames a class must
// therefore look it up before the rename. The throw fails the test when the name is not found.
nrbf::Object& objectOf(nrbf::Graph& g, std::string_view cls) {
    for (auto& [id, o] : g.objects)
        if (o.kind == nrbf::Object::Kind::Class && g.metaOf(o).name == cls) return o;
    throw std::runtime_error("no object of that class");
}

// An object holds an index into g.classes, so a change made here applies to whatever objects share
// that entry.
nrbf::ClassMeta& metaOf(nrbf::Graph& g, std::string_view cls) { return g.classes[objectOf(g, cls).meta]; }

// Changes the declared type in the class and the value in the object together. The two lists run
// in parallel by index, and the writer needs them to agree. The member must exist in the class.
void setMember(nrbf::Graph& g, std::string_view cls, std::string_view member, nrbf::MemberType type,
               nrbf::Value value) {
    nrbf::Object& o = objectOf(g, cls);
    int i = g.classes[o.meta].memberIndex(member);
    g.classes[o.meta].members[i].type = std::move(type);
    o.values[i] = std::move(value);
}

} // namespace

// These edits change how the save is described, not what it holds, so the result must equal the
// unedited sample.
TEST(SaveRecords, AcceptsWhatAnotherBuildMightWrite) {
    struct Case {
        const char* name;
        std::function<void(nrbf::Graph&)> edit;
    };
    const Case cases[] = {
        {"another library name", [](nrbf::Graph& g) { g.libraries.begin()->second = "Elsewhere, Version=9.9.9.9"; }},
        {"namespaced classes",
         [](nrbf::Graph& g) {
             // The prefix goes on all the classes, so both the root and the nested records must be
             // recognised by the part after the namespace.
             for (auto& c : g.classes) c.name = "Studio.Save." + c.name;
         }},
        {"members in another order and one extra",
         [](nrbf::Graph& g) {
             nrbf::Object& o = objectOf(g, "MainPlayerData");
             auto& m = g.classes[o.meta].members;
             // Types and values are swapped at the same positions to keep them paired; decode then
             // has to find members by name, not by position.
             std::swap(m[0], m[7]);
             std::swap(o.values[0], o.values[7]);
             m.push_back({"addedLater", nrbf::MemberType::primitiveOf(nrbf::PrimitiveType::Int64)});
             // The extra member needs its value as well, or the object would hold fewer values
             // than its class declares.
             o.values.push_back(nrbf::Value::primitiveBits(nrbf::PrimitiveType::Int64, 5));
         }},
        {"a string member typed as Object", [](nrbf::Graph& g) {
             // Just the declared type is loosened; the value stays the string it was.
             metaOf(g, "ApplicationData").members[3].type = nrbf::MemberType::object();
         }},
        {"members declared as auto-properties",
         [](nrbf::Graph& g) {
             // C# names the field behind an auto-property this way, so decode must look inside the
             // angle brackets for the member name.
             for (auto& c : g.classes)
                 for (auto& m : c.members) m.name = "<" + m.name + ">k__BackingField";
         }},
    };
    for (const Case& c : cases) {
        SaveFormat::Decoded d = SaveFormat::decode(edited(c.edit));
        ASSERT_TRUE(d) << c.name << ": " << *d.error;
        EXPECT_EQ(flatten(d.data), flatten(saveSamples()[0])) << c.name;
    }
}

// The edited graphs must still pass the writer, so the refusal comes from decode. Here expected is
// a fragment that may stand anywhere in the message.
TEST(SaveRecords, RefusesFilesThatAreNotOurRecords) {
    using nrbf::MemberType;
    using nrbf::PrimitiveType;
    using nrbf::Value;
    struct Case {
        const char* name;
        std::function<void(nrbf::Graph&)> edit;
        const char* expected;
    };
    const Case cases[] = {
        {"wrong root class", [](nrbf::Graph& g) { metaOf(g, "ApplicationData").name = "Qel.NotASave"; },
         "holds a Qel.NotASave, not an ApplicationData"},
        {"root is one of the other records", [](nrbf::Graph& g) { g.root = objectOf(g, "SceneInfoData").id; },
         "not an ApplicationData"},
        {"missing member", [](nrbf::Graph& g) { metaOf(g, "AllyHealthData").members[5].name = "energiaActualOWL"; },
         "AllyHealthData has no member energiaActualHAWK"},
        {"Int32 where a Boolean goes",
         [](nrbf::Graph& g) {
             setMember(g, "MainPlayerData", "vidaPorPuntuacion2Obtenida", MemberType::primitiveOf(PrimitiveType::Int32),
                       Value::int32(1));
         },
         "vidaPorPuntuacion2Obtenida of MainPlayerData is Int32, not Boolean"},
        {"Double where a Single goes",
         [](nrbf::Graph& g) {
             // Zero would convert to a float without loss, yet the declared type alone is enough
             // to refuse it.
             setMember(g, "SceneInfoData", "checkpointActual", MemberType::primitiveOf(PrimitiveType::Double),
                       Value::primitiveBits(PrimitiveType::Double, 0));
         },
         "is Double, not Single"},
        {"number where a string goes",
         [](nrbf::Graph& g) {
             setMember(g, "ApplicationData", "languageSelected", MemberType::primitiveOf(PrimitiveType::Int32),
                       Value::int32(3));
         },
         "languageSelected of ApplicationData is Int32, not String"},
        {"null where a record goes",
         [](nrbf::Graph& g) { objectOf(g, "SavedGameData").values[1] = Value::null(); }, "MainPlayer is null"},
        {"record of the wrong class",
         [](nrbf::Graph& g) {
             nrbf::Object& saved = objectOf(g, "SavedGameData");
             // Slot 2, AllyHealth, now refers to the record in slot 0, SceneInfo: a valid
             // reference to a record of the wrong class.
             saved.values[2] = saved.values[0];
         },
         "AllyHealth is a SceneInfoData, not a AllyHealthData"},
        {"health that is not a number",
         [](nrbf::Graph& g) {
             // The type stays Single, so the type check passes and the value itself has to be
             // refused.
             setMember(g, "MainPlayerData", "MainPlayerHealth", MemberType::primitiveOf(PrimitiveType::Single),
                       Value::single(std::numeric_limits<float>::quiet_NaN()));
         },
         "not a finite number"},
        {"infinite energy",
         [](nrbf::Graph& g) {
             setMember(g, "AllyHealthData", "energiaActualRIZO", MemberType::primitiveOf(PrimitiveType::Single),
                       Value::single(std::numeric_limits<float>::infinity()));
         },
         "not a finite number"},
    };
    for (const Case& c : cases) {
        SaveFormat::Decoded d = SaveFormat::decode(edited(c.edit));
        ASSERT_FALSE(d) << c.name;
        EXPECT_NE(d.error->find(c.expected), std::string::npos) << c.name << ": " << *d.error;
    }
}

TEST(SaveRecords, RefusesReferenceCyclesAndOversizedFiles) {
    // SceneInfo pointing back at its owner is a cycle the reader stops before the records are looked at.
    Bytes cyclic = edited([](nrbf::Graph& g) {
        nrbf::Object& saved = objectOf(g, "SavedGameData");
        saved.values[0] = nrbf::Value::reference(saved.id);
    });
    SaveFormat::Decoded d = SaveFormat::decode(cyclic);
    ASSERT_FALSE(d);
    EXPECT_NE(d.error->find("cycle"), std::string::npos) << *d.error;

    Bytes huge = SaveFormat::encode(saveSamples()[0]);
    // One byte over the limit. The padding follows a complete save, and the message must still be
    // about the size.
    huge.resize(SaveFormat::kMaxFileBytes + 1);
    d = SaveFormat::decode(huge);
    ASSERT_FALSE(d);
    EXPECT_NE(d.error->find("too large"), std::string::npos);
}

TEST(SaveRecords, DamagedFilesAreRefusedOrDecodeToValidRecords) {
    Bytes good = SaveFormat::encode(saveSamples()[1]);
    // Stops one byte short of the whole file, so the shortest input is empty and the longest lacks
    // just its last byte.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(SaveFormat::decode(std::span(good.data(), n))) << "prefix of " << n << " bytes";

    int refused = 0;
    for (std::size_t at = 0; at < good.size(); ++at) {
        // The sum wraps at 256: 01 adds one, 80 flips the top bit and FF subtracts one, as in 05 +
        // FF = 04. None of them leaves the byte as it was.
        for (std::uint8_t delta : {0x01, 0x80, 0xFF}) {
            Bytes bad = good;
            bad[at] = static_cast<std::uint8_t>(bad[at] + delta);
            SaveFormat::Decoded d = SaveFormat::decode(bad);
            if (!d) {
                ++refused;
                EXPECT_FALSE(d.error->empty());
                continue;
            }
            // A damaged value byte can still form a valid save; it must then survive our own round trip.
            SaveFormat::Decoded again = SaveFormat::decode(SaveFormat::encode(d.data));
            ASSERT_TRUE(again) << "offset " << at;
            EXPECT_EQ(flatten(again.data), flatten(d.data)) << "offset " << at;
        }
    }
    // Most of a save is structure and names: most damage must be caught.
    EXPECT_GT(refused, static_cast<int>(good.size()));
}
