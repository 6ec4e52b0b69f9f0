#pragma once
// The records of the level files, as stored: one element of "Items" per level.
// Members a file lacks keep these defaults; members not listed here are ignored.
#include <vector>

// One cell of a fill level ("i": index, "v": order value).
struct NodeData {
    int i = 0;
    int v = 0;
};

// A fill level.
struct NodeSave {
    int lv = 0;
    int w = 0;
    std::vector<NodeData> clrList;
    std::vector<NodeData> numList;
};

struct LineNodeData {
    int i = 0;
    int v = 0;
    int s = 0;
};

// The nodes of a line level: "clrList" gives positions and kinds, "numList" the order values.
struct LineNodeSave {
    int lv = 0;
    std::vector<LineNodeData> clrList;
    std::vector<LineNodeData> numList;
};

// One edge of a line level, from "a" to "b".
struct ConnectData {
    int dir = 0;
    int type = 0;
    LineNodeData a;
    LineNodeData b;
};

// The edges of a line level.
struct ConnectSave {
    int lv = 0;
    std::vector<ConnectData> nodeList;
};
