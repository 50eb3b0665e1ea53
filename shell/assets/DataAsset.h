// The base of authored data assets loaded from the content catalogue, each identified by an AssetID.
#pragma once

#include "engine/assets/Asset.h"

#include <boost/describe/class.hpp>
#include <string>

namespace Korvane {

class IAsset : public engine::Asset {
public:
    std::string AssetID;

    BOOST_DESCRIBE_CLASS(IAsset, (), (AssetID), (), ())
};

class DataAsset : public IAsset {
public:
    BOOST_DESCRIBE_CLASS(DataAsset, (IAsset), (), (), ())
};

} // namespace Korvane
