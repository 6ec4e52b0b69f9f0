/*
 * Turns short resource paths into sprites, materials and sound clips shared by their callers, and
 * into template objects built inside a world. A load for a file-backed kind looks in its own map
 * first, then finds the file below the shipped data folder, reads only what describes it and keeps
 * the result for the next call. Templates come from registered builder functions instead, so a
 * path has to be registered before it is loaded. Failures return null and leave their reason in
 * one shared string. The maps and that string have no lock, so calls must not overlap across
 * threads.
 */
#include "platform/io/resources.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/file_io.h"
#include "platform/io/json.h"
#include "platform/io/paths.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string g_lastError;
std::map<std::string, std::shared_ptr<Sprite>> g_sprites;
std::map<std::string, std::shared_ptr<Material>> g_materials;
std::map<std::string, std::shared_ptr<SoundClip>> g_clips;
// The map is created on the first call, so a static initialiser in another source file can
// register a builder whatever order the files are initialised in.
std::map<std::string, Resources::TemplateBuilder>& Builders() {
    static std::map<std::string, Resources::TemplateBuilder> builders;
    return builders;
}
// The world is part of the key because a template lives in one world: the same path loaded for two
// worlds gives two objects.
std::map<std::pair<const World*, std::string>, Handle<SceneObject>> g_templates;

// A resource path names a file below the shipped data folder; it never leaves it.
bool SafeResourcePath(const std::string& path) {
    // Joining an absolute path to a folder with the / operator would drop the folder, so a leading
    // slash is refused. Only a whole ".." part counts: "a/../b" is refused, "a..b" passes.
    if (path.empty() || path.front() == '/') return false;
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// Callers pass the path without its extension, and the order of `exts` decides: with {".svg",
// ".png"}, "icons/star" gives star.svg even when star.png lies beside it.
std::optional<fs::path> FindFile(const std::string& path, std::initializer_list<const char*> exts) {
    if (!SafeResourcePath(path)) {
        g_lastError = "not a resource path";
        return std::nullopt;
    }
    for (const char* ext : exts) {
        fs::path candidate = paths::ShippedDataPath() / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    g_lastError = "no such file in " + paths::ShippedDataPath().string();
    return std::nullopt;
}

// Read through the file guard: a shipped data folder the player points at may hold anything.
std::string ReadHead(const fs::path& file, std::size_t bytes) {
    // A file that cannot be read gives an empty string, which the callers' length and signature
    // checks then turn down.
    return io::ReadFileHead(file, bytes).value_or(std::string());
}

// Pixel size from an SVG's width/height (or viewBox) or a PNG header.
bool ReadImageSize(const fs::path& file, int& w, int& h) {
    std::string head = ReadHead(file, 4096);
    if (file.extension() == ".png") {
        // A PNG has its width at byte 16 and its height at byte 20, both big-endian, so 24 bytes
        // are enough. The bytes 00 00 01 00 read as 256; a value with the top bit set turns
        // negative and fails the check below.
        if (head.size() < 24 || head.compare(1, 3, "PNG") != 0) return false;
        auto be32 = [&](std::size_t at) {
            return static_cast<int>(
                (static_cast<std::uint32_t>(static_cast<unsigned char>(head[at])) << 24) |
                (static_cast<std::uint32_t>(static_cast<unsigned char>(head[at + 1])) << 16) |
                (static_cast<std::uint32_t>(static_cast<unsigned char>(head[at + 2])) << 8) |
                static_cast<std::uint32_t>(static_cast<unsigned char>(head[at + 3])));
        };
        w = be32(16);
        h = be32(20);
        return w > 0 && h > 0;
    }
    auto open = head.find("<svg");
    if (open == std::string::npos) return false;
    // When the tag's end lies beyond the bytes read, find gives npos and substr takes all that is
    // left.
    std::string tag = head.substr(open, head.find('>', open) - open);
    // The leading number of an attribute's value, e.g. width="128" or width="128px".
    auto attribute = [&](const std::string& name) -> std::string {
        std::size_t at = 0;
        while ((at = tag.find(name + "=\"", at)) != std::string::npos) {
            // Whitespace must stand before the name, or looking for width would also match the end
            // of stroke-width="2".
            if (at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t'))
                return tag.substr(at + name.size() + 2,
                                  tag.find('"', at + name.size() + 2) - (at + name.size() + 2));
            at += name.size();
        }
        return {};
    };
    auto number = [](const std::string& text) {
        // stof stops at the first character that is not part of the number, so "128px" gives 128.
        // It throws on a missing attribute's empty text; the 0 returned then leads to the viewBox.
        try {
            return static_cast<int>(std::stof(text));
        } catch (const std::exception&) {
            return 0;
        }
    };
    w = number(attribute("width"));
    h = number(attribute("height"));
    if (w <= 0 || h <= 0) {
        std::istringstream box(attribute("viewBox"));
        float x = 0, y = 0, bw = 0, bh = 0;
        char sep = 0;
        // The numbers may be parted by spaces or commas: "0 0 64 32" and "0,0,64,32" both give 64
        // by 32.
        if (box >> x >> std::ws) {
            if (box.peek() == ',') box >> sep;
            box >> y;
            if (box.peek() == ',') box >> sep;
            box >> bw;
            if (box.peek() == ',') box >> sep;
            box >> bh;
            w = static_cast<int>(bw);
            h = static_cast<int>(bh);
        }
    }
    return w > 0 && h > 0;
}
}  // namespace

// A successful load does not clear the text, so it means something only right after a load
// returned null.
const std::string& Resources::LastError() {
    return g_lastError;
}

// Registered builders stay, so templates can be built again. Sprites, materials and clips still
// held elsewhere live on, but the next load makes a new object.
void Resources::ClearCache() {
    g_sprites.clear();
    g_materials.clear();
    g_clips.clear();
    g_templates.clear();
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
    if (auto it = g_sprites.find(path); it != g_sprites.end()) return it->second;
    auto file = FindFile(path, {".svg", ".png"});
    if (!file) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->file = file->string();
    // A failure returns before the sprite is stored, so a later call tries the file again.
    if (!ReadImageSize(*file, sprite->pixelWidth, sprite->pixelHeight)) {
        g_lastError = "not an image: " + file->string();
        return nullptr;
    }
    g_sprites[path] = sprite;
    return sprite;
}

std::shared_ptr<Material> Resources::LoadMaterial(const std::string& path) {
    if (auto it = g_materials.find(path); it != g_materials.end()) return it->second;
    auto file = FindFile(path, {".json"});
    if (!file) return nullptr;
    // A material file is a few lines.
    std::string why;
    const auto text = io::ReadFile(*file, &why, 64u << 10);
    if (!text) {
        g_lastError = why;
        return nullptr;
    }
    auto parsed = json::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        g_lastError = "not a material file: " + file->string();
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    material->path = path;
    // A member that is missing or of the wrong type leaves the material's default and does not
    // fail the load.
    json::ReadMember(*parsed, "shader", material->shader);
    json::ReadMember(*parsed, "roundCaps", material->roundCaps);
    g_materials[path] = material;
    return material;
}

std::shared_ptr<SoundClip> Resources::LoadSoundClip(const std::string& path) {
    if (auto it = g_clips.find(path); it != g_clips.end()) return it->second;
    auto file = FindFile(path, {".wav", ".ogg"});
    if (!file) return nullptr;
    auto clip = std::make_shared<SoundClip>();
    clip->path = path;
    clip->file = file->string();
    std::string head = ReadHead(*file, 44);
    // Any other file, an .ogg for instance, is still returned as a clip, with its length left at
    // the default.
    if (head.size() == 44 && head.compare(0, 4, "RIFF") == 0) {
        auto le32 = [&](std::size_t at) {
            std::uint32_t v = 0;
            for (int i = 3; i >= 0; --i)
                v = (v << 8) | static_cast<unsigned char>(head[at + static_cast<std::size_t>(i)]);
            return v;
        };
        std::uint32_t byteRate = le32(28);
        std::error_code ec;
        auto size = fs::file_size(*file, ec);
        // Everything after the 44 header bytes counts as sound: 176444 bytes at 88200 bytes a
        // second give 2 seconds.
        if (byteRate > 0 && !ec)
            clip->length = static_cast<float>(size - 44) / static_cast<float>(byteRate);
    }
    g_clips[path] = clip;
    return clip;
}

// Registering a path again replaces its builder, but a template already built from the old one is
// still returned until the cache is cleared.
void Resources::RegisterTemplate(const std::string& path, TemplateBuilder build) {
    Builders()[path] = std::move(build);
}

SceneObject* Resources::LoadTemplate(World& world, const std::string& path) {
    auto key = std::make_pair(&world, path);
    // A stored handle that tests false is passed over, and the template is built anew.
    if (auto it = g_templates.find(key); it != g_templates.end() && it->second)
        return it->second.Get();
    auto builder = Builders().find(path);
    if (builder == Builders().end()) {
        g_lastError = "no template registered under this path";
        return nullptr;
    }
    SceneObject* root = world.CreateTemplate(fs::path(path).filename().string());
    builder->second(world, *root);
    g_templates[key] = root->GetHandle();
    return root;
}

}  // namespace engine
