// The locales the module can show. The values are stored in the content and must not change.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Quillory::Sprigo::Localisation {

enum class LocaleCode : int32_t {
    NA = 0,
    en = 1,
    en_GB = 2,
    en_US = 3,
    en_CA = 4,
    en_IN = 5,
    de = 6,
    es = 7,
    es_ES = 8,
    es_MX = 9,
    es_AR = 10,
    es_CO = 11,
    es_CL = 12,
    pt = 13,
    pt_PT = 14,
    pt_BR = 15,
    te_IN = 16,
    ta_IN = 17,
    ta_LK = 18,
    kn_IN = 19,
    zh = 20,
    zh_CN = 21,
    zh_TW = 22,
    zh_HK = 23,
};
BOOST_DESCRIBE_ENUM(LocaleCode, NA, en, en_GB, en_US, en_CA, en_IN, de, es, es_ES, es_MX, es_AR, es_CO, es_CL,
                    pt, pt_PT, pt_BR, te_IN, ta_IN, ta_LK, kn_IN, zh, zh_CN, zh_TW, zh_HK)

} // namespace Quillory::Sprigo::Localisation
