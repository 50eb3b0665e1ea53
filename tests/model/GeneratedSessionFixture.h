// A generated session archive loaded through the feed stores, its folder removed again.
#pragma once

#include "feed/processor/OmbrixDataProcessor2.h"
#include "tools/feed/ArchiveLoader.h"
#include "tools/sessiongen/Generator.h"

#include <boost/json/parse.hpp>
#include <filesystem>
#include <unistd.h>

namespace model_test {

// The processor answers seeks by absolute time, so tests add an offset below duration to epoch. It
// goes on working after the archive's folder has been deleted.
struct GeneratedSession {
    std::shared_ptr<StreamFeeds::OmbrixDataProcessor2> processor =
        StreamFeeds::OmbrixDataProcessor2::InstanceOf();
    engine::DateTime epoch;
    engine::TimeSpan duration;
};

inline GeneratedSession Generated(SessionGen::SessionKind kind, const char* name) {
    // The process id keeps parallel test programs apart, and the name keeps sessions of one
    // program apart.
    const auto root =
        std::filesystem::temp_directory_path() / ("timing-model-tests-" + std::to_string(getpid())) / name;
    SessionGen::Options options;
    options.Kind = kind;
    options.Seed = 7;
    options.Minutes = kind == SessionGen::SessionKind::Race ? 30.0 : 24.0;
    options.Out = root;
    SessionGen::Generate(options);
    // The generator writes the session into a subfolder of root, and this file's Path entry says
    // which.
    const auto info = boost::json::parse(FeedTool::ReadFile(root / "SessionInfo.json"));
    GeneratedSession session;
    FeedTool::LoadArchive(root / std::string(info.at("Path").as_string()), *session.processor);
    session.epoch = session.processor->Epoc();
    session.duration = session.processor->End() - session.epoch;
    std::filesystem::remove_all(root);
    // Passing an error code makes remove report a folder that still holds another session instead
    // of throwing.
    std::error_code notEmpty;
    std::filesystem::remove(root.parent_path(), notEmpty); // the program's folder, once it is empty
    return session;
}

} // namespace model_test
