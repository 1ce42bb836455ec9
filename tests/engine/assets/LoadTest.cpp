/*
 * Checks the life of a load from request to release, using packaged files only. A load is asked
 * for, stays pending until the next frame, and completes there for its handles, callbacks and
 * waiting routines alike. Handles to one address share one object, which lives as long as a handle
 * or a shared pointer holds it. Failures also arrive in the next frame, through the handle's
 * status and error, and owners that have ended are not called back.
 */
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetFixture.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

using namespace engine;
using test::AssetTest;

namespace {

// A loader slow enough that a worker is still busy when the next frame begins.
struct SlowAsset {
    std::string text;
};

void RegisterSlowLoader() {
    Assets::RegisterLoader<SlowAsset>("slow", [](const AssetSource& source) {
        // The asset named "b" takes 60 ms against 10 ms for the others, so completion in order of
        // finishing would put it last.
        std::this_thread::sleep_for(std::chrono::milliseconds(source.name == "b" ? 60 : 10));
        return std::make_shared<SlowAsset>(SlowAsset{source.data});
    });
}

// Being a Lifetime, it can own the routine it starts: when it is destroyed, the routine must end
// too. The log shows how far the routine got.
struct Waiter : Lifetime {
    std::vector<std::string> log;
    Routine Await(AssetHandle<TextAsset> handle) {
        log.push_back("start");
        co_await handle;
        log.push_back(handle.result() ? handle.result()->text() : "failed");
    }
};

}  // namespace

TEST_F(AssetTest, PackagedAssetsLoadInTheNextFrame) {
    WriteContent("Texts/hello.txt", "hello");
    // "2" stands before "1" on purpose: a container that sorts its keys would give "1" first, so
    // the check on the first key can tell kept order from sorted order.
    WriteContent("Tables/levels.json", R"({"2": {"name": "two"}, "1": {"name": "one"}})");
    Package();

    auto text = Assets::LoadAsync<TextAsset>("Texts/hello.txt");
    auto table = Assets::LoadAsync<JsonAsset>("Tables/levels.json");
    Waiter waiter;
    StartRoutine(waiter, waiter.Await(text));
    EXPECT_EQ(text.status(), AsyncStatus::None);
    // The routine runs up to its first co_await inside StartRoutine, so "start" is already logged
    // while the load is pending.
    EXPECT_EQ(waiter.log, std::vector<std::string>{"start"});

    Frame();
    ASSERT_EQ(text.status(), AsyncStatus::Succeeded) << text.error();
    EXPECT_EQ(text.result()->text(), "hello");
    EXPECT_EQ(text.result()->name(), "hello");
    EXPECT_FLOAT_EQ(text.progress(), 1.0f);
    ASSERT_EQ(table.status(), AsyncStatus::Succeeded) << table.error();
    // Member order is kept.
    EXPECT_EQ(table.result()->json().begin().key(), "2");
    // The routine resumed within the same frame that completed the load, with no extra frame in
    // between.
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"start", "hello"}));

    auto size = Assets::GetDownloadSize("Texts/hello.txt");
    Frame();
    EXPECT_EQ(size->status(), AsyncStatus::Succeeded);
    // Packaged content is already on the device, so nothing is left to download.
    EXPECT_EQ(size->result(), 0);
}

TEST_F(AssetTest, CompletionFrameAndOrderDoNotDependOnWorkerTiming) {
    RegisterSlowLoader();
    for (const char* name : {"a", "b", "c"}) WriteContent(std::string(name) + ".txt", name);
    Package();
    std::vector<std::string> order;
    Lifetime owner;
    std::vector<AssetHandle<SlowAsset>> handles;
    // b takes longest; it still completes in the same frame, in the order asked.
    for (const char* name : {"b", "a", "c"}) {
        handles.push_back(Assets::LoadAsync<SlowAsset>(std::string(name) + ".txt"));
        handles.back().OnCompleted(owner, [&order, name] { order.emplace_back(name); });
    }
    const long long asked = Time::frameCount();
    Frame();
    // One Frame() call is one frame, however long the workers slept; the frame waits for them
    // instead of leaving the results to a later one.
    EXPECT_EQ(Time::frameCount(), asked + 1);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    for (auto& h : handles) EXPECT_EQ(h.status(), AsyncStatus::Succeeded) << h.error();
}

TEST_F(AssetTest, SharedAssetsLiveWhileAnyoneHoldsThem) {
    WriteContent("clip.txt", "tune");
    Package();
    auto first = Assets::LoadAsync<TextAsset>("clip.txt");
    auto second = Assets::LoadAsync<TextAsset>("clip.txt");
    Frame();
    // Both handles point to the same object, so it is loaded and counted once.
    ASSERT_EQ(first.result(), second.result());
    EXPECT_EQ(Assets::loadedCount(), 1);

    // A later load of a held asset gets the same object.
    auto third = Assets::LoadAsync<TextAsset>("clip.txt");
    Frame();
    EXPECT_EQ(third.result(), first.result());

    // This shared pointer holds the asset apart from the handles, so releasing all three below
    // does not destroy it.
    std::shared_ptr<TextAsset> playing = first.result();
    first.Release();
    second.Release();
    Assets::Release(third);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.result(), nullptr);
    // Released while in use: still alive for whoever plays it.
    EXPECT_EQ(playing->text(), "tune");
    EXPECT_EQ(Assets::loadedCount(), 1);
    // The last holder goes here, and the count drops at once without a frame being run.
    playing.reset();
    EXPECT_EQ(Assets::loadedCount(), 0);
}

TEST_F(AssetTest, ReleaseBeforeTheLoadEndsFailsOnlyThatHandle) {
    WriteContent("clip.txt", "tune");
    Package();
    auto dropped = Assets::LoadAsync<TextAsset>("clip.txt");
    auto kept = Assets::LoadAsync<TextAsset>("clip.txt");
    dropped.Release();
    // The released handle fails immediately, without waiting for a frame, while the other handle's
    // load goes on.
    EXPECT_EQ(dropped.status(), AsyncStatus::Failed);
    EXPECT_NE(dropped.error().find("released"), std::string::npos);
    Frame();
    EXPECT_EQ(dropped.result(), nullptr);
    ASSERT_EQ(kept.status(), AsyncStatus::Succeeded);
    EXPECT_EQ(kept.result()->text(), "tune");
}

TEST_F(AssetTest, FailedLoadsSayWhyInTheNextFrame) {
    struct Unregistered {};
    // The exception must not escape from the frame; its text is expected to turn up in the
    // handle's error.
    Assets::RegisterLoader<SlowAsset>(
        "picky", [](const AssetSource&) -> std::shared_ptr<SlowAsset> { throw std::runtime_error("bad header"); });
    WriteContent("bad.json", "{oops");
    WriteContent("gone.txt", "soon gone");
    WriteContent("edited.txt", "short");
    Package();
    // Removed and rewritten after packaging, so the catalogue still lists both files as they were:
    // "edited.txt" with the 5 bytes of "short", though it now holds 10.
    std::filesystem::remove(content / "gone.txt");
    WriteContent("edited.txt", "longer now");

    // What each load ended as, read after the frame.
    auto outcome = [](auto handle) { return [handle] { return std::make_pair(handle.status(), handle.error()); }; };
    struct Case {
        const char* label;
        // Called twice at different times, so it reads the handle's state afresh instead of
        // holding a result taken when the case was built.
        std::function<std::pair<AsyncStatus, std::string>()> outcome;
        const char* reason;
    };
    // Building this table starts the loads, so all of them are pending together and one frame has
    // to settle them.
    const std::vector<Case> cases = {
        {"an unknown address", outcome(Assets::LoadAsync<TextAsset>("nowhere")),
         "cannot load 'nowhere': no catalogue lists this address"},
        {"a type without loader", outcome(Assets::LoadAsync<Unregistered>("bad.json")), "no loader"},
        {"malformed JSON", outcome(Assets::LoadAsync<JsonAsset>("bad.json")), "not a readable JSON asset"},
        {"a loader that throws", outcome(Assets::LoadAsync<SlowAsset>("bad.json")), "bad header"},
        {"a missing file", outcome(Assets::LoadAsync<TextAsset>("gone.txt")), "no file 'gone.txt'"},
        {"a file that changed", outcome(Assets::LoadAsync<TextAsset>("edited.txt")), "catalogue lists 5"},
    };
    // Even an address that no catalogue lists does not fail inside the call; callers can attach
    // callbacks first.
    EXPECT_EQ(cases[0].outcome().first, AsyncStatus::None);
    Frame();
    for (const Case& c : cases) {
        const auto [status, error] = c.outcome();
        EXPECT_EQ(status, AsyncStatus::Failed) << c.label;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << " gave: " << error;
    }

    auto size = Assets::GetDownloadSize("nowhere");
    Frame();
    EXPECT_EQ(size->status(), AsyncStatus::Failed);
    EXPECT_EQ(size->error(), "no download size for 'nowhere': no catalogue lists this address");
}

TEST_F(AssetTest, ALoadWhoseOwnerWentNeverCallsBack) {
    WriteContent("late.txt", "late");
    Package();
    int calls = 0;
    auto handle = Assets::LoadAsync<TextAsset>("late.txt");
    {
        auto owner = std::make_unique<Lifetime>();
        handle.OnCompleted(*owner, [&calls] { ++calls; });
        auto waiter = std::make_unique<Waiter>();
        StartRoutine(*waiter, waiter->Await(handle));
    }  // both owners end before the load does
    Frame();
    // The handle is still held here, so the load itself completes; only the callback and the
    // routine went with their owners.
    EXPECT_EQ(handle.status(), AsyncStatus::Succeeded);
    EXPECT_EQ(calls, 0);
    // The waiting routine was ended with its owner and is not left suspended on a load that has
    // finished.
    EXPECT_EQ(RunningRoutineCount(), 0);
}
