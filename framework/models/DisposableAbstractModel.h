// A model that owns disposable dependencies (such as handles of content it loaded) and disposes them
// with itself, in the order they were added. It may be disposed any number of times and stays usable:
// only its dependency list is emptied. A dependency whose disposal throws stops the loop; the
// exception reaches the caller and the list is kept, so the next Dispose starts again from the first.
// Main thread only.
#pragma once

#include "framework/models/AbstractModel.h"
#include "framework/models/IDisposable.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quillory::Common::Model {

class DisposableAbstractModel : public AbstractModel, public IDisposable {
public:
    // Appends without a duplicate check: an object added twice is disposed twice.
    void AddDependancy(std::shared_ptr<IDisposable> disposable);

    void Dispose() final { Dispose(true); }

protected:
    // Disposes the dependencies when `disposing`; overrides release their own state and call the base
    // (and add `using DisposableAbstractModel::Dispose;` to keep Dispose() visible).
    virtual void Dispose(bool disposing);

private:
    std::optional<std::vector<std::shared_ptr<IDisposable>>> disposables;
};

} // namespace Quillory::Common::Model
