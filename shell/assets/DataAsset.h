// The base of authored data assets loaded from the content catalogue.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Korvane {

class DataAsset {
public:
    virtual ~DataAsset() = default;

    std::string AssetID;

    BOOST_DESCRIBE_CLASS(DataAsset, (), (AssetID), (), ())
};

} // namespace Korvane
