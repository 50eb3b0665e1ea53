// A vertical data group ordered by its items' time instead of their Order: Ascending puts the latest
// item on top, Descending the earliest. Separators are left where they are. Every item must carry a
// time; a group holding one that does not logs it and keeps its order.
#pragma once

#include "ui/data/VerticalDataGroup.h"

namespace Quillory::Sprigo::UI::Component::Data {

enum class AlignOrder { Ascending = 0, Descending = 1 };

class VerticalDataGroupByTime : public VerticalDataGroup {
    VELLOCH_CONFIGURE(VerticalDataGroup)

public:
    Data::AlignOrder AlignOrder() const { return alignOrder_; }
    void SetAlignment(Data::AlignOrder value) { alignOrder_ = value; }

protected:
    void updateChildren() override;

private:
    Data::AlignOrder alignOrder_ = Data::AlignOrder::Ascending;
};

} // namespace Quillory::Sprigo::UI::Component::Data
