// Loads any remote file; the root context maps it as a prototype.
#pragma once

#include "framework/services/resource/ResourceService.h"

namespace Quillory::Velloch::Framework::Services::Resource {

class GenericResourceLoaderService : public ResourceService {};

} // namespace Quillory::Velloch::Framework::Services::Resource
