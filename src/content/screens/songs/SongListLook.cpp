// The song list: a header with the back button, the title and the search button, the five tabs,
// and the recycling list of song rows under them.

#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/songs/SongLooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/meta/songs/MultipleCellTypes.h"
#include "game/meta/songs/NewMusicListUIPanel.h"
#include "game/ui/framework/UIComponent/UIListView.h"
#include "game/ui/framework/UIToggleRoot.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

// Id of the localised title; the "Songs" passed with it in Header() is the plain text beside that
// id.
constexpr int kSongs = 221;
// One text id per tab, in the order Tabs() lists them, so a tab moved there needs its id moved
// here.
constexpr int kTabTexts[] = {300, 301, 302, 303, 304};
// Below the coin bar, canvas units from the top.
constexpr float kHeaderY = -190;
constexpr float kTabsY = -320;
// Positive, unlike the two above: List() negates it to inset the frame's top edge.
constexpr float kListTop = 390;

void Header(NewMusicListUIPanel& panel, ui::RectTransform& root) {
    auto back = kit::RoundButton(root, "hideButton", "kit/back", 110);
    back.Anchor(0, 1).At(50, kHeaderY + 55);
    panel.hideButton = back.get();
    auto title = TableTitle(root, kSongs, "Songs", {600, 120}, 88);
    title.Anchor(0.5f, 1).At(0, kHeaderY + 60);
    auto search = kit::RoundButton(root, "searchButton", "kit/search", 110);
    search.Anchor(1, 1).At(-50, kHeaderY + 55);
    panel.searchButton = search.get();
}

// The tabs are built with plain English words; their labels are then found again through the
// toggles and tied to text ids by position.
void Tabs(NewMusicListUIPanel& panel, ui::RectTransform& root) {
    auto tabs =
        kit::Tabs(root, "uIToggleRootMusicList",
                  {{"All", "All"}, {"Event", "Event"}, {"Pop", "Pop"}, {"Hot", "Hot"}, {"New", "New"}}, 0, {1000, 110});
    tabs.Anchor(0.5f, 1).At(0, kTabsY + 55);
    int i = 0;
    for (ui::Toggle* toggle : tabs.gameObject().GetComponentsInChildren<ui::Toggle>(true)) {
        // The limit keeps a sixth toggle from reading past kTabTexts. The counter also moves on
        // for a toggle without a label, so later tabs keep their own ids.
        if (auto* label = toggle->gameObject().GetComponentInChildren<ui::Text>(true); label && i < 5) {
            Localise(*label, kTabTexts[i]);
        }
        ++i;
    }
    auto& toggles = tabs.gameObject().AddComponent<UIToggleRoot>();
    // Radio: the tabs are one choice among five.
    toggles.toggleType = UIToggleRoot::ToggleType::Radio;
    panel.uIToggleRootMusicList = toggles;
    // On the Event tab's corner: a locked event or paid song waits.
    if (engine::Transform* event = tabs.gameObject().transform().Find("Row/Event")) {
        auto* eventRect = event->gameObject().GetComponent<ui::RectTransform>();
        auto& dot = Spot(*eventRect, "goRedPoint", Vec2(34));
        // Both anchors sit on the tab's top right corner, so the dot keeps its place there
        // whatever the tab's width.
        dot.SetAnchors({1, 1}, {1, 1});
        dot.SetAnchoredPosition({-14, -8});
        Picture(dot, kit::Art::Get().Sprite("kit/dot"));
        panel.goRedPoint = &dot.gameObject();
    }
}

void List(NewMusicListUIPanel& panel, ui::RectTransform& root) {
    auto& frame = Area(root, "scroller");
    frame.SetOffsetMin({0, 20});
    frame.SetOffsetMax({0, -kListTop});
    // Takes the drags between rows.
    Shade(frame, "DragArea", {0, 0, 0, 0});
    auto& list = frame.gameObject().AddComponent<UIFramework::UIComponent::UIListView>();
    // False picks the CellViewRow kind. The list and the model below get the same template, and
    // its rows carry kRowIdent as their recycling identifier.
    const engine::Template row = songs::RowTemplate(false, MultipleCellTypes::kRowIdent);
    list.parameters.cellPrefabs = {row};
    // The same height goes to the list, to the model and into the row itself; all three have to
    // agree for rows to land where the list expects them.
    list.parameters.DefaultItemSize = songs::kRowHeight;
    list.parameters.contentPadding = {0, 0, 10, 10};
    // The model sits on the panel's root while the list sits on the frame, so it is handed the
    // list explicitly.
    auto& model = root.gameObject().AddComponent<MultipleCellTypes>();
    model.scroller = list;
    model.rowCellViewPrefab = row;
    model.rowHeight = songs::kRowHeight;
    panel.multipleCellTypes = model;
}

}  // namespace

// The panel component is added before the pieces are built, because List(), Header() and Tabs()
// store what they make in its fields. The finished panel is returned switched off, and the caller
// has to activate it to show it.
engine::GameObject& SongListPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "NewMusicListUIPanel");
    auto& panel = root.gameObject().AddComponent<NewMusicListUIPanel>();
    auto& backdrop = Shade(root, "Backdrop", palette::Night);
    backdrop.sprite = art::Gradient(palette::Plum, palette::Night);
    List(panel, root);
    Header(panel, root);
    Tabs(panel, root);
    // RingPicture() returns one shared texture, so this is the picture the ring's camera draws
    // into, not a copy.
    panel.texture2D = songs::RingPicture();
    root.gameObject().AddComponent<engine::AudioSource>();
    root.gameObject().AddComponent<kit::PopIn>();
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
