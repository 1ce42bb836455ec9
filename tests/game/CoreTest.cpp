/*
 * Exercises the small helpers of the game core on a bare runtime: day stamps, stored numbers,
 * timers, frame routines, pools and the singleton. Each test starts with the virtual clock at a
 * fixed noon and drives time itself through Frame or Step. Exceptions thrown in timer callbacks
 * come back through the runtime's error handler into errors, so a test can expect them by text.
 * The timer tests share one TimerManager instance, reached after the runtime has been reset.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/DayStamp.h"
#include "game/core/QuvexObjectPool.h"
#include "game/core/Singleton.h"
#include "game/core/StoredText.h"
#include "game/core/TimerManager.h"
#include "game/core/XTimer.h"

namespace {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Clock::SetVirtual(engine::DateTime::FromParts(2024, 3, 7, 12, 0, 0));
        engine::Runtime::Get().SetErrorHandler([this](const std::string& m) { errors.push_back(m); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is taken off before Reset and before errors is
        // destroyed.
        engine::Runtime::Get().SetErrorHandler(nullptr);
        engine::Runtime::Get().Reset();
    }
    static void Frame(double seconds) { engine::Runtime::Get().Frame(seconds); }
    static void At(int y, int m, int d, int h, int min) {
        // The clock is reset before each setting because the cases also go backwards, from 8 March
        // to 6 March.
        engine::Clock::Reset();
        engine::Clock::SetVirtual(engine::DateTime::FromParts(y, m, d, h, min, 0));
    }
    std::vector<std::string> errors;  // reported to the runtime, as the test host fails them
};

struct Pooled : IObjectOperateListener {
    int gets = 0, recycles = 0;
    void OnObjectGet() override { ++gets; }
    void OnObjectRecycle() override { ++recycles; }
};

struct Counted {
    // Atomic, as the singleton test may construct this type from several threads at once.
    static inline std::atomic<int> made{0};
    Counted() { ++made; }
};

}  // namespace

TEST_F(CoreTest, DayStampsTellANewDayAndTreatNonsenseAsNeverSet) {
    EXPECT_EQ(DayStamp::Of(engine::DateTime::FromParts(2024, 3, 7)), "2024_3_7");
    struct Case {
        const char* stamp;
        int y, m, d, h, min;
        bool newDay;
    };
    // The calendar date decides, not the time passed: 23:59 on the stamped day is not new, while
    // midnight is. A stamp later than the clock is not a new day either. Text that is no real
    // date, such as 30 February or an overflowing year, counts as never set and so as new. Fields
    // after the first three are ignored.
    const Case cases[] = {{"2024_3_7", 2024, 3, 7, 23, 59, false},
                          {"2024_3_7", 2024, 3, 8, 0, 0, true},
                          {"2024_3_7", 2024, 3, 6, 12, 0, false},
                          {"-1", 2024, 3, 7, 12, 0, true},
                          {"", 2024, 3, 7, 12, 0, true},
                          {"2024_2_30", 2024, 3, 7, 12, 0, true},
                          {"2024_x_7", 2024, 3, 7, 12, 0, true},
                          {"2024_3_7_20_15_0", 2024, 3, 7, 12, 0, false},
                          {"2024_3_6_23_59_59", 2024, 3, 7, 0, 0, true},
                          {"2024_3", 2024, 3, 7, 12, 0, true},
                          {"99999999999_1_1", 2024, 3, 7, 12, 0, true}};
    for (const Case& c : cases) {
        At(c.y, c.m, c.d, c.h, c.min);
        EXPECT_EQ(DayStamp::IsNewDay(c.stamp), c.newDay) << c.stamp << " at " << c.d << " " << c.h;
    }
    // An empty stamp splits into the never-set mark "-1" and not into an empty list, so the first
    // element can be read without a check.
    EXPECT_EQ(DayStamp::Split(""), (std::vector<std::string>{"-1"}));
    EXPECT_EQ(DayStamp::Split("2024_3_7"), (std::vector<std::string>{"2024", "3", "7"}));
}

TEST_F(CoreTest, StoredNumbersParseWholeOrNotAtAll) {
    // An empty optional keeps unreadable text apart from a stored 0. The whole text must be a
    // number that fits: a leading blank, a fraction or 2147483648, one above the largest int, is
    // refused.
    const std::pair<const char*, std::optional<int>> cases[] = {{"3", 3},
                                                                {"-1", -1},
                                                                {"+7", 7},
                                                                {"", std::nullopt},
                                                                {"3.0", std::nullopt},
                                                                {" 3", std::nullopt},
                                                                {"2147483648", std::nullopt},
                                                                {"three", std::nullopt}};
    for (const auto& [text, value] : cases) EXPECT_EQ(StoredText::ParseInt(text), value) << text;
    EXPECT_EQ(StoredText::Plus(2147483647, 1), 2147483647);
    // The true sum, -2147483652, is below the int range and is held at the lowest value. That
    // value is written as a subtraction because the literal 2147483648 does not fit an int.
    EXPECT_EQ(StoredText::Plus(-2147483647, -5), -2147483647 - 1);
}

TEST_F(CoreTest, OneShotTimersFireOnScaledTimeInOrder) {
    auto& timers = TimerManager::Instance();
    std::vector<int> fired;
    timers.Delay(1.0f, [&] { fired.push_back(1); });
    const int cancelled = timers.Delay(0.5f, [&] { fired.push_back(2); });
    timers.Delay(0.1f, [&] { fired.push_back(3); });
    timers.Stop(cancelled);
    // A missing callback is refused with -1 in place of a timer id.
    EXPECT_EQ(timers.Delay(1.0f, nullptr), -1);
    // Falls due between timers 3 and 4. That 4 still fires shows that an exception is reported
    // without stopping the timers after it.
    timers.Delay(0.2f, [] { throw std::runtime_error("boom"); });
    timers.Delay(0.3f, [&] { fired.push_back(4); });
    // Frames of 0.4 s: the one-second timer fires in the third (clock 1.2).
    Frame(0.02);  // the runner's first update
    for (int frame = 0; frame < 20 && fired.size() < 3; ++frame) {
        for (int step = 0; step < 20; ++step) engine::Runtime::Get().Step(0.02);
    }
    // Ordered by due time, 0.1, 0.3 and 1.0, although the one-second timer was added first.
    EXPECT_EQ(fired, (std::vector<int>{3, 4, 1}));
    EXPECT_EQ(errors, (std::vector<std::string>{"timer: boom"}));

    // Timers count scaled time, so at scale 0 even a delay of 0.01 does not run out in ten frames.
    engine::Time::SetTimeScale(0);
    timers.Delay(0.01f, [&] { fired.push_back(5); });
    for (int i = 0; i < 10; ++i) Frame(0.02);
    EXPECT_EQ(fired.size(), 3u);
    engine::Time::SetTimeScale(1);
}

TEST_F(CoreTest, RepeatingTimersCarryTheRemainderAndFireAtMostOncePerFrame) {
    auto& timers = TimerManager::Instance();
    std::vector<long long> frames;
    timers.Interval(0.05f, [&] { frames.push_back(engine::Time::frameCount()); });
    for (int i = 0; i < 6; ++i) engine::Runtime::Get().Step(0.02);
    // Steps of 0.02: fires at 0.06, keeping 0.01, and again by 0.07 at the latest.
    EXPECT_EQ(frames.size(), 2u);
    // A repeating timer that throws is reported at each firing and keeps its turn after others.
    const int failing = timers.Interval(0.001f, [] { throw std::logic_error("loop"); });
    // Twenty periods of 0.001 fit into a step of 0.02, yet each step gives one firing, so three
    // steps give three.
    const int fast = timers.Interval(0.001f, [&] { frames.push_back(-1); });
    for (int i = 0; i < 3; ++i) engine::Runtime::Get().Step(0.02);
    // Only the -1 entries are counted, because the 0.05 timer is still running and adds frame
    // numbers to the same vector.
    EXPECT_EQ(std::count(frames.begin(), frames.end(), -1), 3);
    EXPECT_EQ(errors, std::vector<std::string>(3, "timer: loop"));
    timers.Stop(fast);
    timers.Stop(failing);
    engine::Runtime::Get().Step(0.02);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), -1), 3);
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(CoreTest, TimersOfAGoneOwnerAndAfterQuitNeverRun) {
    auto& timers = TimerManager::Instance();
    auto& owner = engine::GameObject::Create("Owner");
    bool ran = false;
    timers.Delay(
        0.01f, [&] { ran = true; }, &owner);
    engine::DestroyImmediate(&owner);
    // Five frames make 0.1 s, ten times the delay, so the timer would have fired had its owner
    // lived.
    for (int i = 0; i < 5; ++i) Frame(0.02);
    EXPECT_FALSE(ran);
    engine::Runtime::Get().SendQuit();
    EXPECT_EQ(timers.Delay(0.0f, [&] { ran = true; }), -1);
    EXPECT_EQ(timers.Interval(1.0f, [&] { ran = true; }), -1);
}

TEST_F(CoreTest, FrameRoutinesTickPerFrameAndEndAfter) {
    auto& host = engine::GameObject::Create("Host");
    auto& probe = host.AddComponent<engine::Component>();
    std::vector<float> ticks;
    int ended = 0;
    // Sets the frame's delta to 0.4 before the routine starts, because the first tick runs inside
    // StartRoutine and already counts it.
    engine::Runtime::Get().Step(0.4);
    probe.StartRoutine(XTimer::InTimingPa(
        1.0f, [&](float t) { ticks.push_back(t); }, [&] { ++ended; }));
    EXPECT_EQ(ticks.size(), 1u);
    // Frames of 0.4 s, each one update step.
    for (int i = 0; i < 4; ++i) engine::Runtime::Get().Step(0.4);
    ASSERT_EQ(ticks.size(), 3u);
    // The ticks are 0.4, 0.8 and 1.2. The last one passes the 1.0 s length and is handed over as
    // it is, not cut to 1.0, and then the end callback runs once.
    EXPECT_NEAR(ticks[2], 1.2f, 1e-4);
    EXPECT_EQ(ended, 1);

    bool zero = false;
    probe.StartRoutine(XTimer::InTimingPa(
        0, [&](float) { zero = true; }, [&] { ++ended; }));
    // A length of zero gives no tick, and the end callback runs before StartRoutine returns.
    EXPECT_FALSE(zero);
    EXPECT_EQ(ended, 2);

    bool next = false;
    probe.StartRoutine(XTimer::FrameNext([&] { next = true; }));
    EXPECT_FALSE(next);
    Frame(0.02);
    EXPECT_TRUE(next);
}

TEST_F(CoreTest, PoolsKeepTwoQueuedAndAreSharedByName) {
    XObjectPool<Pooled> pool;
    EXPECT_FALSE(pool.HasNext());
    auto a = pool.GetObject(), b = pool.GetObject(), c = pool.GetObject();
    EXPECT_EQ(a->gets, 1);
    int recycled = 0;
    pool.SetOnRecycleEvent([&](const auto&) { ++recycled; });
    pool.RecycleObject(a);
    pool.RecycleObject(b);
    // With a and b waiting, the pool makes a new object. Only when c joins them does the next call
    // hand out a, the oldest, which leaves b and c queued.
    EXPECT_NE(pool.GetObject(), a);  // only two wait
    pool.RecycleObject(c);
    EXPECT_EQ(pool.GetObject(), a);
    EXPECT_EQ(pool.pool.size(), 2u);
    pool.RecycleObject(nullptr);
    // The recycle event also fires for the null object, hence four calls for three real objects,
    // but null is not queued.
    EXPECT_EQ(recycled, 4);
    EXPECT_EQ(pool.pool.size(), 2u);

    auto* first = QuvexObjectPool::CreateObjectPool<Pooled>("cells");
    EXPECT_EQ(QuvexObjectPool::CreateObjectPool<Pooled>("cells"), first);
    // A name belongs to the element type it was first made with. Asking for it with another type
    // gives null, so callers that share names must check the result.
    EXPECT_EQ(QuvexObjectPool::CreateObjectPool<Counted>("cells"), nullptr);
}

TEST_F(CoreTest, ASingletonIsMadeOnceEvenWhenThreadsRace) {
    class Service : public Singleton<Service> {
    public:
        Counted counted;
    };
    Counted::made = 0;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread writes its own slot and no lock is needed;
    // the joins come before the slots are read.
    std::vector<Service*> seen(8);
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &Service::Instance(); });
    for (auto& t : threads) t.join();
    for (auto* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(Counted::made, 1);
}
