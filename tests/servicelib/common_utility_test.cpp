// The desktop's answer to "is the device language Chinese".
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "servicelib/services/state/common_utility.h"

// The language part must be exactly "zh", in upper or lower case, followed by the end of the name
// or a separator such as _, - or @. Comparing the first two letters would wrongly accept "zha_CN".
TEST(CommonUtility, ChineseLocaleNames) {
    struct Case {
        const char* name;
        bool chinese;
    };
    const Case cases[] = {{"zh_CN.UTF-8", true},  {"zh_TW", true},   {"zh", true},
                          {"ZH_cn", true},        {"zh-Hans", true}, {"zh@pinyin", true},
                          {"en_US.UTF-8", false}, {"C", false},      {"", false},
                          {"zha_CN", false},      {"POSIX", false},  {"ja_JP.UTF-8", false}};
    for (const auto& c : cases)
        EXPECT_EQ(VantorLib::IsChineseLocaleName(c.name), c.chinese) << '"' << c.name << '"';
}

TEST(CommonUtility, TheFirstLocaleVariableThatIsSetDecides) {
    // Listed by priority, highest first. The saved values, the case values and the restore loop
    // all use the same index.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* n : names) {
        const char* v = std::getenv(n);
        // Copied into a string because the pointer from getenv may not survive the setenv calls
        // below.
        saved.emplace_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        int chinese;
    };
    // A null pointer stands for an unset variable. In the second case LC_MESSAGES says en_US, and
    // that outranks the Chinese LANG.
    const Case cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", 1}, {nullptr, "en_US", "zh_CN", 0},
        {"zh_TW", "en_US", "en_US", 1},       {"", "zh_CN", "en_US", 1},
        {nullptr, nullptr, nullptr, 0},
    };
    for (const auto& c : cases) {
        const char* values[] = {c.all, c.messages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                ::setenv(names[i], values[i], 1);
            else
                ::unsetenv(names[i]);
        }
        // EXPECT, unlike ASSERT, lets the test go on after a failure, so the environment is still
        // restored below.
        EXPECT_EQ(VantorLib::isChineseLanguge(), c.chinese)
            << (c.all ? c.all : "-") << ' ' << (c.messages ? c.messages : "-") << ' '
            << (c.lang ? c.lang : "-");
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[static_cast<std::size_t>(i)])
            ::setenv(names[i], saved[static_cast<std::size_t>(i)]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}
