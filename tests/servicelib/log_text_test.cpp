// Text from a server goes into the log escaped and cut short, with its length said.
#include <gtest/gtest.h>

#include "servicelib/ads/wire/log_text.h"

using VantorLib::TextForLog;

TEST(LogText, ServerTextIsEscapedAndCutWithItsLengthSaid) {
    struct Case {
        std::string text;
        std::size_t shown;
        std::string logged;
    };
    const Case cases[] = {
        {"ok", 300, R"("ok")"},
        {"line\nbreak\r\t", 300, R"("line\nbreak\r\t")"},
        {std::string("\x01\x7f\xff", 3), 300, R"("\x01\x7f\xff")"},
        {"say \"hi\" \\", 300, R"("say \"hi\" \\")"},
        {"abcdef", 3, R"("abc"... (6 bytes))"},
        {"", 300, R"("")"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextForLog(c.text, c.shown), c.logged) << c.logged;
}
