// The song search: the back button and the query box with its clear button on top, and the list
// of song cells under them, with a heading over the holiday songs and a notice when nothing matched.

#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/songs/SongLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/songs/SearchMusicUIPanel.h"
#include "game/ui/framework/UIComponent/UIListView.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;
using UIFramework::UIComponent::UIRecyclableCell;

namespace {

// Builds the search screen for a SearchMusicUIPanel: a fixed header, and below it a list view that
// makes its rows from three cell templates. The panel's identifiers kNormal, kSpecial and
// kNoResult name the templates, and each cell built here carries its identifier and height so that
// the list can tell them apart and place them. The header goes in after the list, so it draws
// above it. Nothing searches here; the panel gets the input field and the list and does the rest.
constexpr int kSongOrArtist = 306;
constexpr int kNoSongsFound = 307;
constexpr int kHolidaySongs = 308;
constexpr float kHeaderY = -190;
constexpr float kListTop = 280;
constexpr float kHeading = 90;

void Header(SearchMusicUIPanel& panel, ui::RectTransform& root) {
    auto back = kit::RoundButton(root, "btnBack", "kit/back", 110);
    // The added 55 is half of the 110 height and turns kHeaderY, the header's centre line, into a
    // top edge at -135.
    back.Anchor(0, 1).At(50, kHeaderY + 55);
    panel.btnBack = back.get();

    auto& box = Spot(root, "inputField", {800, 110});
    box.SetAnchors({1, 1}, {1, 1});
    // With the pivot in the top right corner, the position is that corner. The box spans 135 to
    // 245 units below the top, which leaves 35 free before the list at kListTop.
    box.SetPivot({1, 1});
    box.SetAnchoredPosition({-40, kHeaderY + 55});
    auto& face = Picture(box, kit::Art::Get().Sprite("kit/tab_track"));
    // The face must catch touches, because it is what the player taps to start typing.
    face.raycastTarget = true;
    auto& field = box.gameObject().AddComponent<ui::InputField>();
    field.targetGraphic = &face;
    field.characterLimit = 40;
    panel.inputField = &field;
    // Measured from the centre of a box 800 wide, the glass covers 32 to 88 units from the left
    // edge, clear of the text that starts at 110.
    auto& glass = Spot(box, "Glass", Vec2(56), {-340, 0});
    Picture(glass, kit::Art::Get().Sprite("kit/search"), palette::Lavender);
    auto& textArea = Area(box, "Text");
    textArea.SetOffsetMin({110, 12});
    // The inset on the right keeps a long query from running under the clear button.
    textArea.SetOffsetMax({-110, -12});
    auto text = kit::Label(textArea, "", {580, 80}, 48, palette::White);
    text->style.horizontalAlign = engine::text::HorizontalAlign::Left;
    field.textComponent = text.get();
    // The hint lies in the same area as the typed text, with the same alignment, so the first
    // letter appears where the hint stood.
    auto hint = TableLabel(textArea, kSongOrArtist, "Song or artist", {580, 80}, 44, palette::Lavender);
    hint->style.horizontalAlign = engine::text::HorizontalAlign::Left;
    hint.gameObject().SetName("Placeholder");
    field.placeholder = &hint.get();

    auto clear = kit::RoundButton(box, "btnClearText", "kit/close", 76);
    clear.Anchor(1, 0.5f).At(-18, 0);
    // Hidden at first, as there is nothing to clear in an empty box.
    clear.gameObject().SetActive(false);
    panel.btnClearText = clear.get();
}

// The first holiday song, under its heading.
engine::Template SpecialCell() {
    return engine::Template(SearchMusicUIPanel::kSpecial, [](engine::Transform* parent) -> engine::GameObject& {
        auto& rect = ui::RectTransform::Create(SearchMusicUIPanel::kSpecial);
        // Passing false keeps the local placement instead of the world one, so the cell takes on
        // its parent's scale and position.
        if (parent) rect.transform().SetParent(parent, false);
        // One row's height plus 90 for the heading; m_ItemSize below has to give the same sum, or
        // the list would space the cells wrongly.
        rect.SetSizeDelta({songs::kRowWidth, songs::kRowHeight + kHeading});
        auto heading = TableTitle(rect, kHolidaySongs, "Holiday songs", {700, 70}, 54);
        heading.Anchor(0, 1).At(20, -10);
        heading->style.horizontalAlign = engine::text::HorizontalAlign::Left;
        // The song under the heading is an ordinary row, so it looks and works like its
        // neighbours. It has the name "songCell" by which it can be found inside this cell.
        auto& song = songs::RowTemplate(true, "songCell").Instantiate(&rect.transform());
        auto& songRect = ui::RectTransform::Of(song);
        // Tied to the bottom edge at full width and one row high, which leaves the top 90 units to
        // the heading.
        songRect.SetAnchors({0, 0}, {1, 0});
        songRect.SetPivot({0.5f, 0});
        songRect.SetSizeDelta({0, songs::kRowHeight});
        songRect.SetAnchoredPosition({0, 0});
        // The outer object is the cell the list handles, so it carries its own identifier in
        // addition to the row inside it.
        auto& cell = rect.gameObject().AddComponent<UIRecyclableCell>();
        cell.m_Identifier = SearchMusicUIPanel::kSpecial;
        cell.m_ItemSize = songs::kRowHeight + kHeading;
        return rect.gameObject();
    });
}

engine::Template NoResultCell() {
    return engine::Template(SearchMusicUIPanel::kNoResult, [](engine::Transform* parent) -> engine::GameObject& {
        auto& rect = ui::RectTransform::Create(SearchMusicUIPanel::kNoResult);
        if (parent) rect.transform().SetParent(parent, false);
        rect.SetSizeDelta({songs::kRowWidth, 200});
        auto& glass = Spot(rect, "Glass", Vec2(90), {0, 40});
        Picture(glass, kit::Art::Get().Sprite("kit/search"), palette::Lavender);
        TableLabel(rect, kNoSongsFound, "No songs found", {900, 80}, 52, palette::Lavender).At(0, -50);
        auto& cell = rect.gameObject().AddComponent<UIRecyclableCell>();
        cell.m_Identifier = SearchMusicUIPanel::kNoResult;
        // The same 200 as the rect's height; change both together.
        cell.m_ItemSize = 200;
        return rect.gameObject();
    });
}

}  // namespace

engine::GameObject& SearchPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "SearchMusicUIPanel");
    auto& panel = root.gameObject().AddComponent<SearchMusicUIPanel>();
    auto& backdrop = Shade(root, "Backdrop", palette::Night);
    backdrop.sprite = art::Gradient(palette::Plum, palette::Night);

    auto& frame = Area(root, "songListView");
    frame.SetOffsetMin({0, 20});
    frame.SetOffsetMax({0, -kListTop});
    // Fully transparent, but it fills the frame, so a drag that starts beside or between the cells
    // still has something to land on.
    Shade(frame, "DragArea", {0, 0, 0, 0});
    auto& list = frame.gameObject().AddComponent<UIFramework::UIComponent::UIListView>();
    // Each template's name must stay the identifier that the panel uses when it asks the list for
    // a cell.
    list.parameters.cellPrefabs = {songs::RowTemplate(true, SearchMusicUIPanel::kNormal), SpecialCell(),
                                   NoResultCell()};
    list.parameters.DefaultItemSize = songs::kRowHeight;
    list.parameters.contentPadding = {0, 0, 10, 10};
    panel.songListView = list;
    Header(panel, root);
    // Here the whole screen pops in, backdrop included, as there is no separate card or window.
    root.gameObject().AddComponent<kit::PopIn>();
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
