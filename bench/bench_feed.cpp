// Cost of a whole archived race in the feed stores: loading it from disk (beside the floor of
// parsing and inflating the same files while storing nothing), the largest topics read alone, the
// memory it holds once loaded, a forward tick of 1/30 s of the full snapshot, and a jump to a
// random time.
//
// The race comes from TIMING_BENCH_ARCHIVE (a session folder, or a content root holding
// SessionInfo.json) or is generated once into a folder beside this program.
#include "engine/core/Log.h"
#include "feed/handler/FeedHandler.h"
#include "feed/handler/FeedStore.h"
#include "feed/library/PageMemory.h"
#include "feed/processor/OmbrixData2.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/topics/DriverRacePage.h"
#include "tools/feed/ArchiveLoader.h"
#include "tools/sessiongen/Generator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <random>
#include <simdjson.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

using Clock = std::chrono::steady_clock;
using StreamFeeds::OmbrixDataProcessor2;

constexpr double MB = 1e6;
constexpr engine::TimeSpan Tick = engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond / 30);

std::filesystem::path SessionFolderUnder(const std::filesystem::path& root) {
    if (std::filesystem::exists(root / "ArchiveStatus.json")) return root;
    const auto info = boost::json::parse(FeedTool::ReadFile(root / "SessionInfo.json"));
    return root / std::string(info.at("Path").as_string());
}

std::filesystem::path RaceFolder() {
    if (const char* given = std::getenv("TIMING_BENCH_ARCHIVE")) return SessionFolderUnder(given);
    const auto cache = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-feed-race";
    if (!std::filesystem::exists(cache / "SessionInfo.json")) {
        std::fprintf(stderr, "Generating a full race into %s ...\n", cache.string().c_str());
        SessionGen::Options options;
        options.Kind = SessionGen::SessionKind::Race;
        options.Seed = 1;
        options.Out = cache;
        SessionGen::Generate(options);
    }
    return SessionFolderUnder(cache);
}

// Resident and peak resident bytes of this process.
struct Resident {
    double Current = 0;
    double Peak = 0;
};

Resident ReadResident() {
    Resident resident;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kilobytes = 0;
        if (key == "VmRSS:" && status >> kilobytes) resident.Current = kilobytes * 1024;
        if (key == "VmHWM:" && status >> kilobytes) resident.Peak = kilobytes * 1024;
    }
    return resident;
}

// Starts the peak over from the current resident size; false where the kernel does not allow it.
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

// With BENCH_FEED_RSS_TRACE=FILE, the resident memory over the first load, to find where its peak
// lies: a line per sample of milliseconds since the start, anonymous and file-backed resident KB
// (the mapped topic files are the latter) and the KB the page cache holds.
class ResidentTrace {
public:
    ResidentTrace() {
        const char* file = std::getenv("BENCH_FEED_RSS_TRACE");
        if (!file) return;
        sampler = std::jthread([this, out = std::ofstream(file)](std::stop_token stop) mutable {
            const auto started = Clock::now();
            while (!stop.stop_requested()) {
                std::ifstream status("/proc/self/status");
                std::string key;
                double kilobytes = 0, anonymous = 0, fileBacked = 0;
                while (status >> key) {
                    if (key == "RssAnon:" && status >> kilobytes) anonymous = kilobytes;
                    if (key == "RssFile:" && status >> kilobytes) fileBacked = kilobytes;
                }
                out << std::chrono::duration<double, std::milli>(Clock::now() - started).count() << ' '
                    << anonymous << ' ' << fileBacked << ' ' << StreamLibrary::PageCache::Cached() / 1024 << '\n';
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }

private:
    std::jthread sampler;
};

double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

struct LoadedRace {
    std::filesystem::path Folder;
    std::shared_ptr<OmbrixDataProcessor2> Processor;
    FeedTool::ArchiveLoad Load;
    engine::DateTime Epoch;
    engine::TimeSpan Duration;
    // Growth from before to after the load.
    double ResidentGrowth = 0;
    double PeakGrowth = -1; // unknown when the peak could not be reset
    double HeapGrowth = 0;
};

LoadedRace& Race() {
    static LoadedRace race = [] {
        LoadedRace loaded;
        loaded.Folder = RaceFolder();
        malloc_trim(0);
        const bool peakReset = ResetPeak();
        const Resident before = ReadResident();
        const double heapBefore = HeapInUse();
        loaded.Processor = OmbrixDataProcessor2::InstanceOf();
        std::optional<ResidentTrace> trace(std::in_place);
        loaded.Load = FeedTool::LoadArchive(loaded.Folder, *loaded.Processor);
        trace.reset();
        const Resident after = ReadResident();
        loaded.ResidentGrowth = after.Current - before.Current;
        if (peakReset) loaded.PeakGrowth = after.Peak - before.Current;
        loaded.HeapGrowth = HeapInUse() - heapBefore;
        loaded.Epoch = loaded.Processor->Epoc();
        loaded.Duration = loaded.Processor->End() - loaded.Epoch;
        return loaded;
    }();
    return race;
}

class Base64 {
public:
    Base64() {
        values.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            values[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    }
    bool Decode(std::string_view text, std::vector<unsigned char>& out) const {
        out.clear();
        unsigned bits = 0;
        int count = 0;
        for (char c : text) {
            if (c == '=') break;
            const int value = values[static_cast<unsigned char>(c)];
            if (value < 0) return false;
            bits = (bits << 6) | unsigned(value);
            if (++count == 4) {
                out.push_back(static_cast<unsigned char>(bits >> 16));
                out.push_back(static_cast<unsigned char>(bits >> 8));
                out.push_back(static_cast<unsigned char>(bits));
                bits = 0;
                count = 0;
            }
        }
        if (count == 3) {
            out.push_back(static_cast<unsigned char>(bits >> 10));
            out.push_back(static_cast<unsigned char>(bits >> 2));
        } else if (count == 2) {
            out.push_back(static_cast<unsigned char>(bits >> 4));
        }
        return true;
    }

private:
    std::array<signed char, 256> values{};
};

class RawInflater {
public:
    RawInflater() { inflateInit2(&stream, -15); }
    ~RawInflater() { inflateEnd(&stream); }
    RawInflater(const RawInflater&) = delete;
    RawInflater& operator=(const RawInflater&) = delete;

    // Bytes inflated, or 0 when the data is corrupt.
    std::size_t Inflate(std::vector<unsigned char>& in) {
        inflateReset(&stream);
        stream.next_in = in.data();
        stream.avail_in = static_cast<uInt>(in.size());
        std::size_t total = 0;
        while (true) {
            if (out.size() < total + 64 * 1024) out.resize(total + 64 * 1024);
            stream.next_out = out.data() + total;
            stream.avail_out = static_cast<uInt>(out.size() - total);
            const int result = inflate(&stream, Z_NO_FLUSH);
            total = out.size() - stream.avail_out;
            if (result == Z_STREAM_END) return total;
            if (result != Z_OK) return 0;
        }
    }

private:
    z_stream stream{};
    std::vector<unsigned char> out;
};

struct FloorCounts {
    std::uint64_t Bytes = 0;
    std::uint64_t Lines = 0;
    std::uint64_t Inflated = 0;
};

void FloorOfFile(const FeedTool::TopicFile& topic, simdjson::dom::parser& parser, const Base64& base64,
                 RawInflater& inflater, std::vector<unsigned char>& compressed, FloorCounts& counts) {
    auto loaded = simdjson::padded_string::load(topic.File.string());
    if (loaded.error()) return;
    const simdjson::padded_string& text = loaded.value_unsafe();
    const bool isCompressed = topic.Topic.ends_with(".z");
    std::string_view rest(text.data(), text.size());
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    counts.Bytes += text.size();
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t start = line.find_first_of("{[\"");
        if (start == std::string_view::npos) continue;
        const std::string_view json = line.substr(start);
        // The rest of the file and the string's padding follow every line, so it is padded in place.
        simdjson::dom::element element;
        if (parser.parse(json.data(), json.size(), false).get(element)) continue;
        ++counts.Lines;
        std::string_view payload;
        if (isCompressed && !element.get_string().get(payload) && base64.Decode(payload, compressed))
            counts.Inflated += inflater.Inflate(compressed);
    }
}

// Archive text read a second ("Archive=72M/s"), and the archive's size.
void SetRate(benchmark::State& state, double bytesPerIteration) {
    state.counters["Archive"] = benchmark::Counter(bytesPerIteration * double(state.iterations()),
                                                   benchmark::Counter::kIsRate, benchmark::Counter::kIs1000);
    state.counters["ArchiveMB"] = bytesPerIteration / MB;
}

void BM_LoadedRaceMemory(benchmark::State& state) {
    const LoadedRace& race = Race();
    for (auto _ : state) {
        // Measured once, when the race was first loaded, before any other benchmark ran.
    }
    const double archive = double(race.Load.Bytes());
    state.counters["ArchiveMB"] = archive / MB;
    state.counters["RSSGrowthMB"] = race.ResidentGrowth / MB;
    state.counters["RSSPerArchive"] = race.ResidentGrowth / archive;
    state.counters["HeapGrowthMB"] = race.HeapGrowth / MB;
    if (race.PeakGrowth >= 0) {
        state.counters["PeakGrowthMB"] = race.PeakGrowth / MB;
        state.counters["PeakPerArchive"] = race.PeakGrowth / archive;
    }
    std::size_t stored = 0;
    for (const auto& handler : race.Processor->Handlers())
        stored += handler->Store().MemoryUsage();
    state.counters["StoredMB"] = double(stored) / MB;
    // The states kept inside TimingData's long keyframe spans, and their bytes (the rest of
    // HeapGrowthMB is the stored texts and what the windows hold).
    if (auto timing = std::dynamic_pointer_cast<FeedHandler::FeedHandler<StreamFeeds::DriverRacePage>>(
            race.Processor->GetFeedHandler("TimingData"))) {
        state.counters["CheckpointStates"] = double(timing->CheckpointStates());
        state.counters["CheckpointMB"] = double(timing->CheckpointBytes()) / MB;
    }
    state.counters["LoadSeconds"] = race.Load.Elapsed.count();
}

void BM_LoadArchive(benchmark::State& state) {
    const LoadedRace& race = Race();
    double bytes = 0;
    for (auto _ : state) {
        auto processor = OmbrixDataProcessor2::InstanceOf();
        const FeedTool::ArchiveLoad load = FeedTool::LoadArchive(race.Folder, *processor);
        bytes = double(load.Bytes());
        if (load.HasErrors()) state.SkipWithError("a topic file failed to load");
        state.PauseTiming();
        processor.reset();
        state.ResumeTiming();
    }
    SetRate(state, bytes);
}

void BM_LoadFloor(benchmark::State& state) {
    const LoadedRace& race = Race();
    simdjson::dom::parser parser;
    const Base64 base64;
    RawInflater inflater;
    std::vector<unsigned char> compressed;
    FloorCounts counts;
    for (auto _ : state) {
        counts = {};
        for (const auto& topic : race.Load.Topics)
            if (topic.Found) FloorOfFile(topic, parser, base64, inflater, compressed, counts);
        benchmark::DoNotOptimize(counts);
    }
    SetRate(state, double(counts.Bytes));
    state.counters["Lines"] = double(counts.Lines);
    state.counters["InflatedMB"] = double(counts.Inflated) / MB;
}

// One topic file read by its store on the calling thread alone, for the three largest topics: the
// slowest topic bounds the parallel load.
void BM_ReadTopic(benchmark::State& state, std::string topic) {
    const LoadedRace& race = Race();
    const auto found = std::find_if(race.Load.Topics.begin(), race.Load.Topics.end(),
                                    [&](const FeedTool::TopicFile& file) { return file.Topic == topic; });
    if (found == race.Load.Topics.end() || !found->Found) {
        state.SkipWithError("the race has no such topic file");
        return;
    }
    std::string text = FeedTool::ReadFile(found->File);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    for (auto _ : state) {
        state.PauseTiming();
        auto processor = OmbrixDataProcessor2::InstanceOf();
        processor->BuildFeedHandlers(race.Load.SessionType);
        auto handler = processor->GetFeedHandler(topic);
        state.ResumeTiming();
        handler->Read(text);
        state.PauseTiming();
        processor.reset();
        state.ResumeTiming();
    }
    SetRate(state, double(text.size()));
}

// Per-seek times as counters: the mean alone hides the seeks that rebuild the snapshot.
class SeekTimes {
public:
    template <class F> void Measure(F seek) {
        const auto started = Clock::now();
        seek();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    }
    void Report(benchmark::State& state) {
        if (times.empty()) return;
        std::sort(times.begin(), times.end());
        auto at = [&](double q) {
            return times[std::min(times.size() - 1, std::size_t(q * double(times.size())))];
        };
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = times.back();
    }

private:
    std::vector<double> times;
};

// Steps the snapshot forward through the whole race, one frame of a 30 Hz display at a time.
void BM_ForwardTick(benchmark::State& state) {
    LoadedRace& race = Race();
    std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
    engine::TimeSpan at = engine::TimeSpan::Zero();
    race.Processor->Seek(race.Epoch + at, snapshot);
    SeekTimes times;
    int rebuilt = 0;
    for (auto _ : state) {
        at = at + Tick;
        if (at > race.Duration) {
            state.PauseTiming();
            at = engine::TimeSpan::Zero();
            race.Processor->Seek(race.Epoch + at, snapshot);
            state.ResumeTiming();
            continue;
        }
        auto previous = snapshot;
        times.Measure([&] { race.Processor->Seek(race.Epoch + at, snapshot); });
        rebuilt += snapshot != previous;
        benchmark::DoNotOptimize(snapshot);
    }
    times.Report(state);
    state.counters["Rebuilt"] = double(rebuilt);
}

void BM_RandomJump(benchmark::State& state) {
    LoadedRace& race = Race();
    std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
    std::mt19937_64 random(42);
    std::uniform_int_distribution<int64_t> anywhere(0, race.Duration.Ticks());
    SeekTimes times;
    for (auto _ : state) {
        const engine::TimeSpan at = engine::TimeSpan::FromTicks(anywhere(random));
        times.Measure([&] { race.Processor->Seek(race.Epoch + at, snapshot); });
        benchmark::DoNotOptimize(snapshot);
    }
    times.Report(state);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The stores' progress lines would bury the results; their warnings and errors still show.
    engine::Log::SetHandler([](engine::LogType type, const std::string& text) {
        if (type != engine::LogType::Log) engine::Log::DefaultHandler()(type, text);
    });
    // Loaded first, so that the memory figures see a process that has not held a race before.
    try {
        Race();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_feed: no race to measure: %s\n", e.what());
        return 1;
    }
    const LoadedRace& race = Race();
    const auto ticks = static_cast<benchmark::IterationCount>(race.Duration.Ticks() / Tick.Ticks());
    std::fprintf(stderr, "Race: %s, %.1f MB of topic streams, %s long\n", race.Folder.string().c_str(),
                 double(race.Load.Bytes()) / MB, race.Duration.ToString().c_str());

    benchmark::RegisterBenchmark("BM_LoadedRaceMemory", BM_LoadedRaceMemory)->Iterations(1);
    benchmark::RegisterBenchmark("BM_LoadArchive", BM_LoadArchive)->Unit(benchmark::kMillisecond)->MinTime(3);
    benchmark::RegisterBenchmark("BM_LoadFloor", BM_LoadFloor)->Unit(benchmark::kMillisecond)->MinTime(3);
    for (const char* topic : {"Position.z", "CarData.z", "TimingData"})
        benchmark::RegisterBenchmark((std::string("BM_ReadTopic/") + topic).c_str(), BM_ReadTopic, topic)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1);
    benchmark::RegisterBenchmark("BM_ForwardTick", BM_ForwardTick)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(std::max<benchmark::IterationCount>(ticks, 1));
    benchmark::RegisterBenchmark("BM_RandomJump", BM_RandomJump)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(2000);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
