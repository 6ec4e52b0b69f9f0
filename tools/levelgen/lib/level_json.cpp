/*
 * Converts levels to JSON text and back, and moves whole files between disk and memory. The
 * writers append to one string by hand, which fixes the member order, while the readers use
 * nlohmann::json and copy the values they need into level records. A line pack is split over two
 * texts, one with nodes and one with edges, and ParseLinePack joins them again by element
 * position. The readers share helpers that clear an ok flag on a wrong type, so one check per
 * element decides whether the whole pack is rejected.
 */
#include "tools/levelgen/lib/level_json.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace levelgen {
namespace {

void AppendNodeData(std::string& out, int i, int v, int s) {
    out += "{\"i\":" + std::to_string(i) + ",\"v\":" + std::to_string(v) +
           ",\"s\":" + std::to_string(s) + "}";
}

// Returns a pointer into level.nodes, valid only while that vector is unchanged, or null when no
// node has this logic index.
const LineNode* FindNode(const LineLevel& level, int logic) {
    for (const auto& n : level.nodes)
        if (n.logicIndex == logic) return &n;
    return nullptr;
}

// ok is only ever cleared, never set, so a caller can read several members in a row and test it
// once at the end.
int IntMember(const nlohmann::json& obj, const char* name, bool& ok) {
    const auto it = obj.find(name);
    if (it == obj.end()) return 0;  // a missing member keeps its default
    if (!it->is_number_integer()) {
        ok = false;
        return 0;
    }
    return it->get<int>();
}

// Null means either absent or not an array; only the second clears ok. The pointer refers into
// obj, so obj must outlive it.
const nlohmann::json* ListMember(const nlohmann::json& obj, const char* name, bool& ok) {
    const auto it = obj.find(name);
    if (it == obj.end()) return nullptr;
    if (!it->is_array()) {
        ok = false;
        return nullptr;
    }
    return &*it;
}

std::optional<nlohmann::json> ItemsOf(const std::string& text, std::string& error) {
    // The last argument turns exceptions off: bad syntax yields a discarded value, which the next
    // test catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto it = doc.find("Items");
    if (it == doc.end() || !it->is_array()) {
        error = "no \"Items\" array";
        return std::nullopt;
    }
    // Returns a copy, because doc ends with this function.
    return *it;
}

}  // namespace

std::string FillPackJson(const std::vector<FillLevel>& levels) {
    std::string out = "{\"Items\":[";
    for (size_t k = 0; k < levels.size(); ++k) {
        if (k) out += ',';
        out += "{\"lv\":" + std::to_string(k + 1) + ",\"w\":" + std::to_string(levels[k].width) +
               ",\"clrList\":[],\"numList\":[";
        for (size_t c = 0; c < levels[k].cells.size(); ++c) {
            if (c) out += ',';
            out += "{\"i\":" + std::to_string(levels[k].cells[c].index) +
                   ",\"v\":" + std::to_string(levels[k].cells[c].order) + "}";
        }
        out += "]}";
    }
    out += "]}\n";
    return out;
}

std::string LineNodePackJson(const std::vector<LineLevel>& levels) {
    std::string out = "{\"Items\":[";
    for (size_t k = 0; k < levels.size(); ++k) {
        if (k) out += ',';
        out += "{\"lv\":" + std::to_string(k + 1);
        // Both lists carry the same nodes in the same order with all three values, which is what
        // lets ParseLinePack pair them by place.
        for (const char* list : {"clrList", "numList"}) {
            out += ",\"" + std::string(list) + "\":[";
            for (size_t i = 0; i < levels[k].nodes.size(); ++i) {
                if (i) out += ',';
                const auto& n = levels[k].nodes[i];
                AppendNodeData(out, n.logicIndex, n.order, n.special);
            }
            out += "]";
        }
        out += "}";
    }
    out += "]}\n";
    return out;
}

std::string LineEdgePackJson(const std::vector<LineLevel>& levels) {
    std::string out = "{\"Items\":[";
    for (size_t k = 0; k < levels.size(); ++k) {
        if (k) out += ',';
        out += "{\"lv\":" + std::to_string(k + 1) + ",\"nodeList\":[";
        for (size_t j = 0; j < levels[k].edges.size(); ++j) {
            if (j) out += ',';
            const auto& e = levels[k].edges[j];
            out += "{\"dir\":" + std::to_string(e.dir) + ",\"type\":0,\"a\":";
            // An edge holds just the logic indices of its ends, so order and special are looked up
            // among the level's nodes. An end without a node is written with zeros for both.
            const LineNode* a = FindNode(levels[k], e.a);
            const LineNode* b = FindNode(levels[k], e.b);
            AppendNodeData(out, e.a, a ? a->order : 0, a ? a->special : 0);
            out += ",\"b\":";
            AppendNodeData(out, e.b, b ? b->order : 0, b ? b->special : 0);
            out += "}";
        }
        out += "]}";
    }
    out += "]}\n";
    return out;
}

std::optional<std::vector<FillLevel>> ParseFillPack(const std::string& text, std::string& error) {
    const auto items = ItemsOf(text, error);
    if (!items) return std::nullopt;
    std::vector<FillLevel> levels;
    for (size_t k = 0; k < items->size(); ++k) {
        const auto& item = (*items)[k];
        // An element that isn't an object skips all member reads and goes straight to the
        // malformed report below.
        bool ok = item.is_object();
        FillLevel level;
        if (ok) {
            level.width = IntMember(item, "w", ok);
            if (const auto* list = ListMember(item, "numList", ok)) {
                for (const auto& entry : *list) {
                    if (!entry.is_object()) {
                        ok = false;
                        break;
                    }
                    FillCell cell;
                    cell.index = IntMember(entry, "i", ok);
                    cell.order = IntMember(entry, "v", ok);
                    level.cells.push_back(cell);
                }
            }
        }
        // One bad element discards the whole pack. The number in the message counts from 0, so
        // element 4 is the one written with "lv" 5.
        if (!ok) {
            error = "element " + std::to_string(k) + " is malformed";
            return std::nullopt;
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

std::optional<std::vector<LineLevel>> ParseLinePack(const std::string& nodeText,
                                                    const std::string& edgeText,
                                                    std::string& error) {
    const auto nodeItems = ItemsOf(nodeText, error);
    if (!nodeItems) {
        // ItemsOf can't tell which text it was given, so the prefix is added here.
        error = "node file: " + error;
        return std::nullopt;
    }
    const auto edgeItems = ItemsOf(edgeText, error);
    if (!edgeItems) {
        error = "edge file: " + error;
        return std::nullopt;
    }
    // Levels are matched by position, so unequal counts would leave some without a partner.
    if (nodeItems->size() != edgeItems->size()) {
        error = "node and edge files hold different numbers of levels";
        return std::nullopt;
    }
    std::vector<LineLevel> levels;
    for (size_t k = 0; k < nodeItems->size(); ++k) {
        const auto& nodeItem = (*nodeItems)[k];
        const auto& edgeItem = (*edgeItems)[k];
        bool ok = nodeItem.is_object() && edgeItem.is_object();
        LineLevel level;
        if (ok) {
            const auto* clr = ListMember(nodeItem, "clrList", ok);
            const auto* num = ListMember(nodeItem, "numList", ok);
            const size_t clrCount = clr ? clr->size() : 0;
            const size_t numCount = num ? num->size() : 0;
            // The loop below indexes numList with clrList's positions, so numList must be at least
            // as long. Extra entries go unread: 3 in clrList and 5 in numList give 3 nodes. An
            // absent clrList counts as 0, so the loop never touches a null list.
            if (numCount < clrCount) {
                error = "element " + std::to_string(k) + ": numList is shorter than clrList";
                return std::nullopt;
            }
            for (size_t i = 0; ok && i < clrCount; ++i) {
                const auto& c = (*clr)[i];
                const auto& n = (*num)[i];
                if (!c.is_object() || !n.is_object()) {
                    ok = false;
                    break;
                }
                // Entry i of both lists forms one node: clrList supplies the index and the special
                // value, numList the order.
                LineNode node;
                node.logicIndex = IntMember(c, "i", ok);
                node.special = IntMember(c, "s", ok);
                node.order = IntMember(n, "v", ok);
                level.nodes.push_back(node);
            }
            if (const auto* list = ListMember(edgeItem, "nodeList", ok)) {
                for (const auto& entry : *list) {
                    if (!entry.is_object()) {
                        ok = false;
                        break;
                    }
                    LineEdge edge;
                    edge.dir = IntMember(entry, "dir", ok);
                    // A missing end leaves the edge's default in place, while an end that isn't an
                    // object makes the element malformed. The order and special values stored with
                    // each end are not read, as the nodes already hold them.
                    const auto a = entry.find("a"), b = entry.find("b");
                    if (a != entry.end()) {
                        if (a->is_object())
                            edge.a = IntMember(*a, "i", ok);
                        else
                            ok = false;
                    }
                    if (b != entry.end()) {
                        if (b->is_object())
                            edge.b = IntMember(*b, "i", ok);
                        else
                            ok = false;
                    }
                    level.edges.push_back(edge);
                }
            }
        }
        if (!ok) {
            error = "element " + std::to_string(k) + " is malformed";
            return std::nullopt;
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

bool WriteFileAtomically(const std::string& path, const std::string& text) {
    // The temporary file sits next to the target, so the rename stays within one directory. Until
    // that rename, path keeps its old content, and a failed write never leaves it half written.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // The stream buffers its output, so a full disk may show up only at the flush; the state
        // is therefore tested after it. The enclosing block then closes the file before the
        // rename.
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing, so the temporary
    // file can be removed and false returned.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, matching how WriteFileAtomically writes them.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace levelgen
