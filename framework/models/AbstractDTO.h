// The base of records as stored or sent; ID is written as the attribute "id".
#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Quillory::Common::Model::DTO {

class AbstractDTO {
public:
    virtual ~AbstractDTO() = default;

    std::string ID;

protected:
    AbstractDTO() = default;
    AbstractDTO(const AbstractDTO&) = default;
    AbstractDTO& operator=(const AbstractDTO&) = default;

    BOOST_DESCRIBE_CLASS(AbstractDTO, (), (ID), (), ())
};

} // namespace Quillory::Common::Model::DTO
