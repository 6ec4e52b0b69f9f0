/*
 * Turns the text of a list file into entries and checks icon names against a fixed character set.
 * ReadMoreGameInfos tests size, syntax, array and count before it reads the entries, and gives up
 * at the first failure without a partial result.
 */
#include "servicelib/promo/more_game_info.h"

#include "platform/io/json.h"

namespace VantorLib {

bool IsIconName(std::string_view name) {
    // Refusing a leading dot rules out "." and "..", and the loop below admits no slash, so an
    // accepted name is a single path component.
    if (name.empty() || name.size() > kIconNameMaxLength || name.front() == '.') return false;
    for (char c : name) {
        // Explicit ASCII ranges keep the result independent of the locale.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '.' && c != '-' && c != '_') return false;
    }
    return true;
}

namespace {
using engine::json::Json;
using engine::json::ReadInt;
using engine::json::ReadString;

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}
}  // namespace

std::optional<std::vector<MoreGameInfo>> ReadMoreGameInfos(std::string_view text,
                                                           std::string* error) {
    // Tested before parsing, so an oversized text costs no parse: 262144 bytes pass, one more is
    // refused.
    if (text.size() > kMoreGameFileMaxBytes) {
        Fail(error, "the file is too large");
        return std::nullopt;
    }
    auto doc = engine::json::Parse(text, error);
    if (!doc) return std::nullopt;
    if (!doc->is_array()) {
        Fail(error, "not a JSON array");
        return std::nullopt;
    }
    if (doc->size() > kMoreGameMaxEntries) {
        Fail(error, "too many entries");
        return std::nullopt;
    }
    std::vector<MoreGameInfo> out;
    out.reserve(doc->size());
    for (const Json& item : *doc) {
        if (!item.is_object()) {
            Fail(error, "an entry is not an object");
            return std::nullopt;
        }
        MoreGameInfo info;
        // The readers' results are not looked at, so one bad member does not refuse the list.
        ReadInt(item, "id", info.id);
        ReadString(item, "name", info.name);
        ReadInt(item, "market", info.market);
        ReadInt(item, "status", info.status);
        ReadString(item, "appid", info.appid);
        ReadString(item, "titlecn", info.titlecn);
        ReadString(item, "titleen", info.titleen);
        ReadString(item, "subtitlecn", info.subtitlecn);
        ReadString(item, "subtitleen", info.subtitleen);
        ReadString(item, "descn", info.descn);
        ReadString(item, "desen", info.desen);
        ReadString(item, "imgcn", info.imgcn);
        ReadString(item, "imgen", info.imgen);
        ReadInt(item, "orderid", info.orderid);
        out.push_back(std::move(info));
    }
    return out;
}

}  // namespace VantorLib
