// The empty base of plain data models (distinct from the framework's context-managed Model).
#pragma once

namespace Quillory::Common::Model {

class AbstractModel {
public:
    virtual ~AbstractModel() = default;

protected:
    AbstractModel() = default;
};

} // namespace Quillory::Common::Model
