// Topic states and the snapshot as JSON documents, through the described-class mapping.
#pragma once

#include "feed/handler/IWindow.h"
#include "feed/processor/OmbrixData2.h"

#include <boost/json/value.hpp>

namespace FeedTool {

// The typed state of a window over any topic store the topic tables make (null when it has none).
// Throws std::invalid_argument for a state class outside the topic tables.
boost::json::value StateJson(const FeedHandler::IWindow<>& window);

// Every topic field of the snapshot by its name (null when the session has no such topic); the two
// look-ahead queues summarised by their size and the times of their first and last items.
boost::json::value SnapshotJson(const StreamFeeds::OmbrixData2& snapshot);

} // namespace FeedTool
