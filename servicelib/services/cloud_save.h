#pragma once
// The cloud-save layer: named, typed save slots held in memory, with the conversion of one
// slot's value to and from bytes and the merge rule for a downloaded value. Nothing here talks
// to the platform's game services; a game that wants cloud save adds the transfer.
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace VantorLib {

using Bytes = std::vector<std::uint8_t>;

template <class T>
using CloudLoadedCallBack = std::function<void(T)>;

// Raised for bytes that are not one encoded value of the slot's type, and for a key used with
// another value type than the one it was created with.
class CloudSaveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace cloud_detail {
Bytes Encode(int value);
Bytes Encode(float value);
Bytes Encode(const std::string& value);
template <class T>
T Decode(const Bytes& bytes);
template <>
int Decode<int>(const Bytes& bytes);
template <>
float Decode<float>(const Bytes& bytes);
template <>
std::string Decode<std::string>(const Bytes& bytes);
void Log(const char* line);
bool SignedIn();
}  // namespace cloud_detail

template <class T>
class GPGCloudSave {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>,
                  "a save slot holds an int, a float or a string");

  public:
    GPGCloudSave(std::string name, T content)
        : saveName(std::move(name)), saveContent(std::move(content)) {}

    std::string saveName;
    T saveContent;
    CloudLoadedCallBack<T> loadedCallback;

    // Whether the platform's game services have a signed-in player (never, on this host).
    bool Authenticated() const { return cloud_detail::SignedIn(); }

    // Applies a downloaded snapshot; nullptr means nothing was saved yet.
    void ProcessCloudData(const Bytes* cloudData) {
        if (!cloudData) {
            cloud_detail::Log("No data saved to the cloud yet...");
            return;
        }
        cloud_detail::Log("Decoding cloud data from bytes.");
        T value = FromBytes(*cloudData);
        cloud_detail::Log("Merging with existing game progress.");
        MergeWith(value);
        if (loadedCallback) loadedCallback(saveContent);
    }

    // The downloaded value wins.
    void MergeWith(T other) { saveContent = std::move(other); }

    Bytes ToBytes() const { return cloud_detail::Encode(saveContent); }
    T FromBytes(const Bytes& bytes) const { return cloud_detail::Decode<T>(bytes); }
};

class GPGCloudSaveManager {
  public:
    static GPGCloudSaveManager& instance();

    void SetCloudSaveInt(const std::string& key, int value) { Set(key, value); }
    void SetCloudSaveFloat(const std::string& key, float value) { Set(key, value); }
    void SetCloudSaveString(const std::string& key, const std::string& value) { Set(key, value); }
    // Creates the slot with the type's default when the key is new; the callback is kept for a
    // transfer layer and not run here.
    void GetCloudSaveInt(const std::string& key, CloudLoadedCallBack<int> callback) {
        Ensure<int>(key, 0, std::move(callback));
    }
    void GetCloudSaveFloat(const std::string& key, CloudLoadedCallBack<float> callback) {
        Ensure<float>(key, 0.0f, std::move(callback));
    }
    void GetCloudSaveString(const std::string& key, CloudLoadedCallBack<std::string> callback) {
        Ensure<std::string>(key, std::string(), std::move(callback));
    }

    template <class T>
    GPGCloudSave<T>* Slot(const std::string& key) {
        auto it = cloudSaveDictionary.find(key);
        if (it == cloudSaveDictionary.end()) return nullptr;
        return std::get_if<GPGCloudSave<T>>(&it->second);
    }

    using AnySlot = std::variant<GPGCloudSave<int>, GPGCloudSave<float>, GPGCloudSave<std::string>>;
    std::map<std::string, AnySlot> cloudSaveDictionary;

  private:
    template <class T>
    GPGCloudSave<T>& SlotOfType(const std::string& key) {
        auto* slot = std::get_if<GPGCloudSave<T>>(&cloudSaveDictionary.at(key));
        if (!slot) throw CloudSaveError("cloud save key \"" + key + "\" holds another type");
        return *slot;
    }
    template <class T>
    void Set(const std::string& key, T value) {
        if (!cloudSaveDictionary.count(key))
            cloudSaveDictionary.emplace(key, GPGCloudSave<T>(key, std::move(value)));
        else
            SlotOfType<T>(key).saveContent = std::move(value);
    }
    template <class T>
    void Ensure(const std::string& key, T fallback, CloudLoadedCallBack<T> callback) {
        if (!cloudSaveDictionary.count(key))
            cloudSaveDictionary.emplace(key, GPGCloudSave<T>(key, std::move(fallback)));
        else
            (void)SlotOfType<T>(key);
        (void)callback;
    }
};

// A thin front for whole-number slots.
class CloudSaveBridge {
  public:
    static CloudSaveBridge& instance();
    void SetInt(const std::string& key, int value) {
        GPGCloudSaveManager::instance().SetCloudSaveInt(key, value);
    }
    void GetInt(const std::string& key, CloudLoadedCallBack<int> callback) {
        GPGCloudSaveManager::instance().GetCloudSaveInt(key, std::move(callback));
    }
};

}  // namespace VantorLib
