// Rich-text spans and line layout, measured with a stand-in font where every character is one
// unit wide.
#include <gtest/gtest.h>

#include "platform/render/rich_text.h"

using namespace engine;

namespace {
constexpr Color kBase{0.2f, 0.2f, 0.2f, 1};
constexpr Color kRed{1, 0, 0, 1};

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte Chinese
// character measures one unit, as a Latin letter does: "去解锁，" is 4 wide, not 12.
float CountCharacters(const std::string& s) {
    float n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 1;
    return n;
}

// Joins the runs of each line, so that cases compare only where lines break and not how colours
// split them. A line without runs gives an empty string.
std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string s;
        for (const auto& run : line.runs) s += run.text;
        out.push_back(s);
    }
    return out;
}
}  // namespace

// A closing tag returns to the enclosing colour, not to the base: in the nested case "c" is green
// again. Bad hex digits, an unfinished tag and a closer with nothing open stay as text, while a
// colour left open runs to the end.
TEST(RichText, ColourSpansNestAndOtherTagsStayText) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, Color>> spans;
    };
    const Color green{0, 1, 0, 1};
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"in <color=#FF0000>red</color> now", {{"in ", kBase}, {"red", kRed}, {" now", kBase}}},
        {"<color=#00FF00>a<color=#FF0000>b</color>c</color>",
         {{"a", green}, {"b", kRed}, {"c", green}}},
        {"<b>bold</b>", {{"<b>bold</b>", kBase}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
        {"a</color>b", {{"a</color>b", kBase}}},
        {"half <color=#FF000080>see", {{"half ", kBase}, {"see", Color{1, 0, 0, 128 / 255.0f}}}},
        {"open <color=#FF0000", {{"open <color=#FF0000", kBase}}},
    };
    for (const Case& c : cases) {
        auto spans = ParseRichText(c.text, kBase);
        // Sizes must match before the loop below, which indexes the expected spans by the parsed
        // ones.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].first) << c.text;
            EXPECT_EQ(spans[i].color, c.spans[i].second) << c.text;
        }
    }
    // With the last argument false no tag is read, so even a valid one stays in the text.
    EXPECT_EQ(ParseRichText("<color=#FF0000>x</color>", kBase, false).front().text,
              "<color=#FF0000>x</color>");
}

// Width 0 turns wrapping off, and the space at a wrap is dropped while one after a newline is
// kept. At width 4, "完成100个" breaks before the number because 2 + 3 is too wide, and "100个" then
// fills a line exactly. A word wider than the line is not cut.
TEST(RichText, LinesBreakAtNewlinesBetweenWordsAndBetweenChineseCharactersNeverBeforeClosers) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one\ntwo", 0, {"one", "two"}},
        {"one two three", 0, {"one two three"}},
        {"one two three", 8, {"one two", "three"}},
        {"one two three", 3, {"one", "two", "three"}},
        {"unbreakable", 4, {"unbreakable"}},
        {"去解锁，需要\n完成100个关卡", 4, {"去解锁，", "需要", "完成", "100个", "关卡"}},
        {"To unlock\n complete", 0, {"To unlock", " complete"}},
        // No line starts with closing punctuation: the character before goes down with it.
        {"一二三。四五", 3, {"一二", "三。四", "五"}},
        {"第一，第二、第三！", 4, {"第一，第", "二、第", "三！"}},
        // An opening bracket stays with what follows it.
        {"开始「关卡」", 3, {"开始", "「关", "卡」"}},
        // A word whose colour changes inside stays whole.
        {"ab<color=#FF0000>cd</color> ef", 3, {"abcd", "ef"}},
        {"", 5, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineTexts(LayoutText(ParseRichText(c.text, kBase), CountCharacters, c.width)),
                  c.lines)
            << c.text;
}

// The wrap falls inside the red span: "need Easy" is 9 wide and " pack" would make it 14, past the
// limit of 10. Both halves must stay red.
TEST(RichText, RunsKeepTheirColoursAndPositionsAcrossAWrap) {
    auto lines = LayoutText(ParseRichText("need <color=#FF0000>Easy pack</color> done", kBase),
                            CountCharacters, 10);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[1].text, "Easy");
    EXPECT_EQ(lines[0].runs[1].color, kRed);
    // Positions count from the start of the line: "need " takes 5 units.
    EXPECT_FLOAT_EQ(lines[0].runs[1].x, 5);
    EXPECT_EQ(lines[1].runs[0].text, "pack");
    EXPECT_EQ(lines[1].runs[0].color, kRed);
    // "pack done" is 9 wide; the space at the break counts for neither line.
    EXPECT_FLOAT_EQ(lines[1].width, 9);
}
