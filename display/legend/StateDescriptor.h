// The explanation entries of the legend and the loading tips, authored in the catalogue: a localised
// title and description with their colours and an optional icon; a tyre entry adds a badge behind
// the icon. A column's explanation lists the states its cells show.
#pragma once

#include "engine/assets/Asset.h"
#include "ui/authoring/AuthoredValues.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Display {

class ColumnStateDescriptor {
public:
    using AuthoredColour = Quillory::Sprigo::UI::Authoring::AuthoredColour;

    std::string ResourceBundle = "Legend";
    std::string Title;
    std::string Descriptor;
    AuthoredColour TitleColor{"text.primary"};
    AuthoredColour DescriptorColor{"text.secondary"};

    void Init(std::string resourceBundle, std::string title, std::string descriptor, AuthoredColour titleColor,
              AuthoredColour descriptorColor) {
        ResourceBundle = std::move(resourceBundle);
        Title = std::move(title);
        Descriptor = std::move(descriptor);
        TitleColor = std::move(titleColor);
        DescriptorColor = std::move(descriptorColor);
    }
    BOOST_DESCRIBE_CLASS(ColumnStateDescriptor, (), (ResourceBundle, Title, Descriptor, TitleColor, DescriptorColor), (), ())
};

// TyreBackground empty: no tyre badge (the plain state entry).
class StateDescriptor : public ColumnStateDescriptor {
public:
    Quillory::Sprigo::UI::Authoring::AuthoredSprite Icon;
    AuthoredColour IconColor{"text.primary"};
    Quillory::Sprigo::UI::Authoring::AuthoredSprite TyreBackground;
    AuthoredColour TyreBackgroundColor{"text.primary"};
    BOOST_DESCRIBE_CLASS(StateDescriptor, (ColumnStateDescriptor), (Icon, IconColor, TyreBackground, TyreBackgroundColor),
                         (), ())
};
using StateDescriptorPtr = std::shared_ptr<StateDescriptor>;

class LegendDescriptorAsset {
public:
    std::string resourceBundle = "Legend";
    std::string localizedTitle;
    std::string localizedDescription;
    std::vector<StateDescriptorPtr> columnStates;
    std::string ColumnNameKey;
    BOOST_DESCRIBE_CLASS(LegendDescriptorAsset, (), (resourceBundle, localizedTitle, localizedDescription, columnStates, ColumnNameKey),
                         (), ())
};
using LegendDescriptorAssetPtr = std::shared_ptr<LegendDescriptorAsset>;

// The legend's catalogue: an explanation per column key and the general states shown under them.
class LegendAssets : public engine::Asset {
public:
    std::vector<LegendDescriptorAssetPtr> Columns;
    std::vector<StateDescriptorPtr> GeneralStates;
    BOOST_DESCRIBE_CLASS(LegendAssets, (), (Columns, GeneralStates), (), ())
};

class LoadingScreenHintCollectionAsset : public engine::Asset {
public:
    std::vector<StateDescriptorPtr> Tips;
    BOOST_DESCRIBE_CLASS(LoadingScreenHintCollectionAsset, (), (Tips), (), ())
};

} // namespace Korvane::Display
