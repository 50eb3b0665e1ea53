// A file entry of the page data: a file of the content folder (Local) or one on the asset server.
#pragma once

#include "framework/values/ValueObject.h"

#include <string>

namespace Korvane {

class FileVO : public Quillory::Common::Model::VO::ValueObject {
public:
    bool Local = false;
    std::string File;
    std::string Name;

protected:
    FileVO() = default;
};

class TyreConfigVO : public FileVO {};

} // namespace Korvane
