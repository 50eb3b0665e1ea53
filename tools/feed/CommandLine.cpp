/*
 * Turns command-line arguments into one JSON document about an archived session: load statistics,
 * the snapshot of all topics at a time, or one topic's state at a time. RunCommandLine fills a
 * Request and rejects option sets that make no sense; Run then loads the folder into the shared
 * processor and picks the JSON builder. Failures below RunCommandLine travel as exceptions and
 * become a single line on err with ExitBadInput. The document goes to out and all messages to err,
 * so out can be piped into a JSON reader.
 */
#include "tools/feed/CommandLine.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "engine/json/PrettyJson.h"
#include "tools/feed/ArchiveLoader.h"
#include "tools/feed/FeedStats.h"
#include "tools/feed/StateJson.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace FeedTool {

namespace {

constexpr int ExitDone = 0;
constexpr int ExitBadInput = 1;
constexpr int ExitUsage = 2;
constexpr int ExitPartial = 3;

// The parsed options as given. At stays text until Run converts it, so a malformed time is
// reported as an InputError like other bad input.
struct Request {
    std::filesystem::path Folder;
    bool Stats = false;
    bool Snapshot = false;
    std::string Topic;
    std::string At;
    bool Compact = false;
};

// A failure with a message for the user; the command line prints it and exits with ExitBadInput.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stores log their progress; only their warnings and errors concern the user, on err.
class LogToStream {
public:
    // SetHandler hands back the handler it replaces, which is kept for the destructor. The lambda
    // holds err by reference, so the stream must outlive this object.
    explicit LogToStream(std::ostream& err)
        : previous(engine::Log::SetHandler([&err](engine::LogType type, const std::string& text) {
            if (type != engine::LogType::Log)
                err << "[" << engine::Log::TypeName(type) << "] " << text << "\n";
        })) {}
    // Runs during unwinding too, so an exception from Run cannot leave a handler installed that
    // refers to a stream the caller may have destroyed.
    ~LogToStream() { engine::Log::SetHandler(previous); }
    // A copy would restore the previous handler a second time, possibly over one installed later.
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;

private:
    engine::LogHandler previous;
};

// Zero is accepted and means the epoch itself; a negative time is refused with the same message as
// unreadable text.
engine::TimeSpan SessionTime(const std::string& text) {
    engine::TimeSpan time;
    if (!engine::TimeSpan::TryParse(text, time) || time < engine::TimeSpan::Zero())
        throw InputError("Bad time '" + text + "': expected the session time as HH:MM:SS.fff");
    return time;
}

// MinValue stands for an epoch that was not found. Adding a session time to it would give a
// meaningless UTC, so both time queries get their epoch through here.
engine::DateTime EpochOf(StreamFeeds::OmbrixDataProcessor2& processor) {
    const engine::DateTime epoch = processor.Epoc();
    if (epoch == engine::DateTime::MinValue())
        throw InputError("The archive has no clock frame, so its session times are unknown");
    return epoch;
}

// Joins the feed names for the unknown-topic message; the separator is put before each name but
// the first, so none trails.
std::string TopicNames(StreamFeeds::OmbrixDataProcessor2& processor) {
    std::string names;
    for (const auto& handler : processor.Handlers())
        names += (names.empty() ? "" : ", ") + handler->FeedName();
    return names;
}

// Seeks a window over the topic's store to the epoch plus the session time. The topic is looked up
// before the epoch, so a mistyped name is reported with the list of topics even when the archive
// has no clock frame.
boost::json::value TopicAt(StreamFeeds::OmbrixDataProcessor2& processor, const ArchiveLoad& load,
                           const std::string& topic, engine::TimeSpan at) {
    auto handler = processor.GetFeedHandler(topic);
    if (!handler)
        throw InputError("Unknown topic '" + topic + "' for a " + load.SessionType +
                         " session; its topics are " + TopicNames(processor));
    // With an epoch of 12:00:00 and a session time of 00:10:00 the seek goes to 12:10:00 UTC.
    const engine::DateTime utc = EpochOf(processor) + at;
    auto window = handler->GetWindow();
    // Index, Timestamp and State below describe the position this seek leaves the window at, so it
    // has to come first. At repeats the time asked for, while Timestamp is the window's own.
    window->Seek(utc);
    return boost::json::object{{"Topic", topic},
                               {"At", at.ToString()},
                               {"Utc", engine::json::ToJson(utc)},
                               {"Index", window->Index()},
                               {"Timestamp", window->Timestamp().ToString()},
                               {"State", StateJson(*window)}};
}

boost::json::value SnapshotAt(StreamFeeds::OmbrixDataProcessor2& processor, engine::TimeSpan at) {
    const engine::DateTime utc = EpochOf(processor) + at;
    std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
    // A failed seek and a successful one that yields no snapshot are reported alike; past this
    // line the pointer can be dereferenced.
    if (!processor.Seek(utc, snapshot) || !snapshot) throw InputError("No snapshot at " + at.ToString());
    return boost::json::object{
        {"At", at.ToString()}, {"Utc", engine::json::ToJson(utc)}, {"Snapshot", SnapshotJson(*snapshot)}};
}

int Run(const Request& request, std::ostream& out, std::ostream& err) {
    std::optional<engine::TimeSpan> at;
    // Parsed before the load, so a bad time fails without reading the archive. It stays empty for
    // --stats, whose branch below never dereferences it.
    if (!request.Stats) at = SessionTime(request.At);
    // Installed before the load, so warnings logged while the stores fill reach err.
    LogToStream logging(err);
    auto processor = StreamFeeds::OmbrixDataProcessor2::InstanceOf();
    const ArchiveLoad load = LoadArchive(request.Folder, *processor);
    // Neither this warning nor the per-topic ones below stop the run; whatever was loaded is still
    // printed.
    if (!load.StatusProblem.empty())
        err << "timing-feed: warning: " << load.StatusProblem << "; a replay would refuse this archive\n";
    for (const auto& topic : load.Topics) {
        if (!topic.Found) err << "timing-feed: warning: no " << topic.File.string() << "\n";
        if (!topic.Error.empty()) err << "timing-feed: " << topic.Error << "\n";
    }
    boost::json::value json;
    // The checks in RunCommandLine leave exactly one mode: without --stats and --snapshot the
    // topic name is known not to be empty.
    if (request.Stats)
        json = StatsJson(load, *processor);
    else if (request.Snapshot)
        json = SnapshotAt(*processor, *at);
    else
        json = TopicAt(*processor, load, request.Topic, *at);
    out << (request.Compact ? engine::json::Write(json) : engine::json::WritePretty(json)) << "\n";
    // Decided only after the JSON is written, so ExitPartial tells the caller that a document
    // exists but may be incomplete.
    return load.HasErrors() ? ExitPartial : ExitDone;
}

} // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Loads an archived session folder into the feed stores and prints what they hold as JSON."};
    app.footer("Exit codes: 0 done, 1 bad input or unusable archive, 2 bad usage, 3 printed but a topic "
               "file failed part-way.");
    Request request;
    app.add_option("folder", request.Folder, "Session folder (holds SessionInfo.json and the topic files)")
        ->required();
    auto* stats = app.add_flag("--stats", request.Stats, "Entries, keyframes and bytes per topic");
    auto* snapshot = app.add_flag("--snapshot", request.Snapshot, "The snapshot of every topic at --at");
    auto* topic =
        app.add_option("--topic", request.Topic, "The state of one topic (by its feed name) at --at");
    auto* at = app.add_option("--at", request.At, "Session time from the epoch, HH:MM:SS.fff");
    app.add_flag("--compact", request.Compact, "Print compact JSON instead of indented");
    // excludes returns the option it is called on, so the whole chain applies to --stats. CLI11
    // makes each exclusion mutual, so the order of the arguments does not matter.
    stats->excludes(snapshot)->excludes(topic)->excludes(at);
    snapshot->excludes(topic);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, out, err);
    }
    // The exclusions above forbid combinations but do not demand a mode, so that is checked by
    // hand. An empty --topic value counts as none given.
    if (!request.Stats && !request.Snapshot && request.Topic.empty()) {
        err << "timing-feed: give one of --stats, --snapshot or --topic NAME\n";
        return ExitUsage;
    }
    if (!request.Stats && request.At.empty()) {
        err << "timing-feed: --snapshot and --topic need --at HH:MM:SS.fff\n";
        return ExitUsage;
    }
    // Catches every standard exception, so errors thrown by the loader or the JSON mapping end the
    // same way as an InputError.
    try {
        return Run(request, out, err);
    } catch (const std::exception& e) {
        err << "timing-feed: " << e.what() << "\n";
        return ExitBadInput;
    }
}

} // namespace FeedTool
