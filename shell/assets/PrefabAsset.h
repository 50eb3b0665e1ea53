// The base of authored assets that stand for a loadable object, identified by an AssetID, with an icon.
#pragma once

#include "shell/assets/DataAsset.h"
#include "shell/assets/SpriteAsset.h"

#include <boost/describe/class.hpp>
#include <memory>

namespace Korvane {

class PrefabAsset : public IAsset {
public:
    std::shared_ptr<engine::Sprite> Icon;

    BOOST_DESCRIBE_CLASS(PrefabAsset, (IAsset), (Icon), (), ())
};

} // namespace Korvane
