/*
 * Start launches a coroutine that suspends for the delay, then asks the client for its cache and
 * runs one maintenance pass if there is one.
 */
#include "shell/behaviours/HttpCacheComponent.h"

#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"

#include <chrono>

namespace Korvane {

void HttpCacheComponent::Start() {
    StartRoutine(PurgeLater());
}

engine::Routine HttpCacheComponent::PurgeLater() {
    co_await engine::WaitForSeconds(CachePurgeDelay);
    if (auto* cache = engine::net::HttpClient::Instance().cache())
        cache->Maintain(std::chrono::days(CacheDays), CacheBytes());
}

} // namespace Korvane
