/*
 * Exercises the drive script runner end to end: a test builds game objects, feeds a few lines of
 * script through Run, then checks the exit status, the printed JSON and the error text. The state
 * under test lives in the global Runtime, Input, Time and Settings rather than in the driver, so a
 * script can pick up where the previous one in the same test stopped. The fixture resets the
 * runtime around each test. Expected failures are tested as closely as successes, since a script's
 * author has only the message to go by.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Driver.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "services/ads/AdStandIns.h"
#include "services/review/StoreReviewStandIn.h"

using namespace engine;

namespace {

// Input is installed after the reset, on a fresh runtime. Tests in this fixture share the two
// streams, which hold the result of the latest Run only.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Input::Install();
    }
    void TearDown() override {
        // An error handler left from a script must not stay in force for the next test, so it is
        // cleared along with the runtime.
        Runtime::Get().SetErrorHandler(nullptr);
        Runtime::Get().Reset();
    }

    // Runs a script; returns the exit status, with standard output and the error text.
    int Run(const std::string& script) {
        // Emptying both streams first lets a test compare whole outputs, even after several runs.
        // The driver is new on each call, while objects, clock and stored values carry over from
        // the call before.
        out.str("");
        err.str("");
        drive::Driver driver({}, out);
        std::istringstream in(script);
        return driver.Run(in, err);
    }

    std::ostringstream out, err;
};

}  // namespace

// A path names ancestors in order but may skip levels: the button sits below Card, yet
// StopUIPanel/resumrButton finds it. Reversing the names finds nothing. The second, inactive panel
// holds a button of the same name to show that it is passed over, and switching off Card alone
// hides the button beneath it.
TEST_F(DriverTest, PathsMatchDescendantsAndSkipInactiveOnes) {
    auto& panel = GameObject::Create("StopUIPanel");
    auto& card = GameObject::Create("Card", &panel.transform());
    auto& button = GameObject::Create("resumrButton", &card.transform());
    auto& hidden = GameObject::Create("StopUIPanel");
    GameObject::Create("resumrButton", &hidden.transform());
    hidden.SetActive(false);

    EXPECT_EQ(drive::Driver::FindPath("StopUIPanel/resumrButton"), &button);
    EXPECT_EQ(drive::Driver::FindPath("Card/resumrButton"), &button);
    EXPECT_EQ(drive::Driver::FindPath("resumrButton/StopUIPanel"), nullptr);
    card.SetActive(false);
    EXPECT_EQ(drive::Driver::FindPath("StopUIPanel/resumrButton"), nullptr);
}

TEST_F(DriverTest, WaitRunsFramesAndStallRunsOneLongFrame) {
    struct Draws : System {
        int draws = 0;
        // The comparison adds 1 in the Draw phase and 0 in the others, so draws counts drawn
        // frames.
        void OnPhase(Phase p) override { draws += p == Phase::Draw; }
    } counter;
    Runtime::Get().AddSystem(&counter);
    ASSERT_EQ(Run("wait 0.5\n"), 0) << err.str();
    // Half a second gives 30 frames, each of them drawn.
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_EQ(counter.draws, 30);
    ASSERT_EQ(Run("stall 2 # one frame, forty steps\n"), 0) << err.str();
    // The stall moves the frame count from 30 to 130 but adds a single draw, 30 to 31: the game's
    // time is caught up in steps without showing them.
    EXPECT_EQ(Time::frameCount(), 130);
    EXPECT_EQ(counter.draws, 31);
    // The runtime was handed the address of a local, so the counter is taken out before it goes
    // out of scope.
    Runtime::Get().RemoveSystem(&counter);
}

TEST_F(DriverTest, UntilAndGoneWaitForObjects) {
    struct Appear : Component {
        float at = 0;
        void Update() override {
            if (Time::time() >= at && !GameObject::Find("Late")) GameObject::Create("Late");
        }
    };
    GameObject::Create("Spawner").AddComponent<Appear>().at = 1.0f;
    EXPECT_EQ(Run("until Late 0.5\n"), 1);
    EXPECT_NE(err.str().find("did not appear"), std::string::npos);
    EXPECT_EQ(Run("until Late 2\ngone Spawner 0.1\n"), 1);
    EXPECT_NE(err.str().find("line 2: gone Spawner 0.1"), std::string::npos);
}

TEST_F(DriverTest, StoreValuesRoundTripAsJson) {
    // Values are written and printed as JSON, so the text keeps its quotes and the key that was
    // not set, D_, prints null. The name timeScale can be read as well, though no line of the
    // script sets it.
    ASSERT_EQ(Run("set A_ 3\nset B_ 0.5\nset C_ \"two words\"\nget A_\nget B_\nget C_\nget D_\n"
                  "expect B_ 0.5\nexpect timeScale 1\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "3\n0.5\n\"two words\"\nnull\n");
    EXPECT_EQ(Settings::GetInt("A_", 0), 3);
    EXPECT_EQ(Run("expect A_ 4\n"), 1);
    EXPECT_NE(err.str().find("expected 4, got 3"), std::string::npos);
    // An array is no storable value, and 9999999999 lies beyond the 2147483647 that a 32-bit
    // integer holds. Both are refused rather than cut to fit.
    EXPECT_EQ(Run("set A_ [1]\n"), 1);
    EXPECT_EQ(Run("set A_ 9999999999\n"), 1);
}

// An exception thrown in a component's Update ends the script at the command that was running the
// frames. The message joins the script line, the command, the phase and the exception's text. The
// empty output proves that the get on the next line did not run.
TEST_F(DriverTest, ErrorInTheGameFailsTheScript) {
    struct Faulty : Component {
        void Update() override {
            if (Time::frameCount() == 3) throw std::runtime_error("broken rule");
        }
    };
    GameObject::Create("F").AddComponent<Faulty>();
    EXPECT_EQ(Run("wait 1\nget A_\n"), 1);
    EXPECT_NE(err.str().find("line 1: wait 1: error in the game: Update: broken rule"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}

// The recorder looks at the input from inside Update, as game code would, and must see exactly one
// press and one release. The height is flipped on the way: 960 - 200 = 760, while x stays as
// written.
TEST_F(DriverTest, DragPressesMovesAndReleasesInScreenPixels) {
    struct Recorder : Component {
        std::vector<Vec2> downs, ups;
        void Update() override {
            if (Input::GetMouseButtonDown(0)) downs.push_back(Input::mousePosition());
            if (Input::GetMouseButtonUp(0)) ups.push_back(Input::mousePosition());
        }
    };
    auto& r = GameObject::Create("R").AddComponent<Recorder>();
    ASSERT_EQ(Run("drag 100 200 300 200 0.25\n"), 0) << err.str();
    ASSERT_EQ(r.downs.size(), 1u);
    ASSERT_EQ(r.ups.size(), 1u);
    // Script pixels count from the top; the engine's from the bottom of a 960-pixel surface.
    EXPECT_EQ(r.downs[0], Vec2(100, 760));
    EXPECT_EQ(r.ups[0], Vec2(300, 760));
}

// Losing focus and being minimised are separate events, and the components must hear them in the
// order of the script. The waits let frames run between the two halves. A wrong argument and an
// unknown command both end with status 1.
TEST_F(DriverTest, WindowCommandsReachComponents) {
    struct Watcher : Component {
        std::vector<std::string> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    };
    auto& w = GameObject::Create("W").AddComponent<Watcher>();
    ASSERT_EQ(Run("focus off\nminimise\nwait 0.02\nrestore\nfocus on\nwait 0.02\n"), 0) << err.str();
    EXPECT_EQ(w.seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(Run("focus maybe\n"), 1);
    EXPECT_EQ(Run("jump\n"), 1);
    EXPECT_NE(err.str().find("unknown command jump"), std::string::npos);
}

// The first B has no child C, so a search that settled on the first match for each name would
// return null. It has to come back and try the second B, for a path from the root as well as for
// one starting lower down.
TEST_F(DriverTest, PathsTryEveryBranchBeforeGivingUp) {
    auto& a = GameObject::Create("A");
    GameObject::Create("B", &a.transform());
    auto& second = GameObject::Create("B", &a.transform());
    auto& c = GameObject::Create("C", &second.transform());
    EXPECT_EQ(drive::Driver::FindPath("A/B/C"), &c);
    EXPECT_EQ(drive::Driver::FindPath("B/C"), &c);
}

// Only a hash outside quotes starts a comment. The three lines cover a hash inside a string, one
// after a value and one that opens the line.
TEST_F(DriverTest, AHashInsideATextIsNotAComment) {
    ASSERT_EQ(Run("set Tag_ \"#1 fan\" # a comment\nget Tag_\n#whole line\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "\"#1 fan\"\n");
}

namespace {
// Builds a 300 by 120 button below the parent. The Image gives it a surface for touches; the Cover
// in the test below has nothing but an Image and still blocks a tap.
ui::RectTransform& ButtonAt(const char* name, Vec2 at, ui::RectTransform& parent) {
    auto& r = ui::RectTransform::Create(name, &parent);
    r.SetSizeDelta({300, 120});
    r.SetAnchoredPosition(at);
    r.gameObject().AddComponent<ui::Image>();
    r.gameObject().AddComponent<ui::Button>();
    return r;
}
}  // namespace

TEST_F(DriverTest, TapGoesThroughTheRealHitTest) {
    Screen::Set(540, 960, 96, 60);
    auto& canvasRect = ui::RectTransform::Create("Canvas");
    canvasRect.gameObject().AddComponent<ui::Canvas>();
    auto& play = ButtonAt("playButton", {0, 0}, canvasRect);
    auto& hidden = ButtonAt("hiddenButton", {0, 400}, canvasRect);
    // Hanging below the screen's edge, as a bar about to slide in: no finger can press it, and it
    // is not among the controls a player could press.
    ButtonAt("belowButton", {0, -1500}, canvasRect);
    // The listener writes to clicks by reference. As owner is declared after it, owner is
    // destroyed first.
    int clicks = 0;
    Lifetime owner;
    play.gameObject().GetComponent<ui::Button>()->onClick.AddListener(owner, [&] { ++clicks; });
    ASSERT_EQ(Run("wait 0.1\ntap Canvas/playButton\ncontrols\n"), 0) << err.str();
    EXPECT_EQ(clicks, 1);
    // The list is a JSON array of full paths, here in the order the buttons were made.
    EXPECT_EQ(out.str(), "[\"Canvas/playButton\",\"Canvas/hiddenButton\"]\n");

    // A panel over the button takes the touch: the tap fails and names the cover.
    auto& cover = ui::RectTransform::Create("Cover", &canvasRect);
    // Placed at the same position as hiddenButton and larger on both sides, the cover hides it
    // completely. The playButton, 400 units lower, stays free.
    cover.SetSizeDelta({600, 400});
    cover.SetAnchoredPosition({0, 400});
    cover.gameObject().AddComponent<ui::Image>();
    EXPECT_EQ(Run("wait 0.1\ntap hiddenButton\n"), 1);
    EXPECT_NE(err.str().find("hiddenButton is covered by Canvas/Cover"), std::string::npos) << err.str();
    // What a player could press leaves out the covered button.
    ASSERT_EQ(Run("controls\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "[\"Canvas/playButton\"]\n");
    // A path that matches nothing fails the script too, instead of being skipped.
    EXPECT_EQ(Run("tap missingButton\n"), 1);
    (void)hidden;

    // A name may hold a blank: the path is the rest of the line.
    cover.gameObject().SetActive(false);
    // The name ends in a blank, so splitting the line at blanks would cut the path in two.
    auto& row = ui::RectTransform::Create("[Row] ", &canvasRect);
    ButtonAt("rowButton", {0, -300}, row);
    ASSERT_EQ(Run("wait 0.1\ntap Canvas/[Row] /rowButton\n"), 0) << err.str();
}

TEST_F(DriverTest, ScreenshotWritesThePicture) {
    const std::string file = std::string(MARIMBOLA_BINARY_DIR) + "/driver-screenshot-test.png";
    // A picture left by an earlier run would let the test pass without a new one being written.
    std::remove(file.c_str());
    ASSERT_EQ(Run("wait 0.05\nscreenshot " + file + "\n"), 0) << err.str();
    std::ifstream png(file, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file starts with a byte that is not a letter, followed by the letters PNG, hence the
    // offset of 1. If the file is missing, the zeroed buffer fails the comparison.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// The mode is kept outside the driver, as it is read after the run has ended. Of two commands the
// later wins, and a word that is not known reports the usage and leaves the mode at Instant.
TEST_F(DriverTest, AdsSetsHowTheStandInsAdsBehave) {
    ASSERT_EQ(Run("ads empty\n"), 0) << err.str();
    EXPECT_EQ(services::AdStandIns::Mode(), services::AdMode::Empty);
    ASSERT_EQ(Run("ads skip\nads instant\n"), 0) << err.str();
    EXPECT_EQ(services::AdStandIns::Mode(), services::AdMode::Instant);
    EXPECT_EQ(Run("ads sometimes\n"), 1);
    EXPECT_NE(err.str().find("usage: ads fill|instant|empty|fail|skip"), std::string::npos) << err.str();
    EXPECT_EQ(services::AdStandIns::Mode(), services::AdMode::Instant);
}

// Asking whether something is shown is a question, not a check: the missing getButton prints false
// and the script still succeeds.
TEST_F(DriverTest, ShownAnswersForAPathAndReviewSetsHowTheStoreAnswers) {
    auto& panel = GameObject::Create("RateUsUIPanel");
    GameObject::Create("submitButton", &panel.transform());
    ASSERT_EQ(Run("shown RateUsUIPanel/submitButton\nshown RateUsUIPanel/getButton\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "true\nfalse\n");

    ASSERT_EQ(Run("review fail-launch\n"), 0) << err.str();
    EXPECT_EQ(services::StoreReviewStandIn::Current()->failure, services::StoreReviewStandIn::Failure::Launch);
    EXPECT_EQ(Run("review never\n"), 1);
    EXPECT_NE(err.str().find("usage: review ok|fail-request|fail-launch"), std::string::npos) << err.str();
}

TEST_F(DriverTest, OpenShowsTheAdTestPanelWithItsButtons) {
    // The panel gets a few frames before its buttons are looked up by path.
    ASSERT_EQ(Run("open ADTest\nwait 0.05\n"), 0) << err.str();
    for (const char* button :
         {"PlayAppOpenBidding", "PlayRvBidding", "PlayInterBidding", "PlayNativeBidding", "PlayMaxBanner"}) {
        EXPECT_NE(drive::Driver::FindPath(std::string("ADTest/") + button), nullptr) << button;
    }
    EXPECT_EQ(Run("open NoSuchPanel\n"), 1);
    EXPECT_NE(err.str().find("nothing to open for NoSuchPanel"), std::string::npos) << err.str();
}

TEST_F(DriverTest, StateListsTheShowingPanelsOfTheUIRootLayerByLayer) {
    auto& rootRect = ui::RectTransform::Create("Internal_UIRoot");
    GameObject& root = rootRect.gameObject();
    auto& registry = root.AddComponent<InternalUIRootUIPanel>();
    // The return type is spelled out because a deduced one would drop the reference and try to
    // copy the transform.
    const auto layer = [&rootRect](const char* name) -> ui::RectTransform& {
        return ui::RectTransform::Create(name, &rootRect);
    };
    registry.normalUIPanelParent = layer("Normal");
    registry.permanentUIPanelParent = layer("Permanent");
    registry.notificationUIPanelParent = layer("Notification");
    // Made in another order than the layers', so that the listing follows the layers.
    GameObject::Create("GoldUIPanel", &registry.notificationUIPanelParent->transform());
    GameObject::Create("TokensUIPanel", &registry.permanentUIPanelParent->transform());
    GameObject::Create("InternalStartPlayUIPanel", &registry.normalUIPanelParent->transform());
    GameObject::Create("StopUIPanel", &registry.normalUIPanelParent->transform()).SetActive(false);
    GameObject::Create("Backdrop", &registry.normalUIPanelParent->transform());

    // The result is deduced as a value, so the panels are copied out before the parsed document is
    // destroyed.
    const auto panels = [this] {
        EXPECT_EQ(Run("state\n"), 0) << err.str();
        return nlohmann::json::parse(out.str())["panels"];
    };
    // StopUIPanel is inactive and left out. Backdrop is listed although its name lacks the ending
    // of the others, so the name plays no part.
    EXPECT_EQ(panels(), nlohmann::json({"InternalStartPlayUIPanel", "Backdrop", "TokensUIPanel", "GoldUIPanel"}));
    // Switching off a layer drops its panels from the list, though they are still active
    // themselves. With the root off, the list is an empty array, not null.
    registry.permanentUIPanelParent->gameObject().SetActive(false);
    EXPECT_EQ(panels(), nlohmann::json({"InternalStartPlayUIPanel", "Backdrop", "GoldUIPanel"}));
    root.SetActive(false);
    EXPECT_EQ(panels(), nlohmann::json::array());
}
