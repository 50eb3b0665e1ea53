// Where the archive's files go under the content root, as the content server lays them out:
//   StreamingStatus.json, SessionInfo.json               (content root)
//   {year}/Index.json                                   (season index, merged with sessions already there)
//   {session Path}/SessionInfo.json, ArchiveStatus.json (session folder, with the topic files)
#pragma once

#include <boost/json/value.hpp>
#include <filesystem>

namespace SessionGen {

struct SessionPlan;

class ArchiveLayout {
public:
    // Reads the season index already in place; throws std::runtime_error, before anything is written,
    // when it is not a season index, so that a bad file is reported and left as it is.
    ArchiveLayout(std::filesystem::path root, const SessionPlan& plan);

    [[nodiscard]] const std::filesystem::path& Root() const { return root; }
    [[nodiscard]] std::filesystem::path SessionFolder() const;
    [[nodiscard]] std::filesystem::path IndexFile() const;

    void WriteStatusFiles() const;
    void WriteIndex() const;

private:
    std::filesystem::path root;
    const SessionPlan& plan;
    boost::json::value index;
};

} // namespace SessionGen
