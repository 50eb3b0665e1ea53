// Writing the archive's files: whole small files, and buffered line-by-line streams.
#pragma once

#include <boost/json/value.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace SessionGen {

// Writes the whole file, creating its folder; throws std::runtime_error naming the file on failure.
void WriteTextFile(const std::filesystem::path& file, std::string_view text);
void WriteBinaryFile(const std::filesystem::path& file, std::string_view bytes);

// Indented JSON for files people read (the circuit asset); arrays of plain values stay on one line.
std::string PrettyJson(const boost::json::value& value);

// A file written in large blocks; the stream files of a full race hold millions of lines.
class BufferedFile {
public:
    explicit BufferedFile(const std::filesystem::path& file);
    void Write(std::string_view text);
    void Close(); // flushes and checks the write; throws on failure
    [[nodiscard]] uint64_t Size() const { return written + buffer.size(); }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    void Drain();

    std::filesystem::path path;
    std::unique_ptr<std::FILE, Closer> handle;
    std::string buffer;
    uint64_t written = 0;
};

} // namespace SessionGen
