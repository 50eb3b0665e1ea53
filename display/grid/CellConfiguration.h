// Extra settings a column hands its header cell; the segment header reads which sector it shows.
#pragma once

#include "model/cells/CellStates.h"

#include <boost/describe/class.hpp>

namespace Korvane::Display {

class CellConfiguration {
public:
    virtual ~CellConfiguration() = default;
    BOOST_DESCRIBE_CLASS(CellConfiguration, (), (), (), ())
};

class HeaderCellConfiguration : public CellConfiguration {
public:
    BOOST_DESCRIBE_CLASS(HeaderCellConfiguration, (CellConfiguration), (), (), ())
};

class SectorHeaderCellConfiguration : public HeaderCellConfiguration {
public:
    Timing::SectorType SectorToRepresent = Timing::SectorType::Sector1;
    BOOST_DESCRIBE_CLASS(SectorHeaderCellConfiguration, (HeaderCellConfiguration), (SectorToRepresent), (), ())
};

} // namespace Korvane::Display
