/*
 * Keeps the list of consumers that saw the current state: Seen adds to it, Updated empties it.
 */
#include "feed/topics/Notifier.h"

#include <algorithm>

namespace StreamFeeds {

void Notifier::Updated() {
    _seenBy.clear();
}

bool Notifier::Seen(std::type_index consumer) {
    // A repeated call finds its entry here, so no consumer is listed twice.
    if (std::find(_seenBy.begin(), _seenBy.end(), consumer) != _seenBy.end()) return true;
    _seenBy.push_back(consumer);
    return false;
}

} // namespace StreamFeeds
