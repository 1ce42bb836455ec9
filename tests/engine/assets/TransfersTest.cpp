#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "engine/assets/TestHttpServer.h"
#include "engine/assets/Transfers.h"

using namespace engine;

namespace {

TransferResult Fetch(Transfers& transfers, const std::string& url) {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    TransferResult result;
    TransferRequest request;
    request.url = url;
    request.maxBytes = 1024;
    transfers.Start(std::move(request), [&](TransferResult r) {
        std::lock_guard lock(mutex);
        result = std::move(r);
        done = true;
        ended.notify_all();
    });
    std::unique_lock lock(mutex);
    ended.wait(lock, [&] { return done; });
    return result;
}

}  // namespace

// A cancellation with nothing in flight returns at once, before the transfer thread has seen it;
// the transfer started next must not be the one it cancels.
TEST(TransfersTest, ACancellationNeverReachesATransferStartedAfterIt) {
    test::TestHttpServer server;
    server.Put("/a.txt", "new");
    Transfers transfers;
    for (int i = 0; i < 40; ++i) {
        transfers.CancelAllAndWait();
        const TransferResult result = Fetch(transfers, server.url() + "/a.txt");
        ASSERT_TRUE(result.ok) << "round " << i << ": " << result.error;
        EXPECT_EQ(result.body, "new");
    }
}
