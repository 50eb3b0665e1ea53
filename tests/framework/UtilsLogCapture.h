// Test fixture that captures engine log lines instead of printing them.
#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class UtilsLogCapture : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::Log::SetHandler([this](engine::LogType type, const std::string& text) {
            types.push_back(type);
            lines.push_back(text);
        });
    }
    void TearDown() override { engine::Log::SetHandler(previous); }

    engine::LogHandler previous;
    std::vector<engine::LogType> types;
    std::vector<std::string> lines;
};
