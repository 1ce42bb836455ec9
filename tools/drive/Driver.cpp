#include "Driver.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "RunProbe.h"
#include "content/ads/ADTestPanel.h"
#include "content/ads/AdScreensView.h"
#include "content/run/authoring/EditingAids.h"
#include "content/screens/framework/FrameworkSamples.h"
#include "content/screens/guide/GuideSamples.h"
#include "content/screens/rewards/BonusSamples.h"
#include "content/screens/rewards/DiceBoardLook.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureLoader.h"
#include "engine/store/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "game/meta/rewards/RateUsUIPanel.h"
#include "game/meta/shop/NewRoleOnTrialUIPanel.h"
#include "game/meta/shop/NewRoleUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "services/ads/AdStandIns.h"
#include "services/review/StoreReviewStandIn.h"

namespace drive {

using engine::GameObject;
using engine::Input;
using Json = nlohmann::ordered_json;

namespace {

double Number(const std::string& text) {
    try {
        size_t used = 0;
        const double v = std::stod(text, &used);
        if (used != text.size() || !std::isfinite(v)) throw std::invalid_argument(text);
        return v;
    } catch (const std::exception&) {
        throw CommandError("not a number: " + text);
    }
}

void NeedArgs(const std::vector<std::string>& args, size_t least, size_t most, const char* usage) {
    if (args.size() < least || args.size() > most) throw CommandError(std::string("usage: ") + usage);
}

// The first word, and the rest of the line with its leading blanks removed.
std::pair<std::string, std::string> SplitFirst(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    const size_t end = text.find_first_of(" \t", start);
    if (end == std::string::npos) return {text.substr(start), {}};
    const size_t rest = text.find_first_not_of(" \t", end);
    return {text.substr(start, end - start), rest == std::string::npos ? std::string{} : text.substr(rest)};
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Numbers of the game's state compare by value; stored values also by kind, since the store
// reads an int as its default when asked for a float.
bool SameValue(const Json& got, const Json& want, bool sameKind) {
    if (got.is_number() && want.is_number()) {
        if (sameKind && got.is_number_integer() != want.is_number_integer()) return false;
        const double x = got.get<double>(), y = want.get<double>();
        return std::abs(x - y) <= 1e-4 * std::max(1.0, std::abs(y));
    }
    return got == want;
}

// A '#' starts a comment at the start of a line or after a blank, so texts may hold one.
std::string StripComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

// The first active descendant of `from`, in tree order, that matches names[at..]: each name a
// descendant of the one before. Tries every candidate, so a later branch can still match.
GameObject* MatchBelow(GameObject& from, const std::vector<std::string>& names, size_t at) {
    for (engine::Transform* child : from.transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeInHierarchy()) continue;
        if (go.name() == names[at]) {
            if (at + 1 == names.size()) return &go;
            if (GameObject* found = MatchBelow(go, names, at + 1)) return found;
        }
        if (GameObject* found = MatchBelow(go, names, at)) return found;
    }
    return nullptr;
}

// The panels of the UI root that are showing, by class: a panel's root object is named after its
// class and hangs directly under one of the root's three layers; listed layer by layer, back to
// front.
Json ShowingPanels() {
    Json panels = Json::array();
    const InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (!root || !root->gameObject().activeInHierarchy()) return panels;
    for (const auto* layer :
         {&root->normalUIPanelParent, &root->permanentUIPanelParent, &root->notificationUIPanelParent}) {
        const engine::ui::RectTransform* parent = layer->Get();
        if (!parent) continue;
        for (engine::Transform* child : parent->gameObject().transform().children()) {
            const GameObject& panel = child->gameObject();
            if (panel.activeInHierarchy() && !panel.IsDestroying()) panels.push_back(panel.name());
        }
    }
    return panels;
}

// The hit test finds a control that hangs past the screen's edge, as a bar sliding in does; no
// finger can press it there, so the monkey leaves it alone.
bool OnScreen(engine::Vec2 at) {
    return at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(engine::Screen::width()) &&
           at.y < static_cast<float>(engine::Screen::height());
}

// splitmix64's step and output mix.
constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ULL;
std::uint64_t Scramble(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

Driver::Driver(DriverOptions options, std::ostream& out)
    : options_(options), out_(out), monkeyState_(Scramble(options.seed + kGolden)) {
    engine::RenderSystem::Get().drawEachFrame = false;
    // Pictures loaded through the assets decode without a surface: they load before the first
    // screenshot opens one, as they do in the game.
    engine::TextureLoader::RegisterWithAssets();
    engine::Runtime::Get().SetErrorHandler([this](const std::string& m) { gameErrors_.push_back(m); });
    auto window = [](engine::WindowEvent::Kind kind) { Input::Push(engine::WindowEvent{kind}); };

    commands_["wait"] = [this](const Args& a) {
        NeedArgs(a, 1, 1, "wait SECONDS");
        Frames(Number(a[0]));
    };
    commands_["stall"] = [this](const Args& a) {
        NeedArgs(a, 1, 1, "stall SECONDS");
        FrameOnce(Number(a[0]));
    };
    commands_["until"] = [this](const Args& a) {
        NeedArgs(a, 1, 2, "until PATH [SECONDS]");
        WaitFor(a[0], a.size() > 1 ? Number(a[1]) : 10.0, true);
    };
    commands_["gone"] = [this](const Args& a) {
        NeedArgs(a, 1, 2, "gone PATH [SECONDS]");
        WaitFor(a[0], a.size() > 1 ? Number(a[1]) : 10.0, false);
    };
    commands_["drag"] = [this](const Args& a) {
        NeedArgs(a, 5, 5, "drag X Y X Y SECONDS");
        Drag(static_cast<float>(Number(a[0])), static_cast<float>(Number(a[1])), static_cast<float>(Number(a[2])),
             static_cast<float>(Number(a[3])), Number(a[4]));
    };
    commands_["focus"] = [window](const Args& a) {
        NeedArgs(a, 1, 1, "focus on|off");
        if (a[0] != "on" && a[0] != "off") throw CommandError("usage: focus on|off");
        window(a[0] == "on" ? engine::WindowEvent::Kind::FocusGained : engine::WindowEvent::Kind::FocusLost);
    };
    commands_["minimise"] = [window](const Args& a) {
        NeedArgs(a, 0, 0, "minimise");
        window(engine::WindowEvent::Kind::Minimised);
    };
    commands_["restore"] = [window](const Args& a) {
        NeedArgs(a, 0, 0, "restore");
        window(engine::WindowEvent::Kind::Restored);
    };
    commands_["days"] = [](const Args& a) {
        NeedArgs(a, 1, 1, "days N");
        engine::Clock::AddDays(Number(a[0]));
    };
    // Each printed line goes out at once, for a wrapper that reads it from a pipe and answers.
    commands_["get"] = [this](const Args& a) {
        NeedArgs(a, 1, 1, "get KEY");
        out_ << Get(a[0]) << std::endl;
    };
    commands_["state"] = [this](const Args& a) {
        NeedArgs(a, 0, 0, "state");
        out_ << State() << std::endl;
    };
    // Whether the object is showing now, for a wrapper that answers what it sees.
    commands_["shown"] = [this](const Args& a) {
        NeedArgs(a, 1, 1, "shown PATH");
        out_ << (FindPath(a[0]) ? "true" : "false") << std::endl;
    };
    // The paths of the controls a player could press now, for a wrapper that picks one to tap.
    commands_["controls"] = [this](const Args& a) {
        NeedArgs(a, 0, 0, "controls");
        Json paths = Json::array();
        for (const GameObject* go : PressableControls()) paths.push_back(go->Path());
        out_ << paths.dump() << std::endl;
    };
    commands_["screenshot"] = [this](const Args& a) {
        NeedArgs(a, 1, 1, "screenshot FILE.png");
        Screenshot(a[0]);
    };
    commands_["ads"] = [](const Args& a) {
        NeedArgs(a, 1, 1, "ads fill|instant|empty|fail|skip");
        const auto mode = services::AdStandIns::ParseMode(a[0]);
        if (!mode) throw CommandError("usage: ads fill|instant|empty|fail|skip");
        services::AdStandIns::SetMode(*mode);
    };
    // The store's review flow: answers well from now on, or fails its request or its launch.
    commands_["review"] = [](const Args& a) {
        using Failure = services::StoreReviewStandIn::Failure;
        static const std::map<std::string, Failure> kModes{
            {"ok", Failure::None}, {"fail-request", Failure::Request}, {"fail-launch", Failure::Launch}};
        NeedArgs(a, 1, 1, "review ok|fail-request|fail-launch");
        const auto mode = kModes.find(a[0]);
        if (mode == kModes.end()) throw CommandError("usage: review ok|fail-request|fail-launch");
        services::StoreReviewStandIn* review = services::StoreReviewStandIn::Current();
        if (!review) throw CommandError("the store's review flow is not the stand-in");
        review->failure = mode->second;
    };
    commands_["open"] = [this](const Args& a) {
        NeedArgs(a, 1, 1, "open CLASS");
        const auto it = samples_.find(a[0]);
        if (it == samples_.end()) throw CommandError("nothing to open for " + a[0]);
        it->second();
    };
    // What `open` can show: panels and components that no control opens.
    samples_["ADTest"] = [] { content::ads::OpenADTest(); };
    samples_["UIRefreshControl"] = [] { content::screens::OpenRefreshListSample(); };
    samples_["UIViewPager"] = [] { content::screens::OpenViewPagerSample(); };
    samples_["ComboUIPanel"] = [] { content::screens::OpenComboBadgesSample(); };
    samples_["EditorRhythmLine"] = [] { content::run::OpenEditingAids(); };
    samples_["GuideMask"] = [] { content::screens::OpenGuideSample(); };
    samples_["RectGuidance"] = [] { content::screens::OpenRectGuidanceSample(); };
    // Opened by the pop-up scheduler alone, which does not open offers yet.
    samples_["NewRoleOnTrialUIPanel"] = [] {
        InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
        if (NewRoleOnTrialUIPanel* offer = root ? root->GetNewRoleOnTrialUIPanel() : nullptr) offer->Show(false);
    };

    // The rate-us prompt as the push offer opens it, outside the scheduler's chain.
    samples_["RateUsUIPanel"] = [] {
        InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
        if (RateUsUIPanel* prompt = root ? root->GetRateUsUIPanel() : nullptr) prompt->Show(false);
    };

    // Complete, but no control opens them.
    samples_["LuckyBonusUIPanel"] = [] { content::screens::OpenLuckyBonusSample(); };
    samples_["StarRewardUIPanel"] = [] { content::screens::OpenStarRewardSample(); };
    samples_["ScratchCardManager"] = [] { content::screens::OpenScratchCardSample(); };

    // The role carousel, opened from the home screen as its only caller would; and the dice board,
    // which has no rules yet.
    samples_["NewRoleUIPanel"] = [] {
        InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
        if (NewRoleUIPanel* carousel = root ? root->GetNewRoleUIPanel() : nullptr) {
            carousel->Show(root->GetInternalStartUIPanel());
        }
    };
    samples_["PlayDiceUIPanel"] = [] { content::screens::OpenDiceBoardSample(); };

    // The run's state, the steering player and the landing log.
    run_ = std::make_unique<RunProbe>(options_.height);
    run_->AddCommands(
        commands_, [this] { FrameOnce(1.0 / options_.fps); }, 1.0 / options_.fps);

    commands_["monkey"] = [this](const Args& a) {
        NeedArgs(a, 1, 1, "monkey N");
        const double n = Number(a[0]);
        if (n < 0 || n != std::floor(n)) throw CommandError("monkey takes a whole number of actions");
        Monkey(static_cast<int>(n));
    };
}

Driver::~Driver() {
    engine::Runtime::Get().SetErrorHandler(nullptr);
    engine::RenderSystem::Get().drawEachFrame = true;
}

int Driver::Run(std::istream& script, std::ostream& err) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        const std::string code = Trim(StripComment(line));
        if (code.empty()) continue;
        try {
            Execute(code);
            CheckGameErrors();
        } catch (const std::exception& e) {
            err << "line " << number << ": " << code << ": " << e.what() << '\n';
            out_.flush();
            return 1;
        }
    }
    out_.flush();
    return 0;
}

// Runs the lines of another script, named relative to the script being run, as if they stood here.
void Driver::Include(const std::string& name) {
    if (includeDepth_ >= 8) throw CommandError("include nests too deeply");
    const std::filesystem::path path = std::filesystem::path(options_.scriptDir) / name;
    std::ifstream in(path);
    if (!in) throw CommandError("cannot read " + path.string());
    ++includeDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{includeDepth_};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string code = Trim(StripComment(line));
        if (code.empty()) continue;
        try {
            Execute(code);
        } catch (const std::exception& e) {
            throw CommandError(name + " line " + std::to_string(number) + ": " + code + ": " + e.what());
        }
    }
}

void Driver::Execute(const std::string& line) {
    const auto [name, rest] = SplitFirst(line);
    if (name == "include") {
        if (rest.empty()) throw CommandError("usage: include SCRIPT");
        Include(rest);
        return;
    }
    // These take the rest of the line as one value, blanks included: some objects' names hold one.
    if (name == "type") {
        if (rest.empty()) throw CommandError("usage: type TEXT");
        Input::Push(engine::TextEvent{rest});
        return;
    }
    if (name == "tap") {
        if (rest.empty()) throw CommandError("usage: tap PATH");
        Tap(rest);
        return;
    }
    if (name == "set" || name == "expect") {
        const auto [key, value] = SplitFirst(rest);
        if (key.empty() || value.empty()) throw CommandError("usage: " + name + " KEY VALUE");
        if (name == "set") {
            Set(key, value);
        } else {
            Json want;
            try {
                want = Json::parse(value);
            } catch (const std::exception&) {
                throw CommandError("not a JSON value: " + value);
            }
            const std::string got = Get(key);
            const bool stored = !Json::parse(State()).contains(key);
            if (!SameValue(Json::parse(got), want, stored)) {
                throw CommandError("expected " + want.dump() + ", got " + got);
            }
        }
        return;
    }
    const auto it = commands_.find(name);
    if (it == commands_.end()) throw CommandError("unknown command " + name);
    Args args;
    std::istringstream words(rest);
    for (std::string w; words >> w;) args.push_back(w);
    it->second(args);
}

void Driver::Frames(double seconds) {
    if (seconds < 0) throw CommandError("time cannot run backwards");
    const double step = 1.0 / options_.fps;
    const long frames = std::lround(seconds / step);
    for (long i = 0; i < frames; ++i) FrameOnce(step);
}

void Driver::FrameOnce(double seconds) {
    if (seconds < 0) throw CommandError("time cannot run backwards");
    run_->BeforeFrame();
    engine::Runtime::Get().Frame(seconds);
    CheckGameErrors();
}

void Driver::CheckGameErrors() {
    if (gameErrors_.empty()) return;
    const std::string first = gameErrors_.front();
    gameErrors_.clear();
    throw CommandError("error in the game: " + first);
}

void Driver::WaitFor(const std::string& path, double limit, bool present) {
    const double step = 1.0 / options_.fps;
    for (double waited = 0;; waited += step) {
        if ((FindPath(path) != nullptr) == present) return;
        if (waited >= limit) {
            throw CommandError(path + (present ? " did not appear" : " did not go") + " within " + Json(limit).dump() +
                               " s");
        }
        FrameOnce(step);
    }
}

void Driver::Drag(float x0, float y0, float x1, float y1, double seconds) {
    // Script coordinates are picture pixels from the top left, as in a screenshot.
    auto at = [this](float x, float y) { return engine::Vec2(x, static_cast<float>(options_.height) - y); };
    using Kind = engine::PointerEvent::Kind;
    Input::Push(engine::PointerEvent{Kind::Down, 0, at(x0, y0)});
    const double step = 1.0 / options_.fps;
    const long frames = std::max(1L, std::lround(seconds / step));
    for (long i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        FrameOnce(step);
        Input::Push(engine::PointerEvent{Kind::Move, 0, at(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)});
    }
    Input::Push(engine::PointerEvent{Kind::Up, 0, at(x1, y1)});
    FrameOnce(step);
}

void Driver::Tap(const std::string& path) {
    GameObject* target = FindPath(path);
    if (!target) throw CommandError(path + " is not there");
    TapObject(*target, path);
}

void Driver::TapObject(GameObject& target, const std::string& path) {
    auto* rect = target.GetComponent<engine::ui::RectTransform>();
    if (!rect) throw CommandError(path + " is not a control");
    const engine::Vec2 at = engine::ui::RectTransformUtility::ScreenCenter(*rect);
    auto& events = engine::ui::EventSystem::Get();
    if (!events.Reaches(target, at)) {
        GameObject* cover = events.TopmostAt(at);
        throw CommandError(path + " is covered" + (cover ? " by " + cover->Path() : std::string(" or off screen")));
    }
    using Kind = engine::PointerEvent::Kind;
    const double step = 1.0 / options_.fps;
    Input::Push(engine::PointerEvent{Kind::Down, 0, at});
    FrameOnce(step);
    Input::Push(engine::PointerEvent{Kind::Up, 0, at});
    FrameOnce(step);
}

std::vector<GameObject*> Driver::PressableControls() {
    std::vector<GameObject*> open;
    for (GameObject* go : engine::Runtime::Get().objects()) {
        if (!go->IsAlive() || go->IsDestroying() || !go->activeInHierarchy()) continue;
        auto* control = go->GetComponent<engine::ui::Selectable>();
        auto* rect = go->GetComponent<engine::ui::RectTransform>();
        if (!control || !rect || !control->IsInteractable()) continue;
        const engine::Vec2 at = engine::ui::RectTransformUtility::ScreenCenter(*rect);
        if (OnScreen(at) && engine::ui::EventSystem::Get().Reaches(*go, at)) open.push_back(go);
    }
    return open;
}

void Driver::TapSomething(int choice) {
    const std::vector<GameObject*> open = PressableControls();
    if (open.empty()) {
        Frames(0.1);
        return;
    }
    GameObject* target = open[static_cast<size_t>(choice) % open.size()];
    TapObject(*target, target->Path());
}

void Driver::Screenshot(const std::string& file) {
    // The surface opens at the first picture; frames before and after draw nothing, for speed.
    if (!engine::Display::Current()) {
        engine::DisplayOptions d;
        d.width = options_.width;
        d.height = options_.height;
        d.headless = true;
        d.antiAliasing = options_.antiAliasing;
        try {
            display_ = engine::Display::Open(d);
        } catch (const engine::DisplayError& e) {
            throw CommandError(e.what());
        }
    }
    engine::RenderSystem::Get().DrawFrame();
    // A script names where its pictures go; the folder need not exist yet.
    std::error_code ec;
    if (const std::filesystem::path folder = std::filesystem::path(file).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, ec);
    std::string why;
    if (!engine::Display::Current()->SavePng(file, &why)) throw CommandError("cannot write " + file + ": " + why);
}

void Driver::Set(const std::string& key, const std::string& json) {
    Json value;
    try {
        value = Json::parse(json);
    } catch (const std::exception&) {
        throw CommandError("not a JSON value: " + json);
    }
    if (value.is_number_unsigned() && value.get<unsigned long long>() > INT32_MAX) {
        throw CommandError("integer out of range: " + json);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) throw CommandError("integer out of range: " + json);
        engine::Settings::SetInt(key, static_cast<int>(v));
    } else if (value.is_number()) {
        engine::Settings::SetFloat(key, value.get<float>());
    } else if (value.is_string()) {
        engine::Settings::SetString(key, value.get<std::string>());
    } else {
        throw CommandError("a stored value is a number or a text: " + json);
    }
}

std::string Driver::Get(const std::string& key) const {
    const Json state = Json::parse(State());
    if (state.contains(key)) return state[key].dump();
    const auto value = engine::Settings::Peek(key);
    if (!value) return "null";
    return std::visit([](const auto& v) { return Json(v).dump(); }, *value);
}

std::string Driver::State() const {
    Json s;
    s["panels"] = ShowingPanels();
    s["song"] = nullptr;
    s["songTime"] = nullptr;
    s["playing"] = false;
    s["hp"] = nullptr;
    s["score"] = nullptr;
    s["combo"] = nullptr;
    s["progress"] = nullptr;
    s["lap"] = nullptr;
    s["timeScale"] = engine::Time::timeScale();
    run_->FillState(s);
    return s.dump();
}

GameObject* Driver::FindPath(const std::string& path) {
    std::vector<std::string> names;
    std::stringstream parts(path);
    for (std::string n; std::getline(parts, n, '/');) {
        if (!n.empty()) names.push_back(n);
    }
    if (names.empty()) return nullptr;
    // Every active root is searched in creation order; within it, in tree order.
    for (GameObject* root : engine::Runtime::Get().objects()) {
        if (!root->IsAlive() || root->IsDestroying() || root->transform().parent() || !root->activeInHierarchy()) {
            continue;
        }
        if (root->name() == names[0]) {
            if (names.size() == 1) return root;
            if (GameObject* found = MatchBelow(*root, names, 1)) return found;
        }
        if (GameObject* found = MatchBelow(*root, names, 0)) return found;
    }
    return nullptr;
}

std::uint64_t Driver::NextRandom() {
    // splitmix64: the monkey's own sequence, so that its choices do not depend on the game's draws.
    return Scramble(monkeyState_ += kGolden);
}

void Driver::Monkey(int actions) {
    using Kind = engine::WindowEvent::Kind;
    auto pick = [this](int n) { return static_cast<int>(NextRandom() % static_cast<std::uint64_t>(n)); };
    auto coordinate = [&](int extent) { return static_cast<float>(pick(extent)); };
    // Now and then the steering player takes over for a while, so that runs are won as well as lost
    // and the screens after a win are met: while a run plays it is left alone, and elsewhere the
    // monkey goes on as before.
    bool steering = false;
    const auto steer = [this](bool on) { commands_.at("steer")({on ? "on" : "off"}); };
    const auto playing = [this] {
        Json state = Json::object();
        run_->FillState(state);
        return state.value("playing", false);
    };
    for (int i = 0; i < actions; ++i) {
        const int choice = pick(15);
        if (steering ? pick(100) == 0 : choice == 14) {
            steering = !steering;
            steer(steering);
            continue;
        }
        if (steering && playing()) {
            Frames(1 + pick(200) / 100.0);
            continue;
        }
        switch (choice) {
            case 0:
            case 1:
            case 2:
            case 3:
                Drag(coordinate(options_.width), coordinate(options_.height), coordinate(options_.width),
                     coordinate(options_.height), 0.05 + pick(40) / 100.0);
                break;
            case 4:
            case 5: Frames(pick(100) / 100.0); break;
            case 6:
                Input::Push(engine::WindowEvent{Kind::FocusLost});
                Frames(pick(50) / 100.0);
                Input::Push(engine::WindowEvent{Kind::FocusGained});
                break;
            case 7:
                Input::Push(engine::WindowEvent{Kind::Minimised});
                Input::Push(engine::WindowEvent{Kind::Restored});
                break;
            case 8: engine::Clock::AddDays(1 + pick(2)); break;
            case 9:
            case 10: TapSomething(pick(1 << 16)); break;
            case 11: {
                static constexpr services::AdMode kModes[] = {services::AdMode::Fill, services::AdMode::Instant,
                                                              services::AdMode::Empty, services::AdMode::Fail,
                                                              services::AdMode::Skip};
                services::AdStandIns::SetMode(kModes[pick(5)]);
                break;
            }
            default: FrameOnce(pick(200) / 100.0); break;
        }
    }
    if (steering) steer(false);
}

}  // namespace drive
