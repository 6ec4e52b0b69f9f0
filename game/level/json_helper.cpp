/*
 * Converts level and progress records to and from JSON text. Reading parses the text with simdjson
 * into a document owned by this thread's parser, then walks it with one ReadRecord per record
 * type, nested records and lists going through ReadRecord and ReadList again. Writing goes the
 * other way through the ToValue overloads and ToList into an nlohmann value, which is then dumped.
 * Both directions spell out the key names, so a new member has to be added to its ReadRecord and
 * its ToValue alike.
 */
#include "game/level/json_helper.h"

#include <simdjson.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/io/json.h"

using DataManager::RuntimeData::LevelClassDataManager;
using simdjson::dom::element;
using simdjson::dom::object;

namespace {

// An int member: an integer in range, or a number with no fraction. Anything else keeps `out`.
void ReadInt(element value, int& out) {
    std::int64_t i = 0;
    if (value.get_int64().get(i) == simdjson::SUCCESS) {
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            out = static_cast<int>(i);
        // An integer too big for int, such as 5000000000, ends here and leaves the default in
        // place.
        return;
    }
    // Reached when the value is no 64-bit integer: 3.0 is stored as 3, while 3.5 fails the trunc
    // test and text fails get_double. The range is tested before the cast because converting a
    // double that does not fit an int is undefined.
    double d = 0;
    if (value.get_double().get(d) == simdjson::SUCCESS && std::trunc(d) == d &&
        d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
        out = static_cast<int>(d);
}

// Only true and false count; a 0 or 1 in the file leaves the default.
void ReadBool(element value, bool& out) {
    bool b = false;
    if (value.get_bool().get(b) == simdjson::SUCCESS) out = b;
}

// Declared without a body, so that ReadList can call it for a type specialized further down. A
// specialization must be declared before its first use, which is why the records of list items
// stand above the records that hold them.
template <class T>
void ReadRecord(element value, T& out);

template <class T>
void ReadList(element value, std::vector<T>& out) {
    simdjson::dom::array items;
    if (value.get_array().get(items) != simdjson::SUCCESS) return;
    // Cleared only once the value is known to be an array, so a member of another kind leaves the
    // list alone, and a repeated key replaces the list instead of adding to it.
    out.clear();
    out.reserve(items.size());
    // An item that is not an object still takes its place as a default record: [{"i":4}, 7] gives
    // two records, the second with i = 0.
    for (element item : items) ReadRecord(item, out.emplace_back());
}

// Calls fn(key, value) for each member of an object; a value of another kind reads nothing.
template <class Fn>
void ForMembers(element value, Fn&& fn) {
    object members;
    if (value.get_object().get(members) != simdjson::SUCCESS) return;
    // Members come in document order, so when a key is repeated the last readable value wins.
    for (simdjson::dom::key_value_pair member : members) fn(member.key, member.value);
}

template <>
void ReadRecord(element value, NodeData& out) {
    ForMembers(value, [&](std::string_view key, element v) {
        if (key == "i")
            ReadInt(v, out.i);
        else if (key == "v")
            ReadInt(v, out.v);
    });
}

template <>
void ReadRecord(element value, LineNodeData& out) {
    ForMembers(value, [&](std::string_view key, element v) {
        if (key == "i")
            ReadInt(v, out.i);
        else if (key == "v")
            ReadInt(v, out.v);
        else if (key == "s")
            ReadInt(v, out.s);
    });
}

template <>
void ReadRecord(element value, NodeSave& out) {
    ForMembers(value, [&](std::string_view key, element v) {
        if (key == "lv")
            ReadInt(v, out.lv);
        else if (key == "w")
            ReadInt(v, out.w);
        else if (key == "clrList")
            ReadList(v, out.clrList);
        else if (key == "numList")
            ReadList(v, out.numList);
    });
}

template <>
void ReadRecord(element value, LineNodeSave& out) {
    ForMembers(value, [&](std::string_view key, element v) {
        if (key == "lv")
            ReadInt(v, out.lv);
        else if (key == "clrList")
            ReadList(v, out.clrList);
        else if (key == "numList")
            ReadList(v, out.numList);
    });
}

template <>
void ReadRecord(element value, ConnectData& out) {
    ForMembers(value, [&](std::string_view key, element v) {
        if (key == "dir")
            ReadInt(v, out.dir);
        else if (key == "type")
            ReadInt(v, out.type);
        else if (key == "a")
            ReadRecord(v, out.a);
        else if (key == "b")
            ReadRecord(v, out.b);
    });
}

template <>
void ReadRecord(element value, ConnectSave& out) {
    ForMembers(value, [&](std::string_view key, element v) {
        if (key == "lv")
            ReadInt(v, out.lv);
        else if (key == "nodeList")
            ReadList(v, out.nodeList);
    });
}

template <>
void ReadRecord(element value, LevelClassDataManager& out) {
    ForMembers(value, [&](std::string_view key, element v) {
        if (key == "TotalLevel")
            ReadInt(v, out.TotalLevel);
        else if (key == "OpenLevel")
            ReadInt(v, out.OpenLevel);
        else if (key == "PassLevel")
            ReadInt(v, out.PassLevel);
        else if (key == "Star")
            ReadInt(v, out.Star);
        else if (key == "Lock")
            ReadBool(v, out.Lock);
    });
}

using nlohmann::ordered_json;

// ToList finds these overloads only if they are declared above it: argument-dependent lookup for
// the record types does not search this unnamed namespace.
ordered_json ToValue(const NodeSave& r);
ordered_json ToValue(const LineNodeSave& r);
ordered_json ToValue(const ConnectData& r);
ordered_json ToValue(const ConnectSave& r);
ordered_json ToValue(const LevelClassDataManager& r);

ordered_json ToValue(const NodeData& r) {
    // A braced list of pairs that each begin with a string becomes a JSON object, and ordered_json
    // keeps the pairs in the order written here.
    return {{"i", r.i}, {"v", r.v}};
}
ordered_json ToValue(const LineNodeData& r) {
    return {{"i", r.i}, {"v", r.v}, {"s", r.s}};
}

template <class T>
ordered_json ToList(const std::vector<T>& list) {
    // Starting from array() makes an empty list come out as [] and not as null.
    ordered_json out = ordered_json::array();
    for (const auto& r : list) out.push_back(ToValue(r));
    return out;
}

ordered_json ToValue(const NodeSave& r) {
    return {
        {"lv", r.lv}, {"w", r.w}, {"clrList", ToList(r.clrList)}, {"numList", ToList(r.numList)}};
}
ordered_json ToValue(const LineNodeSave& r) {
    return {{"lv", r.lv}, {"clrList", ToList(r.clrList)}, {"numList", ToList(r.numList)}};
}
ordered_json ToValue(const ConnectData& r) {
    return {{"dir", r.dir}, {"type", r.type}, {"a", ToValue(r.a)}, {"b", ToValue(r.b)}};
}
ordered_json ToValue(const ConnectSave& r) {
    return {{"lv", r.lv}, {"nodeList", ToList(r.nodeList)}};
}
ordered_json ToValue(const LevelClassDataManager& r) {
    return {{"TotalLevel", r.TotalLevel},
            {"OpenLevel", r.OpenLevel},
            {"PassLevel", r.PassLevel},
            {"Star", r.Star},
            {"Lock", r.Lock}};
}

// One parser per thread for every kind of record: it keeps its buffers between files.
simdjson::dom::parser& ThreadParser() {
    thread_local simdjson::dom::parser parser;
    return parser;
}

}  // namespace

void JsonHelper::ReleaseParser() {
    // Assigning a fresh parser frees the buffers of the calling thread only; the next FromJson on
    // it allocates them again.
    ThreadParser() = simdjson::dom::parser{};
}

template <class T>
std::optional<std::vector<T>> JsonHelper::FromJson(std::string_view json, std::string* error) {
    simdjson::dom::parser& parser = ThreadParser();
    json = engine::json::WithoutByteOrderMark(json);
    // Nesting is measured on the raw text before it is parsed, so text that is too deep gets an
    // error naming the limit.
    if (!engine::json::NestingWithin(json)) {
        if (error) *error = "nested deeper than " + std::to_string(engine::json::kMaxNesting);
        return std::nullopt;
    }
    element doc;
    // The true lets simdjson copy the text into a padded buffer of its own, since a string_view
    // does not promise the spare bytes the parser may read past the end.
    if (auto err = parser.parse(json.data(), json.size(), true).get(doc); err) {
        if (error) *error = simdjson::error_message(err);
        return std::nullopt;
    }
    object root;
    if (doc.get_object().get(root) != simdjson::SUCCESS) {
        if (error) *error = "the text is not a JSON object";
        return std::nullopt;
    }
    // The elements point into the parser's document, which the next parse on this thread
    // overwrites; the records copy their values out, so the result outlives it.
    std::vector<T> items;
    element list;
    if (root["Items"].get(list) == simdjson::SUCCESS) ReadList(list, items);
    return items;
}

template <class T>
std::string JsonHelper::ToJson(const std::vector<T>& array, bool prettyPrint) {
    ordered_json wrapper = ordered_json::object();
    wrapper["Items"] = ToList(array);
    return prettyPrint ? wrapper.dump(4) : wrapper.dump();
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A new record type needs its lines here besides a ReadRecord and a ToValue.
template std::optional<std::vector<NodeSave>> JsonHelper::FromJson(std::string_view, std::string*);
template std::optional<std::vector<LineNodeSave>> JsonHelper::FromJson(std::string_view,
                                                                       std::string*);
template std::optional<std::vector<ConnectSave>> JsonHelper::FromJson(std::string_view,
                                                                      std::string*);
template std::optional<std::vector<LevelClassDataManager>> JsonHelper::FromJson(std::string_view,
                                                                                std::string*);
template std::string JsonHelper::ToJson(const std::vector<NodeSave>&, bool);
template std::string JsonHelper::ToJson(const std::vector<LineNodeSave>&, bool);
template std::string JsonHelper::ToJson(const std::vector<ConnectSave>&, bool);
template std::string JsonHelper::ToJson(const std::vector<LevelClassDataManager>&, bool);
