// The topic tables: which topics, with which state classes, every session type subscribes to and
// stores, and stores made from a state class chosen at run time.
#pragma once

#include "feed/handler/FeedMapping.h"
#include "feed/handler/IFeedHandler.h"
#include "feed/library/Containers.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace FeedHandler {

class FeedHandlerFactory {
public:
    // The topics of every session type, in subscription order.
    static const std::vector<FeedMapping>& CommonSessionFeedMappings();
    // By session type ("Practice", "Qualifying", "Race"): the common topics, then the type's own.
    static const StreamLibrary::Dictionary<std::vector<FeedMapping>>& SessionFeedMappings();

    // Throws std::out_of_range for a session type the tables do not know.
    static const std::vector<FeedMapping>& GetFeedTypes(std::string_view sessionType);
    // The name of the first mapping of the session type with that state class; throws
    // std::out_of_range when there is none.
    static const std::string& GetFeedName(std::type_index type, std::string_view sessionType);
    template <class T> static const std::string& GetFeedName(std::string_view sessionType) {
        return GetFeedName(typeid(T), sessionType);
    }
    // A new store of that state class; throws std::invalid_argument for a class no table maps.
    static std::shared_ptr<IFeedHandler<>> CreateFeedHandler(std::string name, std::type_index type);
};

} // namespace FeedHandler
