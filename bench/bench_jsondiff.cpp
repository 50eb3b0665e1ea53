// Cost of the delta engine on race-shaped data: a 20-line timing keyframe, a stream of small deltas
// (one scrub replays up to 500), the JSON merge of the store, and compressed-frame decoding.
#include "feed/library/DeflateReader.h"
#include "feed/library/JsonDiff.h"
#include "feed/topics/DriverRacePage.h"
#include "feed/topics/PositionSeries.h"
#include "tools/sessiongen/Compressor.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>
#include <random>
#include <string>
#include <vector>

using StreamFeeds::DriverRacePage;
using StreamLibrary::JsonDiff;

namespace {

// Generates its input in code: a keyframe of LineCount cars and DeltaCount deltas against it, each
// built once and kept for the whole run. The same texts feed two groups of benchmarks, one
// applying them to a typed DriverRacePage, the other merging them, parsed beforehand, into a
// boost::json::value. A last group compresses a position frame and times its decoding, alone and
// followed by the apply to a PositionSeries. Except where a new page is built per iteration, the
// target state carries over, so later passes meet values that earlier ones have already set.
constexpr int LineCount = 20;
// The 500 in the scrub benchmark's name is plain text and does not follow this constant.
constexpr int DeltaCount = 500;

std::string Number(int i) {
    // Gives distinct keys that differ from the line order: index 0 is car 1, index 1 is car 4,
    // index 19 is car 58.
    return std::to_string(i * 3 + 1);
}

std::string Stat(const std::string& value, bool personal) {
    // The value goes in unescaped, so it must hold no quote, backslash or control character.
    return R"({"Value":")" + value + R"(","PreviousValue":"","OverallFastest":false,"PersonalFastest":)" +
           (personal ? "true" : "false") + "}";
}

std::string KeyframeLine(int i) {
    // Line is a JSON number and Position a JSON string, both i + 1, so the keyframe exercises both
    // kinds of field.
    std::string line = R"({"Line":)" + std::to_string(i + 1) + R"(,"Position":")" + std::to_string(i + 1) +
                       R"(","ShowPosition":true,"RacingNumber":")" + Number(i) +
                       R"(","Retired":false,"InPit":false,"PitOut":false,"Stopped":false,"NumberOfLaps":23,)"
                       R"("NumberOfPitStops":1,"GapToLeader":"+)" +
                       std::to_string(i * 1.7).substr(0, 5) +
                       R"(","IntervalToPositionAhead":{"Value":"+1.234","Catching":false},"Sectors":[)";
    for (int s = 0; s < 3; ++s) {
        if (s) line += ',';
        line +=
            R"({"Stopped":false,"Value":"3)" + std::to_string(s) +
            R"(.456","PreviousValue":"31.002","OverallFastest":false,"PersonalFastest":false,"Segments":[)";
        // The sectors get 8, 9 and 10 segments, 27 in a line. Deltas() picks segment indexes 0 to
        // 7, which exist in all three; shrinking a sector below 8 would turn some deltas into
        // appends.
        for (int k = 0; k < 8 + s; ++k)
            line += std::string(k ? "," : "") + R"({"Status":2048})";
        line += "]}";
    }
    line += R"(],"Speeds":{"I1":)" + Stat("301", false) + R"(,"I2":)" + Stat("288", true) + R"(,"FL":)" +
            Stat("312", false) + R"(,"ST":)" + Stat("322", false) + "}";
    line += R"(,"BestLapTime":{"Value":"1:31.456","Lap":12},"LastLapTime":)" + Stat("1:32.001", false) + "}";
    return line;
}

std::string Keyframe() {
    std::string json = R"({"Withheld":false,"Lines":{)";
    // The separator is wrapped in a std::string because adding the quote character to a bare
    // literal would be pointer arithmetic, not concatenation.
    for (int i = 0; i < LineCount; ++i)
        json += std::string(i ? "," : "") + '"' + Number(i) + R"(":)" + KeyframeLine(i);
    return json + "}}";
}

// Deltas shaped like a live race: segment colours, sector times, gaps, lap completions.
std::vector<std::string> Deltas() {
    // The fixed seed makes every run of a build measure the same stream, so results can be
    // compared between runs.
    std::mt19937 random(7);
    // Returns 0 to n - 1; n must be positive, as it is the divisor.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::string> deltas;
    for (int d = 0; d < DeltaCount; ++d) {
        std::string car = Number(pick(LineCount));
        std::string body;
        switch (pick(5)) {
        case 0:
            // A delta names an array element by its index as an object key, for example
            // {"Sectors":{"1":{"Segments":{"4":{"Status":2049}}}}}, where the keyframe has real
            // arrays. The status differs from the keyframe's 2048, so the first hit on a segment
            // changes it.
            body = R"({"Sectors":{")" + std::to_string(pick(3)) + R"(":{"Segments":{")" +
                   std::to_string(pick(8)) + R"(":{"Status":2049}}}}})";
            break;
        case 1:
            body = R"({"Sectors":{")" + std::to_string(pick(3)) +
                   R"(":{"Value":"31.204","PersonalFastest":true}}})";
            break;
        case 2:
            body =
                R"({"GapToLeader":"+12.345","IntervalToPositionAhead":{"Value":"+0.987","Catching":true}})";
            break;
        case 3:
            // Moves the keyframe's lap 23 to 24, blanks the first two sector times and puts their
            // keyframe values, 30.456 and 31.456, into PreviousValue.
            body =
                R"({"NumberOfLaps":24,"LastLapTime":{"Value":"1:31.877","PersonalFastest":true},)"
                R"("Sectors":{"0":{"Value":"","PreviousValue":"30.456"},"1":{"Value":"","PreviousValue":"31.456"}}})";
            break;
        default:
            body = R"({"Speeds":{"I1":{"Value":"305","PersonalFastest":true}}})";
            break;
        }
        std::string json = R"({"Lines":{")" + car + R"(":)" + body;
        // About one delta in four also carries a gap for a second drawn car. The Lines object and
        // the root are still open here; the two braces added on the next line close them.
        if (pick(4) == 0) json += R"(,")" + Number(pick(LineCount)) + R"(":{"GapToLeader":"+3.300"})";
        deltas.push_back(json + "}}");
    }
    return deltas;
}

const std::string& KeyframeText() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every benchmark.
    static const std::string text = Keyframe();
    return text;
}

const std::vector<std::string>& DeltaTexts() {
    static const std::vector<std::string> texts = Deltas();
    return texts;
}

std::size_t TotalSize(const std::vector<std::string>& texts) {
    std::size_t size = 0;
    for (const auto& text : texts)
        size += text.size();
    return size;
}

void ApplyKeyframeToNewPage(benchmark::State& state) {
    for (auto _ : state) {
        // Constructed inside the loop, so the time includes creating and destroying the page as
        // well as filling it.
        DriverRacePage page;
        // The last argument is true where a full state is applied, as here, and false where a
        // delta is.
        JsonDiff::ApplyDiff(KeyframeText(), page, true);
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * KeyframeText().size()));
}
BENCHMARK(ApplyKeyframeToNewPage);

void ApplyKeyframeOverExistingPage(benchmark::State& state) {
    DriverRacePage page;
    // Fills the page before timing, so that every timed apply meets existing lines, unlike the
    // benchmark above.
    JsonDiff::ApplyDiff(KeyframeText(), page, true);
    for (auto _ : state)
        JsonDiff::ApplyDiff(KeyframeText(), page, true);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * KeyframeText().size()));
}
BENCHMARK(ApplyKeyframeOverExistingPage);

void ApplyDeltaStream(benchmark::State& state) {
    DriverRacePage page;
    JsonDiff::ApplyDiff(KeyframeText(), page, true);
    const auto& deltas = DeltaTexts();
    for (auto _ : state)
        for (const auto& delta : deltas)
            JsonDiff::ApplyDiff(delta, page, false);
    // One item is one delta, 500 to an iteration, so the item rate reads as deltas per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * deltas.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalSize(deltas)));
}
BENCHMARK(ApplyDeltaStream)->Unit(benchmark::kMicrosecond);

// A backward seek: a keyframe over the live state, then a whole span of deltas.
void ScrubKeyframeAnd500Deltas(benchmark::State& state) {
    // Starts empty, so the first iteration's keyframe fills a new page; from the second on it
    // lands on the state the 500 deltas left behind.
    DriverRacePage page;
    const auto& deltas = DeltaTexts();
    for (auto _ : state) {
        JsonDiff::ApplyDiff(KeyframeText(), page, true);
        for (const auto& delta : deltas)
            JsonDiff::ApplyDiff(delta, page, false);
    }
}
BENCHMARK(ScrubKeyframeAnd500Deltas)->Unit(benchmark::kMicrosecond);

// ---- the store's JSON merge ------------------------------------------------------------------------

std::vector<boost::json::value> ParsedDeltas() {
    std::vector<boost::json::value> parsed;
    for (const auto& delta : DeltaTexts())
        parsed.push_back(boost::json::parse(delta));
    return parsed;
}

// Merges the delta stream into the JSON working state through one of the merge entry points.
template <class Merge> void MergeStream(benchmark::State& state, Merge merge) {
    boost::json::value working = boost::json::parse(KeyframeText());
    // Parsed before the loop, so the figure holds the merge alone and no JSON parsing. The deltas
    // are passed as const, which lets every iteration merge the same set again.
    auto deltas = ParsedDeltas();
    for (auto _ : state)
        for (const auto& delta : deltas)
            merge(working, delta);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * deltas.size()));
}

void PatchInPlace(boost::json::value& working, const boost::json::value& delta) {
    JsonDiff::ApplyPatch(working, delta);
}

void PatchValidateThenMerge(boost::json::value& working, const boost::json::value& delta) {
    JsonDiff::ApplyPatchAtomic(working, delta);
}

// What the store does with each delta: the padding bound, the check and the merge in one walk.
void PatchBoundedOneWalk(boost::json::value& working, const boost::json::value& delta) {
    // Consumes the returned result, so the compiler cannot discard it as unused.
    benchmark::DoNotOptimize(JsonDiff::ApplyPatchWithin(working, delta, JsonDiff::MaxIndex));
}

void PatchMergeIntoCopy(boost::json::value& working, const boost::json::value& delta) {
    // Copies the whole 20-line state for each delta, so the cost follows the size of the state and
    // not that of the delta. The working value is replaced only after the patch returns; an
    // exception from it would leave the old state in place.
    boost::json::value copy = working;
    JsonDiff::ApplyPatch(copy, delta);
    working = std::move(copy);
}

BENCHMARK_CAPTURE(MergeStream, InPlace, PatchInPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MergeStream, AllOrNothingValidateThenMerge, PatchValidateThenMerge)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MergeStream, BoundedOneWalk, PatchBoundedOneWalk)->Unit(benchmark::kMicrosecond);
// Reported in milliseconds, unlike the other three, because an iteration makes 500 full copies of
// the state.
BENCHMARK_CAPTURE(MergeStream, AllOrNothingMergeIntoCopy, PatchMergeIntoCopy)->Unit(benchmark::kMillisecond);

// ---- compressed frames -----------------------------------------------------------------------------

std::string PositionFrameJson() {
    std::string json = R"({"Position":[)";
    for (int block = 0; block < 3; ++block) {
        json += std::string(block ? "," : "") + R"({"Timestamp":"2023-07-09T14:03:12.345Z","Entries":{)";
        for (int i = 0; i < LineCount; ++i)
            json += std::string(i ? "," : "") + '"' + Number(i) + R"(":{"Status":"OnTrack","X":)" +
                    std::to_string(-1200 + i * 97) + R"(,"Y":)" + std::to_string(3400 - i * 131) +
                    R"(,"Z":0})";
        json += "}}";
    }
    return json + "]}";
}

void DecodePositionFrame(benchmark::State& state) {
    // The quotes make the frame a JSON string holding the base64 text, and the decoder is handed
    // it with them.
    std::string frame = '"' + SessionGen::Compressor().DeflateBase64(PositionFrameJson()) + '"';
    std::string buffer;
    for (auto _ : state)
        benchmark::DoNotOptimize(StreamLibrary::DecodeCompressedFrame(frame, buffer).size());
    // Counts the bytes of the decoded JSON, not of the compressed frame. The text is generated
    // again just for its size, after the timed loop.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PositionFrameJson().size()));
}
BENCHMARK(DecodePositionFrame);

void DecodeAndApplyPositionFrame(benchmark::State& state) {
    std::string frame = '"' + SessionGen::Compressor().DeflateBase64(PositionFrameJson()) + '"';
    std::string buffer;
    StreamFeeds::PositionSeries series;
    for (auto _ : state) {
        std::string_view json = StreamLibrary::DecodeCompressedFrame(frame, buffer);
        // The capacity counts from the first byte of the view, so this relies on the decoded text
        // starting at the beginning of buffer, with simdjson's padding fitting between its end and
        // the capacity. The buffer must stay unchanged until the apply returns, since the view
        // does not own its text.
        JsonDiff::ApplyDiffPadded(simdjson::padded_string_view(json, buffer.capacity()), series, true);
    }
}
BENCHMARK(DecodeAndApplyPositionFrame);

} // namespace

BENCHMARK_MAIN();
