// The placeholders of a session page: a tab's page without data, and a live session that has ended.
#pragma once

namespace Korvane {

// Registers "DataNotAvailablePlaceholder" and "AwaitingSessionPlaceholder".
void RegisterPagePlaceholders();

} // namespace Korvane
