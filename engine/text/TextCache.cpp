/*
 * Finds laid-out text through a hash map and tracks recency in a list that owns the entries. The
 * map's keys are views into those entries, so the two must change together. Get moves a hit to the
 * front, or builds, inserts and trims from the back. bytes_ is the running sum of the entries'
 * costs that Trim holds against the budget.
 */
#include "engine/text/TextCache.h"

#include <functional>

namespace engine {

namespace {

constexpr Color32 White{255, 255, 255, 255};

std::size_t BytesOf(const TextLayout& layout, std::size_t textBytes) {
    std::size_t bytes = sizeof(TextLayout) + textBytes + layout.text().size() +
                        layout.characters().size() * sizeof(TextCharacter) +
                        layout.glyphs().size() * sizeof(TextLayout::Glyph) +
                        layout.lines().size() * sizeof(TextLine);
    for (const TextLink& link : layout.links())
        bytes += sizeof(TextLink) + link.id.size() + link.text.size() + link.boxes.size() * sizeof(Rect);
    return bytes;
}

} // namespace

std::size_t TextCache::KeyHash::operator()(const KeyView& key) const {
    return std::hash<std::string_view>()(key.text) * 31 + HashValue(*key.settings);
}

TextCache& TextCache::Shared() {
    static TextCache cache;
    return cache;
}

TextCache::TextCache(std::size_t byteBudget)
    : byteBudget_(byteBudget) {}

std::shared_ptr<const TextLayout> TextCache::Get(std::string_view text, const TextSettings& settings) {
    // The recursion goes one level deep, as the copy is white; requests that differ only in colour
    // share one entry.
    if (settings.color != White) {
        TextSettings white = settings;
        white.color = White;
        return Get(text, white);
    }
    if (auto found = entries_.find(KeyView{text, &settings}); found != entries_.end()) {
        order_.splice(order_.begin(), order_, found->second);
        return found->second->layout;
    }
    ++builds_;
    auto layout = TextLayout::Build(text, settings);
    const std::size_t bytes = BytesOf(*layout, text.size()) + sizeof(Entry) + 64;
    order_.push_front({Key{std::string(text), settings}, layout, bytes});
    // The map must view the stored key, since the caller's text and settings may be gone after
    // this call.
    const Key& key = order_.front().key;
    entries_.emplace(KeyView{key.text, &key.settings}, order_.begin());
    bytes_ += bytes;
    Trim();
    return layout;
}

void TextCache::SetByteBudget(std::size_t bytes) {
    byteBudget_ = bytes;
    Trim();
}

void TextCache::Clear() {
    entries_.clear();
    order_.clear();
    bytes_ = 0;
}

// The newest entry stays even when it alone passes the budget: its caller is drawing it.
void TextCache::Trim() {
    while (bytes_ > byteBudget_ && order_.size() > 1) {
        Entry& oldest = order_.back();
        bytes_ -= oldest.bytes;
        // Erase before pop_back: the lookup hashes and compares the key that lives in this node.
        entries_.erase(KeyView{oldest.key.text, &oldest.key.settings});
        order_.pop_back();
    }
}

} // namespace engine
