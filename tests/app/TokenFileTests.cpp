// The access token of a launch read from --token-file: trimmed, and a file that is not one refused.
#include "app/Options.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(TokenFile, IsReadTrimmedAndAFolderOrAMissingFileIsRefused) {
    const auto folder = std::filesystem::temp_directory_path() / ("token-file-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is read. Both the carriage return and the line feed have to be trimmed.
    std::ofstream(folder / "token") << "abc123\r\n";
    app::Options options;
    options.mode = "live";
    options.target = "http://127.0.0.1:9/signalr";

    options.tokenFile = (folder / "token").string();
    EXPECT_EQ(app::SessionDescription(options)->JwtToken, "abc123");
    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    // The folder exists and "none" was never created, so the two refusals have different causes
    // and must give different messages.
    for (const Case& c : {Case{folder, "is a folder"}, Case{folder / "none", "cannot read the token file"}}) {
        options.tokenFile = c.file.string();
        try {
            app::SessionDescription(options);
            // Reached only when nothing was thrown; without it a silently accepted file would
            // pass.
            ADD_FAILURE() << c.file << ": no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
