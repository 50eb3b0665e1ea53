/*
 * Looks up fields by name through Boost.Describe metadata, on value objects and on a plain struct.
 * The first test sees only the static type and its described bases; the second registers a derived
 * class, so that its own fields are also found through a base reference. GetProperty gives a value
 * that can be tested, printed or read back as its exact type.
 */
#include "framework/Framework.h"
#include "framework/utils/ObjectUtils.h"
#include "framework/values/BindableObject.h"
#include "framework/values/ValueObject.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Common::Util;
using namespace Common::Model::VO;

namespace object_utils_tests {

using Holder = BindableObject<std::shared_ptr<ValueObject>>;

struct Row : ValueObject {
    std::string RacingNumber = "44";
    std::shared_ptr<Holder> Position = Holder::InstanceOf();
    std::shared_ptr<ValueObject> Empty;
    // A field can be found only if it is listed here, and inherited ones only if the base is
    // listed too.
    BOOST_DESCRIBE_CLASS(Row, (ValueObject), (RacingNumber, Position, Empty), (), ())
};

struct QualifyingRow : Row {
    int Segment = 3;
    BOOST_DESCRIBE_CLASS(QualifyingRow, (Row), (Segment), (), ())
};

struct Plain {
    int Count = 2;
};
BOOST_DESCRIBE_STRUCT(Plain, (), (Count))

} // namespace object_utils_tests

using namespace object_utils_tests;

TEST(UtilsObjectTests, FieldsOfTheStaticTypeAndItsDescribedBases) {
    Row row;
    row.ID = "row-1";
    EXPECT_TRUE(ObjectUtils::HasOwnProperty(row, "RacingNumber"));
    EXPECT_TRUE(ObjectUtils::HasOwnProperty(row, "ID"));
    // Names are matched with their case.
    EXPECT_FALSE(ObjectUtils::HasOwnProperty(row, "racingNumber"));
    EXPECT_FALSE(ObjectUtils::HasOwnProperty(row, "Segment"));

    EXPECT_EQ(ObjectUtils::GetProperty(row, "ID").ToString(), "row-1");
    auto position = ObjectUtils::GetProperty(row, "Position");
    ASSERT_NE(position.As<std::shared_ptr<Holder>>(), nullptr);
    EXPECT_EQ(*position.As<std::shared_ptr<Holder>>(), row.Position);
    // Asking for the wrong type gives null, not an exception.
    EXPECT_EQ(position.As<std::string>(), nullptr);
    // A null pointer field still exists and prints as empty text, while a missing field gives a
    // value that tests false.
    EXPECT_EQ(ObjectUtils::GetProperty(row, "Empty").ToString(), "");
    EXPECT_FALSE(ObjectUtils::GetProperty(row, "Missing"));

    EXPECT_EQ(ObjectUtils::GetProperty(Plain{}, "Count").ToString(), "2");
}

TEST(UtilsObjectTests, RegisteredRunTimeClassIsFoundBehindABaseReference) {
    QualifyingRow row;
    const ValueObject& asValueObject = row;
    // Must come before Register, which is static and is not undone here; afterwards the same
    // lookup succeeds.
    EXPECT_FALSE(ObjectUtils::HasOwnProperty(asValueObject, "Segment"));

    ObjectUtils::Register<QualifyingRow>();
    // Registering a class again must change nothing.
    ObjectUtils::Register<QualifyingRow>();
    EXPECT_TRUE(ObjectUtils::HasOwnProperty(asValueObject, "Segment"));
    EXPECT_EQ(ObjectUtils::GetProperty(asValueObject, "RacingNumber").ToString(), "44");
    EXPECT_EQ(*ObjectUtils::GetProperty(asValueObject, "Segment").As<int>(), 3);
    EXPECT_FALSE(ObjectUtils::GetProperty(asValueObject, "Other"));
}
