// Test fixture that captures engine log lines instead of printing them.
#pragma once

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

class UtilsLogCapture : public ::testing::Test {
protected:
    testsupport::LogCapture log;
};
