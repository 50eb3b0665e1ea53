/*
 * Collects shared dependencies in a vector made on the first add, and disposes them front to back
 * before emptying it.
 */
#include "framework/models/DisposableAbstractModel.h"

namespace Quillory::Common::Model {

void DisposableAbstractModel::AddDependancy(std::shared_ptr<IDisposable> disposable) {
    if (!disposables) {
        disposables.emplace();
        disposables->reserve(1);
    }
    disposables->push_back(std::move(disposable));
}

void DisposableAbstractModel::Dispose(bool disposing) {
    if (!disposing || !disposables) return;
    // By index: a dependency may add another while it is disposed.
    for (std::size_t i = 0; i < disposables->size(); ++i) {
        // A copy, not a reference: an add during Dispose may reallocate the vector.
        const std::shared_ptr<IDisposable> dependency = (*disposables)[i];
        if (dependency) dependency->Dispose();
    }
    disposables->clear();
}

} // namespace Quillory::Common::Model
