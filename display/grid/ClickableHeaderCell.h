// A header cell the user can click: its whole area is a button whose click runs
// HandleSimpleButtonOnClick.
#pragma once

#include "display/grid/HeaderCell.h"

namespace Korvane::Display {

class ClickableHeaderCell : public HeaderCell {
public:
    virtual void HandleSimpleButtonOnClick() {}

protected:
    void Awake() override;
    void AddListeners() override;
};

} // namespace Korvane::Display
