/*
 * Writes small files in one call and long streams through a memory block, and formats JSON with
 * indentation. Write errors end in Fail, which throws with the path. A BufferedFile needs Close,
 * since the last partial block reaches the disk through it.
 */
#include "tools/sessiongen/FileOutput.h"

#include <algorithm>
#include <boost/json.hpp>
#include <stdexcept>

namespace SessionGen {
namespace json = boost::json;

namespace {

constexpr size_t BlockSize = 1 << 20;

[[noreturn]] void Fail(const std::filesystem::path& file) {
    throw std::runtime_error("cannot write " + file.string());
}

bool IsPlain(const json::value& v) {
    return !v.is_object() && !v.is_array();
}

// Members are indented two spaces per level below this one: at depth 1 they get four, the closing
// bracket two.
void Pretty(const json::value& v, std::string& out, int depth) {
    const std::string pad(static_cast<size_t>(depth + 1) * 2, ' ');
    const std::string closePad(static_cast<size_t>(depth) * 2, ' ');
    if (v.is_object()) {
        const auto& o = v.get_object();
        if (o.empty()) return void(out += "{}");
        out += "{\n";
        size_t i = 0;
        for (const auto& member : o) {
            // The key goes through the serializer so that it is quoted and escaped.
            out += pad + json::serialize(json::value(member.key())) + ": ";
            Pretty(member.value(), out, depth + 1);
            out += ++i < o.size() ? ",\n" : "\n";
        }
        out += closePad + "}";
    } else if (v.is_array()) {
        const auto& a = v.get_array();
        // An empty array counts as flat too and prints as "[]".
        const bool flat = std::all_of(a.begin(), a.end(), IsPlain);
        if (flat) return void(out += json::serialize(a));
        out += "[\n";
        for (size_t i = 0; i < a.size(); ++i) {
            out += pad;
            Pretty(a[i], out, depth + 1);
            out += i + 1 < a.size() ? ",\n" : "\n";
        }
        out += closePad + "]";
    } else {
        out += json::serialize(v);
    }
}

} // namespace

void WriteBinaryFile(const std::filesystem::path& file, std::string_view bytes) {
    // A folder that could not be created shows up as a failed fopen below, which names the file.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) Fail(file);
    // The handle is released first, otherwise the unique_ptr would close it a second time. The
    // result matters because stdio may report a failed write only on closing.
    if (std::fclose(f.release()) != 0) Fail(file);
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
    WriteBinaryFile(file, text);
}

std::string PrettyJson(const json::value& value) {
    std::string out;
    Pretty(value, out, 0);
    out += "\n";
    return out;
}

BufferedFile::BufferedFile(const std::filesystem::path& file)
    : path(file) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    handle.reset(std::fopen(file.c_str(), "wb"));
    if (!handle) Fail(file);
    // The slack beyond the block lets the text that crosses the limit fit, if it is short, without
    // reallocating.
    buffer.reserve(BlockSize + 4096);
}

void BufferedFile::Write(std::string_view text) {
    buffer.append(text);
    // Text is not split at the limit: 1,048,000 buffered bytes plus 1,000 go out as one block of
    // 1,049,000.
    if (buffer.size() >= BlockSize) Drain();
}

void BufferedFile::Drain() {
    if (!handle) Fail(path);
    if (!buffer.empty() && std::fwrite(buffer.data(), 1, buffer.size(), handle.get()) != buffer.size())
        Fail(path);
    // Bytes move from the buffer to the count, so Size() gives the same sum before and after.
    written += buffer.size();
    buffer.clear();
}

void BufferedFile::Close() {
    // A second Close does nothing, because the first one released the handle.
    if (!handle) return;
    Drain();
    if (std::fclose(handle.release()) != 0) Fail(path);
}

} // namespace SessionGen
