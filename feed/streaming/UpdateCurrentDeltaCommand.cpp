/*
 * Answers a request by seeking the store to its UTC.
 */
#include "feed/streaming/UpdateCurrentDeltaCommand.h"

#include "feed/processor/OmbrixData2.h"
#include "feed/streaming/UpdateCurrentDeltaCommandRequest.h"

namespace StreamFeeds {

void UpdateCurrentDeltaCommand::Execute() {
    auto request = std::dynamic_pointer_cast<UpdateCurrentDeltaCommandRequest>(Payload());
    std::shared_ptr<OmbrixData2> data;
    // A payload of another type casts to null and fails here, before its UTC is read.
    if (!request || !Service || !Service->Seek(request->UTC, data)) return Failure();
    Result(data);
}

} // namespace StreamFeeds
