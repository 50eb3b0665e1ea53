// Items prepared on a worker pool and finished one by one, in order, on the calling thread: the
// shape of a load whose parsing is independent per item but whose storing is not.
#pragma once

#include "feed/library/WorkerPool.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

namespace StreamLibrary {

// Runs prepare(i) for every item (on the pool's threads, and on the calling thread when item i is
// next and nobody took it yet) and finish(i) on the calling thread in index order, each after its
// prepare. Items are taken in order while the weights of the prepared but unfinished ones stay
// within budget (the next item to finish is always taken), which bounds the memory prepared ahead.
// finish answering false stops the run: items not yet taken are never prepared. prepare must not
// throw; an exception from finish ends the run after the items in progress are prepared.
void RunInOrder(WorkerPool& pool, std::span<const std::size_t> weights, std::size_t budget,
                const std::function<void(std::size_t)>& prepare,
                const std::function<bool(std::size_t)>& finish);

// The same for items found one after the other while the run goes: next(i) answers the weight of
// item i, or nothing when there are no more. It is called in index order, one at a time, only as
// the budget lets items be taken (what it reads to find an item, such as the pages of a mapped
// text, is touched no earlier), at most `most` times; it must not throw.
void RunInOrder(WorkerPool& pool, std::size_t most, const std::function<std::optional<std::size_t>(std::size_t)>& next,
                std::size_t budget, const std::function<void(std::size_t)>& prepare,
                const std::function<bool(std::size_t)>& finish);

} // namespace StreamLibrary
