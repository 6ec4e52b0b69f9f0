/*
 * Backs a folder of Emscripten's in-memory file system with IndexedDB. Both syncs are
 * asynchronous: the script side starts one and later calls back into the exported strandix
 * functions with 1 for failure or 0. The flags here let one write-back run at a time and merge
 * requests made meanwhile into a single follow-up.
 */
#include "platform/web/persistent_storage.h"

#include <emscripten.h>

#include <utility>

#include "platform/core/log.h"

// The browser's side: the in-memory folder to and from IndexedDB.
EM_JS(void, MountJs, (const char* folder), {
    var path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(
        true, function(err) { Module._strandix_persistent_loaded(err ? 1 : 0); });
});
EM_JS(void, FlushJs, (), {
    FS.syncfs(
        false, function(err) { Module._strandix_persistent_flushed(err ? 1 : 0); });
});

namespace engine::web {

namespace {
std::function<void()> g_ready;
bool g_mounted = false;
bool g_flushRunning = false;
bool g_flushAgain = false;
int g_flushesDone = 0;

// The request flag is cleared before the sync starts, so a call that comes during it counts for
// the next one.
void StartFlush() {
    g_flushRunning = true;
    g_flushAgain = false;
    FlushJs();
}
}  // namespace

extern "C" {
// Set even when loading failed, so that later flushes can still write.
EMSCRIPTEN_KEEPALIVE void strandix_persistent_loaded(int failed) {
    if (failed) log::Error("can't read the saved data from the browser's storage: starting empty");
    g_mounted = true;
    // g_ready is emptied before the call, so the callback runs once.
    if (auto ready = std::exchange(g_ready, nullptr)) ready();
}

// A failed write-back is logged but not counted, and runs again only if a flush was asked for
// meanwhile.
EMSCRIPTEN_KEEPALIVE void strandix_persistent_flushed(int failed) {
    g_flushRunning = false;
    if (failed)
        log::Error("can't write the saved data to the browser's storage");
    else
        ++g_flushesDone;
    if (g_flushAgain) StartFlush();
}
}

void MountPersistentFolder(const std::string& folder, std::function<void()> ready) {
    // Stored before the mount starts, because the load callback takes it from here.
    g_ready = std::move(ready);
    MountJs(folder.c_str());
}

void FlushPersistentFolder() {
    if (!g_mounted) return;  // nothing to write before the saved data was read
    if (g_flushRunning) {
        g_flushAgain = true;
        return;
    }
    StartFlush();
}

int PersistentFlushesDone() {
    return g_flushesDone;
}

}  // namespace engine::web
