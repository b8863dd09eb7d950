// Helpers to hand-assemble MS-NRBF streams in tests.
#pragma once

#include "engine/serialization/NrbfGraph.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrbftest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes fromHex(std::string_view hex) {
    Bytes out;
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    return out;
}

// Fluent builder: each call appends the wire form of one field.
struct Stream {
    Bytes bytes;

    Stream& u8(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    Stream& rec(nrbf::RecordType t) { return u8(static_cast<std::uint8_t>(t)); }
    Stream& bt(nrbf::BinaryType t) { return u8(static_cast<std::uint8_t>(t)); }
    Stream& pt(nrbf::PrimitiveType t) { return u8(static_cast<std::uint8_t>(t)); }
    Stream& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Stream& raw(const Bytes& b) {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
    Stream& str(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            u8(n ? (b | 0x80) : b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    Stream& header(std::int32_t root = 1) {
        return rec(nrbf::RecordType::SerializedStreamHeader).i32(root).i32(-1).i32(1).i32(0);
    }
    Stream& library(std::int32_t id, std::string_view name = "Lib") {
        return rec(nrbf::RecordType::BinaryLibrary).i32(id).str(name);
    }
    Stream& string(std::int32_t id, std::string_view s) { return rec(nrbf::RecordType::BinaryObjectString).i32(id).str(s); }
    Stream& ref(std::int32_t id) { return rec(nrbf::RecordType::MemberReference).i32(id); }
    Stream& null() { return rec(nrbf::RecordType::ObjectNull); }
    Stream& end() { return rec(nrbf::RecordType::MessageEnd); }

    // ClassWithMembersAndTypes whose members are all of one kind (String, Object or one primitive).
    Stream& classOf(std::int32_t id, std::string_view name, std::vector<std::string> members, nrbf::BinaryType kind,
                    std::int32_t library, nrbf::PrimitiveType prim = nrbf::PrimitiveType::None) {
        rec(nrbf::RecordType::ClassWithMembersAndTypes).i32(id).str(name).i32(static_cast<std::int32_t>(members.size()));
        for (auto& m : members) str(m);
        for (std::size_t i = 0; i < members.size(); ++i) bt(kind);
        if (kind == nrbf::BinaryType::Primitive)
            for (std::size_t i = 0; i < members.size(); ++i) pt(prim);
        return i32(library);
    }
};

// A file the .NET BinaryFormatter wrote for
//   [Serializable] class Inner { string a, b; float f; int i; bool z; }
//   [Serializable] class Root { Inner inner; bool x; string s, t; Inner inner2; }
// with inner2 = inner, a = b = "clear" (one interned string), s = t = null, x = true, f = 1.5, assembly "Qel".
inline const char* const kFormatterSample =
    "0001000000ffffffff01000000000000000c020000003a51656c2c2056657273696f6e3d312e302e302e302c2043756c747572653d6e65"
    "757472616c2c205075626c69634b6579546f6b656e3d6e756c6c050100000004526f6f740500000005696e6e657201780173017406696e"
    "6e657232040001010405496e6e6572020000000105496e6e657202000000020000000903000000010a0a0903000000050300000005496e"
    "6e6572050000000161016201660169017a01010000000b080102000000060400000005636c65617209040000000000c03f00000000000b";

} // namespace nrbftest
