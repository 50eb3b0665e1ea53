// One component family's looks as a catalogue asset: the state assets in authored order. Lookups scan
// the list in order and the first match wins; nothing is cached.
#pragma once

#include "engine/assets/Asset.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Display {

template <class Look> class StateAssetList : public engine::Asset {
public:
    using LookType = Look;

    std::string AssetID;
    std::vector<std::shared_ptr<Look>> Assets;

    // The first look matching `matches`; none when nothing does (empty entries are skipped).
    template <class Pred> std::shared_ptr<Look> Find(Pred matches) const {
        for (const auto& look : Assets)
            if (look && matches(*look)) return look;
        return nullptr;
    }

    BOOST_DESCRIBE_CLASS(StateAssetList, (), (AssetID, Assets), (), ())
};

} // namespace Korvane::Display
