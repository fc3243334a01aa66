/*
 * Pushes bytes through the stream reader and, when they form a graph, through writing and reading
 * again. Graphs are compared by the streams they write, which covers their whole content without a
 * comparison of its own. The plain and the zero-padded form must give the same stream. The graph
 * is then offered to each record codec in turn, and a codec that accepts it must reproduce its own
 * record.
 */
#include "fuzz/nrbf_fuzz.h"

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"
#include "game/app/nrbf_codec.h"
#include "game/app/serializable_color.h"
#include "game/online/friend_invention_download_state.h"
#include "game/online/local_user_data.h"

#include <cstdint>
#include <map>

namespace fuzzing {
namespace {

using engine::NrbfReader;
using engine::NrbfValue;
using engine::NrbfWriter;

/// When the graph reads as a `T`, the record written back must read as the same record.
template <typename T>
void ThroughCodec(const NrbfValue& graph) {
    T record;
    // Not a failure: a graph normally fits few of the record types, and the others simply pass it
    // by.
    if (!game::NrbfCodec<T>::Read(graph, record)) return;
    const std::string written = NrbfWriter::Write(game::NrbfCodec<T>::Write(record));
    const auto again = NrbfReader::Read(written);
    T reread;
    Require(again && game::NrbfCodec<T>::Read(*again, reread), "a record written by its codec reads back");
    // Compared as streams, so that a colour of NaNs counts as itself.
    Require(NrbfWriter::Write(game::NrbfCodec<T>::Write(reread)) == written, "a record reads back as written");
}

} // namespace

void NrbfFuzz::Run(std::string_view bytes) {
    // The watch lives as long as the harness, so warnings from an earlier input would otherwise
    // count for this one.
    _log.Reset();
    const std::optional<NrbfValue> graph = NrbfReader::Read(bytes);
    if (!graph) return Require(_log.Warnings() > 0, "a refused stream is logged");

    const std::string written = NrbfWriter::Write(*graph);
    const std::optional<NrbfValue> again = NrbfReader::Read(written);
    Require(again.has_value(), "a stream the writer made reads back");
    // Tested again because Require returns when a failure handler is set, as in the corpus test,
    // and an empty optional must not be dereferenced.
    if (again) Require(NrbfWriter::Write(*again) == written, "a graph read back writes the same stream");
    // The preferences keep the stream padded with zeros; they must change nothing.
    const std::optional<NrbfValue> buffered = NrbfReader::Read(NrbfWriter::WriteBuffer(*graph));
    Require(buffered && NrbfWriter::Write(*buffered) == written, "a padded stream reads as the stream");

    ThroughCodec<game::SerializableColor>(*graph);
    ThroughCodec<std::map<int, game::LocalUserInventionUploadState>>(*graph);
    ThroughCodec<std::map<uint64_t, game::FriendInventionDownloadState>>(*graph);
    ThroughCodec<std::map<int, int>>(*graph);
    ThroughCodec<std::map<uint64_t, bool>>(*graph);
    ThroughCodec<std::vector<std::string>>(*graph);
}

std::vector<std::string> NrbfFuzz::Seeds() {
    using game::NrbfCodec;
    // Uses the padded form, so the seeds also lead a fuzzer to what follows the end of a message.
    const auto stream = [](const NrbfValue& graph) { return NrbfWriter::WriteBuffer(graph); };
    game::FriendInventionDownloadState download;
    download.timeStamp = std::chrono::system_clock::time_point(std::chrono::seconds(1767268800));
    download.slotId = 3;
    download.inventionDataDownloaded = true;
    return {
        stream(NrbfCodec<game::SerializableColor>::Write({0.25f, 1, 0.5f, 1})),
        stream(NrbfCodec<std::map<int, game::LocalUserInventionUploadState>>::Write({{1, {true, false}}, {7, {}}})),
        stream(NrbfCodec<std::map<uint64_t, game::FriendInventionDownloadState>>::Write({{1203, download}})),
        stream(NrbfCodec<std::map<int, int>>::Write({{12, 1}, {13, 2}})),
        stream(NrbfCodec<std::map<uint64_t, bool>>::Write({{1203, true}})),
        stream(NrbfCodec<std::vector<std::string>>::Write({"ann@example.com", "", "bob@example.org"})),
    };
}

} // namespace fuzzing
