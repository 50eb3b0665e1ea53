/*
 * Shares loaded images by path for as long as someone holds them. Load returns the live texture or
 * reads the file again, and LoadSprite builds on Load to share one whole-texture sprite the same
 * way. Both work on one static map of weak pointers, which has no lock.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Weak, so the cache keeps nothing alive. A live sprite holds its texture, which keeps the entry
// from being swept.
struct Entry {
    std::weak_ptr<Texture> texture;
    std::weak_ptr<Sprite> sprite;
};

std::unordered_map<std::string, Entry>& Entries() {
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}

// Image files are small; one that is larger is refused rather than read whole.
constexpr std::streamoff MaximumFileBytes = 64 << 20;

std::shared_ptr<Texture> ReadFile(const std::string& path) {
    // Opened at the end, so tellg gives the file's size before anything is read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        Log::Warning("Image {0} could not be opened", path);
        return nullptr;
    }
    const std::streamoff size = file.tellg();
    if (size > MaximumFileBytes) {
        Log::Warning("Image {0} is larger than {1} bytes", path, static_cast<long long>(MaximumFileBytes));
        return nullptr;
    }
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), size);
    if (path.ends_with(".svg")) {
        return Texture::DecodeSvg({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, 0, 0, path);
    }
    // Decoded off the main thread: a page's pictures load long before they are drawn.
    return Texture::DecodeInBackground(std::move(bytes), path);
}

} // namespace

std::shared_ptr<Texture> TextureCache::Load(const std::string& path) {
    auto& entries = Entries();
    // Swept on each load, so paths whose textures are gone do not pile up.
    std::erase_if(entries, [](const auto& each) { return each.second.texture.expired(); });
    Entry& entry = entries[path];
    if (auto held = entry.texture.lock()) return held;
    auto texture = ReadFile(path);
    if (!texture) {
        // Removes the entry made by the lookup above, so a failed path is not counted and the next
        // call tries the file again.
        entries.erase(path);
        return nullptr;
    }
    entry.texture = texture;
    return texture;
}

std::shared_ptr<Sprite> TextureCache::LoadSprite(const std::string& path) {
    auto texture = Load(path);
    if (!texture) return nullptr;
    Entry& entry = Entries()[path];
    if (auto held = entry.sprite.lock(); held && held->texture() == texture) return held;
    auto sprite = Sprite::Create(texture);
    entry.sprite = sprite;
    return sprite;
}

std::size_t TextureCache::count() {
    auto& entries = Entries();
    std::erase_if(entries, [](const auto& each) { return each.second.texture.expired(); });
    return entries.size();
}

} // namespace engine
