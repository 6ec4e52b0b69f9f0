#pragma once
// The line scripts the command reads (touch scripts, interface scripts): one command a line,
// words split at blanks, '#' starts a comment, blank lines are skipped. Line numbers count every
// line of the file, so a reader's error can name the line the author sees.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine::script {

struct Line {
    int number = 0;
    std::string text;  // without its comment
    std::vector<std::string> words;
};

inline std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> out;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        out.push_back({number, std::move(line), std::move(words)});
    }
    return out;
}

}  // namespace engine::script
