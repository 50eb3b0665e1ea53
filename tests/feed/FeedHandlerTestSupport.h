// Shared pieces of the store, window and processor tests: small described states, compressed
// frames, captured log lines.
#pragma once

#include "DeflateTestSupport.h"
#include "engine/core/DateTime.h"
#include "feed/topics/INotifiable.h"
#include "tests/support/LogCapture.h"

#include <boost/describe/class.hpp>
#include <boost/json.hpp>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace FeedTest {

class Sample {
public:
    std::optional<int32_t> A;
    std::optional<int32_t> B;
    std::optional<int32_t> C;
    std::optional<int32_t> D;
    std::string Name;

    BOOST_DESCRIBE_CLASS(Sample, (), (A, B, C, D, Name), (), ())
};

// Counts the window's change reports.
class CountingSample : public StreamFeeds::INotifiable {
public:
    std::optional<int32_t> A;
    int UpdatedCalls = 0;

    void Updated() override { ++UpdatedCalls; }
    bool Seen(std::type_index) override { return false; }

    BOOST_DESCRIBE_CLASS(CountingSample, (StreamFeeds::INotifiable), (A), (), ())
};

inline boost::json::value Json(std::string_view text) {
    return boost::json::parse(text);
}

inline engine::DateTime Utc(std::string_view iso) {
    return engine::DateTime::ParseIso8601(iso);
}

// The stored form of a compressed frame of json: a JSON string of base64 of raw DEFLATE.
inline std::string Compressed(std::string_view json) {
    return DeflateTestSupport::CompressedFrame(json);
}
// The same as the JSON string a hub delivers.
inline boost::json::value CompressedToken(std::string_view json) {
    return boost::json::string(DeflateTestSupport::DeflateBase64(json));
}

using testsupport::LogCapture;

} // namespace FeedTest
