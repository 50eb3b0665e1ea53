// Writes one complete archived session for the options: simulation steps, topic writers and the layout.
#pragma once

#include "tools/sessiongen/Options.h"
#include "tools/sessiongen/TopicWriter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace SessionGen {

struct Summary {
    std::filesystem::path SessionFolder;
    std::string Path;    // relative to the content root
    Millis Duration = 0; // recorded time
    int Laps = 0;        // race distance (races)
    std::vector<TopicSize> Topics;
    uint64_t TotalBytes = 0;
};

// Throws std::runtime_error for what cannot be written (a bad season index, an unwritable folder).
Summary Generate(const Options& options);

} // namespace SessionGen
