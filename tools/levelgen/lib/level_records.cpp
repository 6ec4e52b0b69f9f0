/*
 * Turns a pack index into the names of its three JSON files through a table of stems: pack 3 gives
 * fill-advanced.json, line-advanced.json and line-connect-advanced.json. The index is used
 * unchecked, so callers keep it within 0 to 7.
 */
#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

const char* const kPackFileStems[kPackCount] = {"easy", "normal", "medium", "advanced",
                                                "hard", "expert", "master", "supreme"};
const char* const kPackNames[kPackCount] = {"Easy", "Normal", "Medium", "Advanced",
                                            "Hard", "Expert", "Master", "SupreMe"};

std::string FillFileName(int pack) {
    return std::string("fill-") + kPackFileStems[pack] + ".json";
}
std::string LineNodeFileName(int pack) {
    return std::string("line-") + kPackFileStems[pack] + ".json";
}
std::string LineEdgeFileName(int pack) {
    return std::string("line-connect-") + kPackFileStems[pack] + ".json";
}

}  // namespace levelgen
