/*
 * Keeps typed key-value pairs in one SQLite table, in a file or in memory. Construction opens the
 * connection, checks the content, creates the table and prepares the statements; if damage turns
 * up, the file is closed and renamed and the same start runs once more. Later calls share the
 * connection and its prepared statements, so they take the mutex and leave the statement they used
 * reset. A failed Get is logged and yields the caller's default, while a failed write throws.
 */
#include "engine/store/Store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The file is not a readable store; it is moved aside rather than reported.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsDamage(int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The operating system's reason for a failure of the file ("Permission denied"), else SQLite's.
std::string Reason(sqlite3* db, int rc) {
    // SQLite gives no handle when it cannot allocate one, so the text comes from the code alone.
    if (!db) return sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    const bool fileFailed =
        primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_PERM || primary == SQLITE_READONLY;
    if (const int err = sqlite3_system_errno(db); fileFailed && err != 0) return std::system_category().message(err);
    return sqlite3_errmsg(db);
}

std::string FloatText(float value) {
    char buffer[32];
    // Without a format argument to_chars writes the shortest text that reads back as the same
    // float. It adds no terminator, hence the end pointer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The double whose shortest decimal is that of the float, so that 0.1f is kept as 0.1.
double Widen(float value) {
    // A plain cast would turn 0.1f into 0.10000000149011612; going through the text "0.1" gives
    // the double 0.1.
    const std::string text = FloatText(value);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        // The persistent flag tells SQLite that the statement will be kept and reused. On failure
        // stmt_ stays null, so nothing is left to finalize.
        const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
        if (rc != SQLITE_OK) {
            if (IsDamage(rc)) throw Damaged(sqlite3_errmsg(db));
            throw StoreError(std::string("settings store: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Binds the key, runs the statement once and always leaves it ready for the next call.
class Run {
public:
    Run(const Statement& s, std::string_view key) : stmt_(s.get()) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key's characters
        // must outlive this object. The length is passed because a string_view need not end in a
        // zero.
        sqlite3_bind_text(stmt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }
    ~Run() {
        // A statement that has been stepped refuses new bindings until it is reset, and an unreset
        // SELECT would hold its read transaction open. Clearing the bindings then drops the
        // pointers into the caller's memory.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    sqlite3_stmt* operator->() const { return stmt_; }
    sqlite3_stmt* get() const { return stmt_; }
    int Step() const { return sqlite3_step(stmt_); }

private:
    sqlite3_stmt* stmt_;
};

}  // namespace

struct Store::Statements {
    explicit Statements(sqlite3* db)
        : select(db, "SELECT value FROM settings WHERE key = ?1"),
          upsert(db,
                 "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
          erase(db, "DELETE FROM settings WHERE key = ?1"),
          eraseAll(db, "DELETE FROM settings") {}
    Statement select, upsert, erase, eraseAll;
};

Store::Store() = default;

Store::Store(const std::string& path) : path_(path) {
    // Checked here because SQLite reports an unwritable folder as a missing file. The folder must
    // be writable even when the file is, for the log that sits beside it.
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent path, so the current folder is checked.
    const fs::path folder = parent.empty() ? fs::path(".") : parent;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw StoreError("cannot create the data folder " + folder.string() + ": " + ec.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw StoreError("the data folder " + folder.string() +
                         " is not writable: " + std::system_category().message(errno));
    }
    try {
        Start();
        return;
    } catch (const Damaged& damage) {
        // Start has already closed the connection, so the rename works on a file this store no
        // longer holds open.
        MoveAside(damage.what());
    }
    try {
        Start();
    } catch (const Damaged& damage) {
        // Damaged is known only in this source file, so a second failure goes out as the
        // StoreError that callers can catch.
        throw StoreError("the settings store at " + path_ + " cannot be started afresh: " + damage.what());
    }
}

void Store::Start() {
    try {
        OpenFile();
        Prepare();
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the connection must be
        // released here. A retry also needs db_ and the statements empty.
        Close();
        throw;
    }
}

std::unique_ptr<Store> Store::InMemory() {
    // The default constructor is private, which make_unique cannot call. It leaves the path empty,
    // and that selects the memory database.
    std::unique_ptr<Store> store(new Store());
    store->Start();
    return store;
}

Store::~Store() { Close(); }

void Store::OpenFile() {
    const char* target = path_.empty() ? ":memory:" : path_.c_str();
    // NOMUTEX turns off SQLite's own locking of the connection, so threads may share it only under
    // mutex_.
    const int rc =
        sqlite3_open_v2(target, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // Taken before Close, because a failed open usually still yields a handle and the reason
        // is read from it.
        const std::string reason = Reason(db_, rc);
        Close();
        throw StoreError("cannot open the settings store at " + path_ + ": " + reason);
    }
    sqlite3_extended_result_codes(db_, 1);
    // SQLite falls back to reading when it may not write.
    if (sqlite3_db_readonly(db_, "main") == 1) throw StoreError("the settings store at " + path_ + " is not writable");
    // Another copy of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db_, 2000);
}

void Store::Prepare() {
    // Does not return: damage becomes Damaged, which leads to moving the file aside, and anything
    // else becomes a StoreError.
    auto fail = [&](int rc, const std::string& doing) {
        const std::string reason = Reason(db_, rc);
        if (IsDamage(rc)) throw Damaged(reason);
        throw StoreError("cannot " + doing + " the settings store at " + path_ + ": " + reason);
    };
    // Runs one statement and returns the first column of its first row. No row and a NULL both
    // give an empty text.
    auto firstText = [&](const char* sql, const std::string& doing) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        std::string text;
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                if (const unsigned char* t = sqlite3_column_text(stmt, 0)) text = reinterpret_cast<const char*>(t);
                // A row and a normal end are both successes, so only real errors reach fail.
                rc = SQLITE_OK;
            } else if (rc == SQLITE_DONE) {
                rc = SQLITE_OK;
            }
        }
        // Done before fail can throw, or the statement would leak and keep the connection alive.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) fail(rc, doing);
        return text;
    };

    // Only reads until the file is known to be ours, so that a file moved aside keeps its bytes.
    // The first statement reads the header: garbage shows up here as "not a database".
    if (const std::string check = firstText("PRAGMA quick_check", "check"); check != "ok") throw Damaged(check);
    const std::string tables =
        firstText("SELECT group_concat(name, ',') FROM sqlite_schema WHERE type = 'table'", "check");
    // A new file has no tables, so the list is empty and passes. "settings" alone passes too,
    // while "settings,users" marks a foreign database.
    if (!tables.empty() && tables != "settings") throw Damaged("not a settings store: it holds " + tables);
    if (!tables.empty()) {
        sqlite3_stmt* probe = nullptr;
        // Compiling the query is enough to prove that both columns exist; it is never stepped.
        const int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) throw Damaged(std::string("not a settings store: ") + sqlite3_errmsg(db_));
    }

    const std::string mode = firstText("PRAGMA journal_mode=WAL", "open");
    if (mode != "wal" && mode != "memory") {
        throw StoreError("cannot keep a write-ahead log beside the settings store at " + path_);
    }
    // In WAL mode NORMAL loses no committed write when the process dies, only on power loss.
    firstText("PRAGMA synchronous=NORMAL", "open");
    // The value column has no declared type, so each value keeps the type it was bound with. A
    // REAL column would turn the integer 3 into 3.0, and GetInt would no longer find an int.
    if (const int rc = sqlite3_exec(db_,
                                    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) "
                                    "WITHOUT ROWID",
                                    nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        fail(rc, "write");
    }
    // Comes last because preparing a statement fails while its table does not exist.
    statements_ = std::make_unique<Statements>(db_);
}

void Store::Close() {
    // Statements are finalized before their connection closes. A second call finds both members
    // empty and does nothing.
    statements_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string Store::DamagedName(const std::string& path, int n) {
    return n == 0 ? path + ".damaged" : path + ".damaged." + std::to_string(n);
}

void Store::MoveAside(const std::string& reason) {
    static constexpr const char* kCompanions[] = {"-wal", "-shm"};
    // The companion names count as well, since a rename would replace a file already standing
    // there.
    auto taken = [](const std::string& name) {
        std::error_code ec;
        if (fs::exists(name, ec)) return true;
        for (const char* suffix : kCompanions) {
            if (fs::exists(name + suffix, ec)) return true;
        }
        return false;
    };
    // If path.damaged exists and path.damaged.1 does not, n ends at 1 and earlier copies are kept.
    int n = 0;
    while (taken(DamagedName(path_, n))) ++n;
    const std::string aside = DamagedName(path_, n);

    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        throw StoreError("the settings store at " + path_ + " is damaged and cannot be moved aside: " + ec.message());
    }
    // A stale log would be replayed into the fresh file, so it goes along.
    for (const char* suffix : kCompanions) {
        // The new name, such as path.damaged-wal, is the one SQLite looks for beside path.damaged.
        // A companion that does not exist leaves ec clear, so only a real failure throws.
        if (fs::exists(path_ + suffix, ec)) fs::rename(path_ + suffix, aside + suffix, ec);
        if (ec) {
            throw StoreError("the settings store at " + path_ +
                             " is damaged and cannot be moved aside: " + ec.message());
        }
    }
    log::Warn("settings store {} is damaged ({}); moved it to {} and started afresh", path_, reason, aside);
}

std::optional<StoredValue> Store::Read(std::string_view key) const {
    std::lock_guard lock(mutex_);
    // Declared after the lock, so it is destroyed first and the statement is reset while the mutex
    // is still held.
    Run run(statements_->select, key);
    const int rc = run.Step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        log::Error("settings store: cannot read {}: {}", key, sqlite3_errmsg(db_));
        return std::nullopt;
    }
    switch (sqlite3_column_type(run.get(), 0)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(run.get(), 0);
            // SQLite integers have 64 bits. A value such as 3000000000 counts as absent instead of
            // being cut down to an int.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
            return StoredValue(std::in_place_type<int>, static_cast<int>(v));
        }
        case SQLITE_FLOAT: return StoredValue(std::in_place_type<double>, sqlite3_column_double(run.get(), 0));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(run.get(), 0));
            const int bytes = sqlite3_column_bytes(run.get(), 0);
            // Copies the text, because SQLite's pointer ends with the reset in Run's destructor.
            // The byte count keeps embedded zeros.
            return StoredValue(std::in_place_type<std::string>, text, static_cast<size_t>(bytes));
        }
        // NULL and blob values have no counterpart in StoredValue.
        default: return std::nullopt;
    }
}

void Store::Write(std::string_view key, const StoredValue& value) {
    std::lock_guard lock(mutex_);
    Run run(statements_->upsert, key);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(run.get(), 2, *i);
    } else if (const double* d = std::get_if<double>(&value)) {
        sqlite3_bind_double(run.get(), 2, *d);
    } else {
        const std::string& s = std::get<std::string>(value);
        // Bound without a copy, which holds because value outlives the step below.
        sqlite3_bind_text(run.get(), 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    // An upsert returns no rows, so DONE is its only success. With no transaction open, SQLite
    // commits within this step.
    if (run.Step() != SQLITE_DONE) {
        throw StoreError("cannot write " + std::string(key) + " to the settings store: " + sqlite3_errmsg(db_));
    }
}

int Store::GetInt(std::string_view key, int def) const {
    const auto v = Read(key);
    // Matches only values stored as int: a key written by SetFloat(1.0f) holds a double and yields
    // def.
    const int* i = v ? std::get_if<int>(&*v) : nullptr;
    return i ? *i : def;
}

float Store::GetFloat(std::string_view key, float def) const {
    const auto v = Read(key);
    const double* d = v ? std::get_if<double>(&*v) : nullptr;
    // No writer stores a value beyond a float, nor an infinite one: such a value is damage.
    if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<float>::max()) return def;
    return static_cast<float>(*d);
}

std::string Store::GetString(std::string_view key, std::string_view def) const {
    // Not const, so that the text can be moved out instead of copied.
    auto v = Read(key);
    std::string* s = v ? std::get_if<std::string>(&*v) : nullptr;
    return s ? std::move(*s) : std::string(def);
}

void Store::SetInt(std::string_view key, int value) { Write(key, StoredValue(std::in_place_type<int>, value)); }

void Store::SetFloat(std::string_view key, float value) {
    // Refused before binding, since SQLite would store a NaN as NULL and GetFloat rejects an
    // infinity.
    if (!std::isfinite(value)) {
        throw StoreError("cannot store " + FloatText(value) + " under " + std::string(key) + ": not a finite number");
    }
    Write(key, StoredValue(std::in_place_type<double>, Widen(value)));
}

void Store::SetString(std::string_view key, std::string_view value) {
    Write(key, StoredValue(std::in_place_type<std::string>, value));
}

bool Store::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    Run run(statements_->select, key);
    // Looks only for a row, so a key whose value Read cannot represent still counts as present. A
    // failed query reads as absent.
    return run.Step() == SQLITE_ROW;
}

void Store::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    Run run(statements_->erase, key);
    // Deleting a key that is not there also ends in DONE and is no error.
    if (run.Step() != SQLITE_DONE) {
        throw StoreError("cannot delete " + std::string(key) + " from the settings store: " + sqlite3_errmsg(db_));
    }
}

void Store::DeleteAll() {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* stmt = statements_->eraseAll.get();
    const int rc = sqlite3_step(stmt);
    // There is no key to bind and so no Run here; the reset is done by hand, ahead of the throw.
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) throw StoreError(std::string("cannot clear the settings store: ") + sqlite3_errmsg(db_));
}

void Store::Save() {
    // A memory database has no log to fold in.
    if (!isPersistent()) return;
    std::lock_guard lock(mutex_);
    // TRUNCATE also cuts the log file to zero bytes once its content has been copied over.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Busy means another connection is reading; the log is folded in later, nothing is at risk.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
        log::Warn("settings store: checkpoint failed: {}", sqlite3_errmsg(db_));
    }
}

std::optional<StoredValue> Store::Peek(std::string_view key) const { return Read(key); }

}  // namespace engine
