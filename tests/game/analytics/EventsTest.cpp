// Every event operation against the record it must produce: name, properties in order, types.

#include <functional>

#include "engine/core/Time.h"
#include "game/startup/GameManager.h"

#include "game/analytics/AnalyticsFixture.h"

using namespace test;

namespace {

// Fixes a known player state, so that each property an operation reads from the store, and not
// from its arguments, has one expected value.
class EventsTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The boot driver's presence lets the loading report through; the player is past the first day.
        engine::GameObject::Create("GameManager").AddComponent<Tonvale::Qorr::GameManager>();
        // Gives the Name "A" that operations without a level argument report, such as the one
        // behind Home_Click.
        Store().PlayerPlayMusicID("A");
        // Two starts make the Times of 2 in the level events. The Track calls must not raise it:
        // the victory row runs after the start row and still expects 2.
        Store().SetLevelStartSum("A");
        Store().SetLevelStartSum("A");
        // Role 2 and vehicle 1 together become the SkinUse value "2_1". The two numbers differ, so
        // a swapped pair would be noticed.
        Store().SetSelectedRole("2");
        Store().SetSelectedVehicle("1");
        // Reported as InType by operations that are not given one, as in the Level_Start row.
        Store().playLevelType = "next";
        // Read as Times by the three interstitial reports. They all expect 4, so reporting an
        // interstitial must not raise the counter.
        Store().InsertionADsNumber.Set(4);
        // The banner report takes its type and level name from these two fields. "B" differs from
        // the "A" being played, so a report that used the current song instead would fail.
        Store().bannerAdsType = "AdStart";
        Store().bannerAdsLevelName = "B";
        // Comes last, so that nothing the set-up itself sent is counted in a test.
        ClearEvents();
    }
};

// One operation and the record it must produce. To cover another operation, add a row to the
// table; the test body needs no change while the call sends a single record.
struct Case {
    const char* label;
    // Stored when the table is built, before main, and run only in the test body, when SetUp has
    // filled the store.
    std::function<void()> call;
    // Compared letter for letter with what was sent, so spellings such as Level_MIss, Unclock_Fail
    // and Ads_Requst are part of what the test holds fixed.
    const char* event;
    // Parsed as JSON, so the way a number is written matters: 57.0 demands a float and 43 a whole
    // number. The keys stand in the order in which they must be sent.
    const char* properties;
};

using A = AnalyticsUtility;

// Several values are worked out and not just passed through. The daily challenge reports whole
// threes of stars: a close with 2 gives 0 and with 3 gives 1, an end on 9 and 5 gives 3 and 1, on
// 8 and 6 it gives 2 and 2. Loading names the level and its id for LevelIn, while Waiting reports
// "Login" and 0. Some arguments do not reach the record, such as the 5 in the login week row.
const Case kCases[] = {
    {"start", [] { A::Track_Level_Start("A", true); }, "Level_Start",
     R"({"Name":"A","SkinUse":"2_1","InType":"next","Times":2})"},
    {"victory", [] { A::Track_Level_Victory("A", 3, 120, 1, 2, true, 75, 4, 1, false); }, "Level_Victory",
     R"({"Name":"A","Star":3,"Times":2,"Energy":2,"IsEnergy":true,"Duration":75,"Scores":120,"Revive":1,
         "InType":"next","IsFirst":false,"SkinUse":"2_1"})"},
    {"fail: a float rate", [] { A::Track_Level_Fail("A", 57.0f, 0, 40, 0, {}, 2, 1, 3, false, 31, 0, 0); },
     "Level_Fail",
     R"({"Name":"A","Star":1,"Times":2,"Energy":3,"IsEnergy":false,"Duration":31,"Rate":57.0,"Type":0,
         "Scores":40,"Revive":2,"InType":"next","SkinUse":"2_1"})"},
    {"miss: a whole rate", [] { A::Track_Level_MIss("A", 1, 2, true, 12, 43, 5, true, 3, "next"); }, "Level_MIss",
     R"({"Name":"A","Star":1,"Times":2,"Energy":2,"IsEnergy":true,"Duration":12,"Rate":43,"Type":5,
         "IsDouble":true,"MissTimes":3,"InType":"next"})"},
    {"revive", [] { A::Track_Level_Revive("A", "Ads", false); }, "Level_Revive", R"({"Name":"A","ReviveType":"Ads"})"},
    {"settle quit", [] { A::Track_Settle_Quit("A", "next", "next", false); }, "Settle_Quit",
     R"({"Name":"A","SqType":"next","InType":"next"})"},
    {"stars", [] { A::Star_Get(9, 3, "Victory", true, "A"); }, "Star_Get",
     R"({"CoinAll":9,"CoinNum":3,"CType":"Victory","Name":"A"})"},
    {"home", [] { A::Track_Home_Click("Skin"); }, "Home_Click", R"({"Button":"Skin","Name":"A"})"},
    {"waiting", [] { A::Track_Loading(3, "Waiting"); }, "Loading",
     R"({"duration":3,"Ctype":"Waiting","Name":"Login","Levelid":0})"},
    {"loading a level", [] { A::Track_Loading(2, "LevelIn"); }, "Loading",
     R"({"duration":2,"Ctype":"LevelIn","Name":"A","Levelid":2})"},
    {"leave", [] { A::Track_Leave_Game(true, 65, "A", 2, "settle", true, false); }, "Leave_Game",
     R"({"Duration":65,"Name":"A","Type":2,"IsFirstLeave":false,"Leave_Page":"settle"})"},
    {"download failed", [] { A::Track_Resource_Update(3, 3, "Assets/x.mp3", 5000000000LL, "404", 404, "http://h/x"); },
     "Resource_Update",
     R"({"State":3,"Type":3,"Name":"Assets/x.mp3","Size":5000000000,"ErrorCode":404,"ErrorMessage":"404",
         "ErrorUrl":"http://h/x"})"},
    {"download begins", [] { A::Track_Resource_Update(1, 2, "Assets/i.png", 10); }, "Resource_Update",
     R"({"State":1,"Type":2,"Name":"Assets/i.png","Size":10,"ErrorCode":-1,"ErrorMessage":"","ErrorUrl":""})"},
    {"audio", [] { A::Track_AudioChange("bluetooth"); }, "AudioChange", R"({"After_Audio":"bluetooth"})"},
    {"language", [] { A::Track_Language_Change("Russian"); }, "Language_Change", R"({"After_Language":"Russian"})"},
    {"coins get", [] { A::Track_Coins_Get(350, 50, "Victory", "A", true); }, "Coins_Get",
     R"({"CoinAll":350,"CoinNum":50,"CType":"Victory","Name":"A","IsDouble":true})"},
    {"coins use: scene before price", [] { A::Track_Coins_Use(100, 1, 500, "UnlockLevel", "Paid"); }, "Coins_Use",
     R"({"CoinAll":100,"CoinNum":500,"Scene":1,"CType":"UnlockLevel","Name":"Paid"})"},
    {"diamonds: price before scene", [] { A::Diamond_Use(7, 3, 1, "UnlockLevel", "Paid"); }, "Diamond_Use",
     R"({"CoinAll":7,"CoinNum":3,"Scene":1,"CType":"UnlockLevel","Name":"Paid"})"},
    {"unlock failed", [] { A::Unclock_Fail("Paid", "Coins", 1, false); }, "Unclock_Fail",
     R"({"Name":"Paid","CType":"Coins","Scene":1})"},
    {"trial over", [] { A::Track_Skin_End(); }, "Skin_End", R"({"Name":"A"})"},
    {"theme used", [] { A::Track_Scene_Use("3"); }, "Scene_Use", R"({"Name":"A","Scene":"3","IsTry":false})"},
    {"theme got", [] { A::Track_Scene_Get("3", "AD"); }, "Scene_Get",
     R"({"Name":"A","Scene":"3","SceneAll":0,"CType":"AD"})"},
    {"song shown", [] { A::Track_Song_Play_Failed(7, "Paid song", "Spin", "Ad"); }, "Song_Play_Failed",
     R"({"Name":"A","Song_id":7,"Song_Name":"Paid song","Ctype":"Spin","Lock_Status":"Ad"})"},
    {"spin roll", [] { A::LuckySpin_Roll("Coin50", "Free", 2, 1, 0); }, "LuckySpin_Roll",
     R"({"Step":2,"DailyStep":1,"Ads_Step":0,"CType":"Free","CtypeDetail":"Coin50"})"},
    {"spin in", [] { A::LuckySpin_In("Home", 1, 2, 3); }, "LuckySpin_In",
     R"({"CType":"Home","Step":1,"DailyStep":2,"Ads_Step":3})"},
    {"challenge open", [] { A::Track_DailyChallenge_Open("pop"); }, "DailyChallenge_Open",
     R"({"CType":"pop","Name":"A"})"},
    {"challenge closed with 2 stars", [] { A::Track_DailyChallenge_Close(2, "Quit"); }, "DailyChallenge_Close",
     R"({"StarNum":0,"Name":"A","CType":"Quit"})"},
    {"challenge closed with 3 stars", [] { A::Track_DailyChallenge_Close(3, "Get"); }, "DailyChallenge_Close",
     R"({"StarNum":1,"Name":"A","CType":"Get"})"},
    {"challenge ended", [] { A::Track_DailyChallenge_End(9, 5); }, "DailyChallenge_End",
     R"({"StarNum":3,"Name":"A","MaxStar":1})"},
    {"challenge ended on 8 and 6", [] { A::Track_DailyChallenge_End(8, 6); }, "DailyChallenge_End",
     R"({"StarNum":2,"Name":"A","MaxStar":2})"},
    {"flop", [] { A::Track_Flop_Click(2); }, "Flop_Click", R"({"Num":2,"Name":"A"})"},
    {"rate us", [] { A::Track_Rate_Us_Close(0); }, "Rate_Us_Close", R"({"StarNum":0,"Name":"A"})"},
    {"login week: no days", [] { A::Track_LoginUI(5, 3, "Gold"); }, "LoginUI", R"({"Bonus":3,"Ctype":"Gold"})"},
    {"login bonus", [] { A::Track_Login_Bonus(3, "Song"); }, "Login_Bonus", R"({"Bonus":3,"Ctype":"Song"})"},
    {"push offer", [] { A::Push_Ads_Show("AdPackage", 2, 1, "back"); }, "Push_Ads_Show",
     R"({"AdsType":"AdPackage","DailyNum":2,"DailyNum_Ads":1,"CType":"back"})"},
    {"cat house in", [] { A::Track_Funish_In(); }, "Funish_In", "{}"},
    {"seat", [] { A::Track_Seat_Unlock(2, "14", "Coin"); }, "Seat_Unlock", R"({"Floor":2,"Seat":"14","Ctype":"Coin"})"},
    {"floor", [] { A::Track_Floor_Unlock(3, "Star"); }, "Floor_Unlock", R"({"Floor":3,"Ctype":"Star"})"},
    {"furnished", [] { A::Track_Funish_End(3, "14", 6); }, "Funish_End", R"({"Floor":3,"Seat":"14","FunishNum":6})"},
    {"video offer", [] { A::Track_Ads_Show("AdRevive"); }, "Ads_Show", R"({"AdsType":"AdRevive"})"},
    {"splash", [] { A::Track_Ads_Splash("AdSplashBack", "Admob", "APPOPEN", 0.002, "Add"); }, "Ads_Splash",
     R"({"AdsType":"AdSplashBack","Name":"A","Ad_From":"Admob","Ad_format":"APPOPEN","ad_revenue":0.002,
         "Ctype":"Add"})"},
    {"splash stage", [] { A::Track_Ads_Splash_Stage("u1:0.1|u2:0.2", ""); }, "Ads_Splash_Stage",
     R"({"ad_progress_detail":"u1:0.1|u2:0.2","full_screen_ad_showing":""})"},
    {"banner", [] { A::Track_Ads_Banner(3); }, "Ads_Banner", R"({"AdsType":"AdStart","Name":"B","BannerID":3})"},
    {"request: the wire spelling", [] { A::Track_Ads_Request("INTER", "ads_inter", "Max", "LoadNone", "u1"); },
     "Ads_Requst",
     R"({"Name":"A","ad_format":"INTER","AdsType":"ads_inter","ad_from":"Max","ad_progress":"LoadNone",
         "ad_unit_name":"u1"})"},
    {"load failed",
     [] { A::Track_Ads_Load("REWARDED", "ads_reward", 4, "Max", "LoadFail", "no fill", "", "", 0, "u2", "u2", ""); },
     "Ads_Load",
     R"({"Name":"A","ad_format":"REWARDED","AdsType":"ads_reward","Ads_Duration":4,"ad_from":"Max",
         "ad_progress":"LoadFail","Error_Info":"no fill","precision":"","curreny":"","ad_revenue":0.0,
         "ad_unit_name":"u2","ad_unit_id":"u2","ad_source":""})"},
    {"revenue postback",
     [] { A::Track_Ad_Revenue_Postback("INTER", "net", "", "Max", "u1", "exact", "USD", "0.0125", 0.0125); },
     "Ad_Revenue_Postback",
     R"({"Name":"A","Ad_format":"INTER","ad_source":"net","AdsType":"","Ad_From":"Max","ad_unit_name":"u1",
         "ad_unit_id":"u1","precision":"exact","curreny":"USD","revenue":"0.0125","ad_revenue":0.0125,"IsNew":false})"},
    {"native", [] { A::Track_Ads_Native("AdIdle", "NATIVE", "net", "exact", "USD", 0.01, "n1", 12, "Max", "Only"); },
     "Ads_Native",
     R"({"AdsType":"AdIdle","Ad_Format":"NATIVE","ad_source":"net","precision":"exact","curreny":"USD",
         "ad_revenue":0.01,"ad_unit_name":"n1","CD":12,"Ad_From":"Max","Name":"A","Ctype":"Only"})"},
    {"region", [] { A::Track_Max_Region_Back("DE", 42); }, "Max_Region_Back",
     R"({"Name":"A","Max_Country_Code":"DE","Duration":42})"},
    {"video click", [] { A::Track_Ads_Click("AdCoin", 2, 1, "Load", "r1:0.03"); }, "Ads_Click",
     R"({"AdsType":"AdCoin","AdsNumAll":2,"AdsNumNow":1,"ad_progress":"Load","ad_progress_detail":"r1:0.03"})"},
    {"video shown", [] { A::Track_Ads_Suc("AdCoin", 2, 1, "REWARDED", "Max", "r1", "r1:0.03", 0.03, "Only"); },
     "Ads_Suc",
     R"({"AdsType":"AdCoin","AdsNumAll":2,"AdsNumNow":1,"Ad_format":"REWARDED","Ad_From":"Max",
         "ad_unit_name":"r1","ad_progress_detail":"r1:0.03","ad_revenue":0.03,"Ctype":"Only",
         "Native_Max_Value":0.0})"},
    {"video rewarded", [] { A::Track_Ads_Return("AdCoin", 2, 1, "Only"); }, "Ads_Return",
     R"({"AdsType":"AdCoin","AdsNumAll":2,"AdsNumNow":1,"Ctype":"Only"})"},
    {"interstitial chance", [] { A::Track_Ads_Interstitial_Stage("AdSettle", "LoadNone", ""); },
     "Ads_Interstitial_Stage",
     R"({"AdsType":"AdSettle","Name":"A","CD":0,"CD_Status":"CD_Enough","ad_progress":"LoadNone",
         "ad_progress_detail":"","Times":4})"},
    {"interstitial chosen: with format",
     [] { A::Track_Ads_Interstitial_Pre("AdBack", "INTER", "Max", "net", "exact", "USD", 0.02, "i1", "PriceSuc"); },
     "Ads_Interstitial_Pre",
     R"({"AdsType":"AdBack","Ad_Format":"INTER","Times":4,"Ad_From":"Max","ad_source":"net","precision":"exact",
         "curreny":"USD","ad_revenue":0.02,"ad_unit_id":"i1","Name":"A","Ctype":"PriceSuc","Native_Max_Value":0.0})"},
    {"interstitial shown: no format",
     [] { A::Track_Ads_Interstitial("AdBack", "INTER", "Max", "net", "exact", "USD", 0.02, "i1", "PriceSuc"); },
     "Ads_Interstitial",
     R"({"AdsType":"AdBack","Name":"A","Ad_From":"Max","ad_source":"net","precision":"exact","curreny":"USD",
         "ad_revenue":0.02,"ad_unit_id":"i1","Times":4,"Ctype":"PriceSuc"})"},
};

}  // namespace

TEST_F(EventsTest, EachOperationSendsOneRecordWithItsPropertiesInOrderAndTyped) {
    // The rows share one store and are not isolated from each other; only the events are cleared.
    // A call that changed the player state could therefore alter what a later row reports.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        ClearEvents();
        c.call();
        // Reads the records of one service, so anything an operation also sends to another service
        // does not disturb the count.
        const auto sent = Of("analytics");
        std::vector<Json> events;
        for (const auto& e : sent) {
            // A registration of super properties is recorded in the same stream as the events, so
            // it is left out before counting.
            if (e["event"] != "register_super_properties") events.push_back(e);
        }
        // Ads_Suc is followed by a flush, which is recorded as a second entry; the other
        // operations leave one. ASSERT ends the test on a mismatch, since with an empty list
        // events[0] below would be out of range.
        ASSERT_EQ(events.size(), std::string(c.event) == "Ads_Suc" ? 2u : 1u) << sent.size();
        EXPECT_EQ(events[0]["event"], c.event);
        // Super properties may follow the listed ones. A missing, reordered or mistyped key fails,
        // and so does an extra key that is no super property.
        EXPECT_TRUE(OwnPropertiesAre(events[0], Json::parse(c.properties)));
    }
}

TEST_F(EventsTest, OnlyAShownRewardedVideoIsFlushedAtOnce) {
    A::Track_Ads_Click("AdCoin", 1, 1, "Load", "");
    A::Track_Ads_Suc("AdCoin", 1, 1, "REWARDED", "Max", "r1", "", 0.03, "Only");
    A::Track_Ads_Return("AdCoin", 1, 1, "Only");
    // The whole stream is compared without a filter: the flush has to stand directly behind
    // Ads_Suc, and the click and the return must bring none of their own.
    EXPECT_EQ(Names("analytics"), (std::vector<std::string>{"Ads_Click", "Ads_Suc", "flush", "Ads_Return"}));
}

TEST_F(EventsTest, ANativeClickMeasuresFromTheLastNativeShow) {
    // Sets the moment from which click_duration is measured, so it has to come before the frames.
    A::Track_Ads_Native("AdIdle", "NATIVE", "net", "", "USD", 0.01, "n1", 0, "Max", "Only");
    // Real time, not game time: it runs on while the game stands still.
    engine::Time::SetTimeScale(0);
    // 1.0 and 1.5 seconds make the 2500 milliseconds expected below. Measured in game time, with
    // the scale at 0, the result would be 0.
    Frame(1.0);
    Frame(1.5);
    // 0.25 is exact in both single and double precision, so widening the float argument does not
    // change the value checked below.
    A::Track_Ads_Native_Click("AdIdle", "NATIVE", "net", "", "USD", 0.01, "n1", 0, "Max", "Only", "cta", 0.25f);
    const auto clicks = Events("Ads_Native_Click");
    ASSERT_EQ(clicks.size(), 1u);
    const Json& props = clicks[0]["properties"];
    EXPECT_TRUE(SameTyped(props["ClickPosition"], "cta"));
    EXPECT_TRUE(SameTyped(props["dis_to_close"], 0.25));
    // Must be a whole number: 2500.0 would be a float and fail SameTyped, while a plain comparison
    // of the JSON values would let it pass.
    EXPECT_TRUE(SameTyped(props["click_duration"], 2500));
    EXPECT_EQ(props["Ctype"], "Only");
}
