/*
 * Tests the SQLite-backed store directly on real files: typed values and their defaults,
 * reopening, damaged files and places that cannot be written. Most tests write through one Store
 * and then read through another on the same path, which proves that the value reached the disk.
 * Stores are often confined to an inner block, because leaving it closes the file before its bytes
 * are read or replaced. Damage has to end in a fresh store with the old file kept, while an
 * unusable path has to end in a StoreError.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/store/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The type held by the value decides which setter and which getter are used, so a new row needs no
// other change.
struct Case {
    const char* key;
    StoredValue value;
};

// Keys with SQL in them must be stored as they are, not run.
const Case kCases[] = {
    {"PlayerGold", 1250},
    {"Negative", -7},
    {"Largest", INT_MAX},
    {"Smallest", INT_MIN},
    {"SlideSpeedData_", 0.1},
    {"User_Delay_Time", -0.16},
    {"Revenue", 12345.5},
    {"_LastNameID_", std::string("-1")},
    {"Empty", std::string()},
    {"Unicode", std::string("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xe4\xbd\xa0\xe5\xa5\xbd")},
    {"Nul", std::string("a\0b", 3)},
    {"MusicUnlock_Songs/it's \"quoted\"", 1},
    {"x'); DROP TABLE settings; --", std::string("kept")},
    {"", 3},
};

void Set(Store& store, const Case& c) {
    if (const int* i = std::get_if<int>(&c.value)) store.SetInt(c.key, *i);
    // The setter takes a float, so 0.1 is narrowed here before it is stored.
    if (const double* d = std::get_if<double>(&c.value)) store.SetFloat(c.key, static_cast<float>(*d));
    if (const std::string* s = std::get_if<std::string>(&c.value)) store.SetString(c.key, *s);
}

// Checks the raw value first, then all three typed reads. A null or mismatched value must give the
// caller's default, so the defaults 42, 4.5 and "def" are chosen to differ from every value in the
// table.
void ExpectStored(const Store& store, const Case& c) {
    SCOPED_TRACE(c.key);
    // Compares with the double from the table. For 0.1 this is strict: the float 0.1f widened to a
    // double is 0.10000000149, so the store must give back 0.1 itself.
    ASSERT_EQ(store.Peek(c.key), c.value);
    EXPECT_TRUE(store.HasKey(c.key));
    // A read as another type gives that read's default.
    if (const int* i = std::get_if<int>(&c.value)) {
        EXPECT_EQ(store.GetInt(c.key, 42), *i);
        EXPECT_EQ(store.GetFloat(c.key, 4.5f), 4.5f);
        EXPECT_EQ(store.GetString(c.key, "def"), "def");
    } else if (const double* d = std::get_if<double>(&c.value)) {
        EXPECT_EQ(store.GetFloat(c.key, 4.5f), static_cast<float>(*d));
        EXPECT_EQ(store.GetInt(c.key, 42), 42);
        EXPECT_EQ(store.GetString(c.key, "def"), "def");
    } else {
        EXPECT_EQ(store.GetString(c.key, "def"), std::get<std::string>(c.value));
        EXPECT_EQ(store.GetInt(c.key, 42), 42);
        EXPECT_EQ(store.GetFloat(c.key, 4.5f), 4.5f);
    }
}

class StoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Built from the folder, so it has to be declared after it; members are initialised in the
    // order of declaration.
    std::string path = folder / "settings.db";
};

}  // namespace

TEST_F(StoreTest, TypedValuesSurviveReopening) {
    {
        Store store(path);
        // All rows are written before any is checked, so a key that overwrote another or ran as
        // SQL would be noticed.
        for (const Case& c : kCases) Set(store, c);
        for (const Case& c : kCases) ExpectStored(store, c);
    }
    Store reopened(path);
    for (const Case& c : kCases) ExpectStored(reopened, c);
    EXPECT_EQ(reopened.GetInt("MusicUnlock_Songs/it's \"quoted\""), 1);
}

TEST_F(StoreTest, MissingKeysReadAsDefaultsAndDeletionForgets) {
    Store store(path);
    EXPECT_FALSE(store.HasKey("PlayerGold"));
    EXPECT_EQ(store.Peek("PlayerGold"), std::nullopt);
    EXPECT_EQ(store.GetInt("PlayerGold"), 0);
    EXPECT_EQ(store.GetInt("PlayerGold", 5), 5);
    EXPECT_EQ(store.GetFloat("Speed"), 0.0f);
    EXPECT_EQ(store.GetString("Id", "null"), "null");

    store.SetInt("A", 1);
    store.SetString("B", "two");
    store.SetFloat("C", 3.0f);
    store.DeleteKey("A");
    // Deleting a key that was never set is not an error.
    store.DeleteKey("NeverThere");
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_EQ(store.GetInt("A", -1), -1);
    EXPECT_EQ(store.GetString("B"), "two");

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("B"));
    EXPECT_FALSE(store.HasKey("C"));
    store.SetInt("A", 9);
    // A second store opens the same path while the first is still open, and must already see the
    // write.
    EXPECT_EQ(Store(path).GetInt("A"), 9);
}

TEST_F(StoreTest, AWriteOfAnotherTypeReplacesTheType) {
    Store store(path);
    store.SetInt("K", 3);
    store.SetString("K", "3");
    EXPECT_EQ(store.GetInt("K", -1), -1);
    EXPECT_EQ(store.GetString("K"), "3");
    store.SetFloat("K", 2.5f);
    // Floats come back from Peek as doubles; 2.5 is exact in both.
    EXPECT_EQ(store.Peek("K"), StoredValue(2.5));
}

TEST_F(StoreTest, NonFiniteFloatIsRefusedAndLeavesTheValue) {
    Store store(path);
    store.SetFloat("Speed", 4.0f);
    // The refusal must come before anything is written, as the old 4.0 is expected to survive both
    // attempts.
    EXPECT_THROW(store.SetFloat("Speed", std::nanf("")), StoreError);
    EXPECT_THROW(store.SetFloat("Speed", INFINITY), StoreError);
    EXPECT_EQ(store.GetFloat("Speed"), 4.0f);
}

TEST_F(StoreTest, InMemoryStoreKeepsNoFile) {
    auto store = Store::InMemory();
    store->SetInt("A", 1);
    EXPECT_EQ(store->GetInt("A"), 1);
    EXPECT_FALSE(store->isPersistent());
    store->Save();
    // Each in-memory store is separate, so a new one knows nothing of the first one's key.
    EXPECT_EQ(Store::InMemory()->GetInt("A", -1), -1);
}

TEST_F(StoreTest, SaveFoldsTheLogIntoTheMainFile) {
    Store store(path);
    store.SetInt("PlayerGold", 77);
    store.Save();
    // The main file alone, without its log, now holds the value.
    const std::string copy = folder / "copy.db";
    // The first store is still open at this point, so it was Save and not closing that brought the
    // value into the main file.
    fs::copy_file(path, copy);
    EXPECT_EQ(Store(copy).GetInt("PlayerGold"), 77);
    EXPECT_EQ(store.GetInt("PlayerGold"), 77);
}

namespace {

// Gives the bytes of a sound store of several pages: 400 values of 64 characters are 25,600 bytes
// of text alone. The inner block closes the store before the file is read.
std::string ValidStoreBytes(const std::string& scratch) {
    {
        Store s(scratch);
        for (int i = 0; i < 400; ++i) s.SetString("Key_" + std::to_string(i), std::string(64, 'x'));
    }
    return ReadFile(scratch);
}

// A sound SQLite file whose table has the expected name but other columns, so neither the file
// format nor the table name is enough to accept it.
std::string ForeignDatabase(const std::string& scratch) {
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings (a, b); INSERT INTO settings VALUES (1, 2);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadFile(scratch);
}

}  // namespace

TEST_F(StoreTest, DamagedFileIsMovedAsideAndTheStoreStartsAfresh) {
    const std::string scratch = folder / "scratch.db";
    const std::string valid = ValidStoreBytes(scratch);
    // The broken page case overwrites bytes from 4096 on, so the file must be longer than two
    // pages of that size.
    ASSERT_GT(valid.size(), 8192u);
    std::string garbage(5000, '\0');
    // A fixed formula in place of random numbers gives the same bytes on every run; they begin
    // with 13 and 252.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919 + 13) % 256);
    // The first 4096 bytes stay as they were, so the file still starts like a sound database and
    // the damage lies behind a good header.
    std::string brokenPage = valid;
    // The header of the second page: its kind and cell layout.
    for (size_t i = 4096; i < 4096 + 12; ++i) brokenPage[i] = '\x5a';

    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"garbage", garbage},
        {"text", "PlayerGold=100\n"},
        {"truncated", valid.substr(0, valid.size() / 2 + 100)},
        {"broken page", brokenPage},
        {"another program's database", ForeignDatabase(folder / "foreign.db")},
    };

    const std::string logFolder = folder / "log";
    fs::create_directories(logFolder);
    log::Init(logFolder + "/store.log", false);
    // Counts the damaged copies so far, which is also the number expected in the next copy's name.
    int n = 0;
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        WriteFile(path, d.bytes);
        {
            // The damaged file must open without an exception, hold none of the old keys and
            // accept a write at once.
            Store store(path);
            EXPECT_FALSE(store.HasKey("Key_1"));
            store.SetInt("PlayerGold", 5);
        }
        EXPECT_EQ(Store(path).GetInt("PlayerGold"), 5);
        // Each damaged copy is kept, byte for byte, under its own name.
        EXPECT_TRUE(ReadFile(Store::DamagedName(path, n)) == d.bytes);
        // Only the main file goes. Earlier damaged copies stay, so each new one has to take the
        // next free number, from 0 to 4, without overwriting them.
        fs::remove(path);
        ++n;
    }
    // Logging is turned away from the file before its text is read.
    log::Init("", true);
    const std::string logText = ReadFile(logFolder + "/store.log");
    EXPECT_NE(logText.find("moved it to " + Store::DamagedName(path, 0)), std::string::npos) << logText;
    EXPECT_NE(logText.find("moved it to " + Store::DamagedName(path, n - 1)), std::string::npos) << logText;
}

TEST_F(StoreTest, EmptyFileIsAFreshStore) {
    WriteFile(path, "");
    Store store(path);
    store.SetInt("A", 1);
    // A file of zero length is not damage, so nothing may be moved aside.
    EXPECT_FALSE(fs::exists(Store::DamagedName(path, 0)));
}

namespace {

// The message of the StoreError that opening path gives, or "" when it opens.
std::string OpenError(const std::string& path) {
    try {
        Store store(path);
        return "";
    } catch (const StoreError& e) {
        return e.what();
    }
}

// The same, from a process that has dropped root's rights, which ignore file permissions.
std::string OpenErrorAsOtherUser(const std::string& path) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    // Giving up root cannot be undone, so it happens in a child process and the tests that follow
    // keep their rights.
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The group goes first: once the user has changed, the process may no longer change its
        // group.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const std::string message = OpenError(path);
        const ssize_t written = write(fds[1], message.data(), message.size());
        // Leaves at once without running destructors or exit handlers, so the child does not
        // remove the folder that the parent is still using.
        _exit(written == static_cast<ssize_t>(message.size()) ? 0 : 2);
    }
    // The parent has to close its writing end too, or the read loop below would never see the end
    // of the pipe.
    close(fds[1]);
    std::string message;
    char buffer[256];
    // Reads to the end before waiting for the child, so a long message cannot fill the pipe and
    // block both sides.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // An empty message means the store opened, so trouble in the child itself gets a text of its
    // own.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? message : "child failed";
}

}  // namespace

TEST_F(StoreTest, UnwritablePlaceGivesAOneLineError) {
    WriteFile(folder / "file", "x");
    fs::create_directories(folder / "folder.db");
    fs::create_directories(folder / "locked");
    // Lets the other user enter the test's folder, so that what is refused comes from the case at
    // hand and not from the folder above it.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(folder / "locked", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    WriteFile(folder / "readonly.db", "");
    fs::permissions(folder / "readonly.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto open = geteuid() == 0 ? OpenErrorAsOtherUser : OpenError;

    const struct {
        std::string path, says;
    } cases[] = {
        {folder / "file/settings.db", "cannot create the data folder " + folder / "file"},
        {folder / "folder.db", "cannot open the settings store at " + folder / "folder.db: Is a directory"},
        {folder / "readonly.db", "the settings store at " + folder / "readonly.db is not writable"},
        {folder / "locked/settings.db", "the data folder " + folder / "locked" + " is not writable: Permission denied"},
        {folder / "locked/sub/settings.db",
         "cannot create the data folder " + folder / "locked/sub: Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string message = open(c.path);
        // Only the beginning must match, because the rest of the message may come from the system.
        EXPECT_EQ(message.rfind(c.says, 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
    // The file that stood in the way of a folder must be left as it was.
    EXPECT_EQ(ReadFile(folder / "file"), "x");
}

// Not a limit on the design, only a tripwire: one write is expected to cost tens of microseconds.
TEST_F(StoreTest, OneWriteCostsLittle) {
    Store store(path);
    constexpr int kWrites = 2000;
    const auto start = std::chrono::steady_clock::now();
    // Only 50 keys are used, so each is written 40 times and nearly all the writes replace a
    // value.
    for (int i = 0; i < kWrites; ++i) store.SetInt("Counter_" + std::to_string(i % 50), i);
    const double micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kWrites;
    std::cout << "one write: " << micros << " us\n";
    RecordProperty("write_us", std::to_string(micros));
    // Far above the expected cost, so a slow or busy machine does not fail the test.
    EXPECT_LT(micros, 2000.0);
    // The last write is number 1999, and 1999 % 50 is 49, so this key must hold 1999.
    EXPECT_EQ(Store(path).GetInt("Counter_49"), kWrites - 1);
}
