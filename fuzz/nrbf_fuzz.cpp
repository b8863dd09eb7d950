// libFuzzer target: the MS-NRBF reader and the save decoder on arbitrary bytes.
// Whatever they accept must write back and read again to the same thing.
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/persistence/SaveRecords.h"

#include <cstdlib>

namespace {

void roundTrip(const nrbf::Graph& graph, const nrbf::ReadOptions& options) {
    nrbf::WriteResult w = nrbf::writeGraph(graph);
    if (!w) std::abort();
    nrbf::ReadResult again = nrbf::readGraph(w.bytes, options);
    if (!again) std::abort();
    if (nrbf::writeGraph(again.graph).bytes != w.bytes) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);

    nrbf::ReadOptions strict;
    if (nrbf::ReadResult r = nrbf::readGraph(bytes, strict)) roundTrip(r.graph, strict);

    nrbf::ReadOptions cyclic;
    cyclic.allowCycles = true;
    if (nrbf::ReadResult r = nrbf::readGraph(bytes, cyclic)) roundTrip(r.graph, cyclic);

    if (SaveFormat::Decoded d = SaveFormat::decode(bytes)) {
        SaveFormat::Decoded again = SaveFormat::decode(SaveFormat::encode(d.data));
        if (!again || SaveFormat::toJson(again.data) != SaveFormat::toJson(d.data)) std::abort();
    }
    return 0;
}
