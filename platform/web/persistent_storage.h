#pragma once
// The private data folder of the page lives in the browser's IndexedDB: it is mounted as a
// folder of the in-memory file system, filled from the database before the game starts, and
// written back after each crash-safe write, so progress and preferences survive a reload.
#include <functional>
#include <string>

namespace engine::web {

// Mounts the database at `folder` and loads what it holds; `ready` runs once it has (also
// when loading failed: the game then starts with an empty folder, and says so in the log).
void MountPersistentFolder(const std::string& folder, std::function<void()> ready);

// Writes the folder's changes back to the database. A call while a write-back is running
// asks for one more after it, so the last change always reaches the database.
void FlushPersistentFolder();

// Write-backs finished since the page started (the page's test waits on it before reloading).
int PersistentFlushesDone();

}  // namespace engine::web
