#pragma once
// The plain base of view models: view state that views read; never configured by a context.

namespace Quillory::Velloch::Framework {

class ViewModel {
public:
    virtual ~ViewModel() = default;
};

} // namespace Quillory::Velloch::Framework
