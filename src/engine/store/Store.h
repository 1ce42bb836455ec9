#pragma once
// A persisted key-value store of int, float and text values, written through on every change.
//
// Values are typed: reading a key as a type other than the one it was stored with gives the
// caller's default. A write is on disk once the call returns, so a killed process loses nothing
// it was told had been stored.

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

// The store cannot be opened or written; the message is one plain line for the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored value as it is kept; floats read back as the shortest decimal of the float written.
using StoredValue = std::variant<int, double, std::string>;

class Store {
public:
    // Opens the file, creating it and its folder when missing. A damaged file is moved aside
    // (see DamagedName) and the store starts empty. Throws StoreError when the folder or file
    // cannot be written.
    explicit Store(const std::string& path);
    // A store that lives in memory only.
    static std::unique_ptr<Store> InMemory();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    // Throw StoreError when the write fails; a float must be finite.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Folds the write-ahead log into the main file. Never needed for safety: writes are kept anyway.
    void Save();

    // The value under key with the type it was stored as, or nothing.
    std::optional<StoredValue> Peek(std::string_view key) const;

    // Empty for a store in memory.
    const std::string& path() const { return path_; }
    bool isPersistent() const { return !path_.empty(); }

    // Where the n-th damaged copy of the file at path is moved: path.damaged, path.damaged.1, ...
    static std::string DamagedName(const std::string& path, int n);

private:
    struct Statements;
    Store();
    void Start();
    void OpenFile();
    void Prepare();
    void Close();
    void MoveAside(const std::string& reason);
    void Write(std::string_view key, const StoredValue& value);
    std::optional<StoredValue> Read(std::string_view key) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    mutable std::mutex mutex_;  // the prepared statements are shared by every call
};

}  // namespace engine
