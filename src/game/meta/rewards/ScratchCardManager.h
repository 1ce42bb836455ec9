#pragma once
// A scratch card: a covering surface rubbed away to show a prize face beneath it (coins, a limited
// role, a song, a free pass or a word of encouragement). The manager sets the surface up with its
// materials and brush, fills the prize face from a record, switches the revealed picture at the end
// of the reveal, and flies coins for a coin prize. It credits nothing itself.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/scratch/ScratchSurface.h"
#include "game/data/RewardRecords.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Shader;
class Texture;
}  // namespace engine
namespace engine::ui {
class Image;
class ScratchProgress;
class Text;
struct Sprite;
}  // namespace engine::ui

enum class ScratchCardRenderType { MeshRenderer = 0, SpriteRenderer = 1, CanvasRenderer = 2 };

class ScratchCardManager : public engine::Component {
public:
    // The cut-off's property on the progress material.
    static constexpr const char* kCutOff = "_CutOff";

    // ---- Settings ----
    engine::Ref<engine::Camera> MainCamera;
    ScratchCardRenderType RenderType = ScratchCardRenderType::CanvasRenderer;
    std::shared_ptr<engine::ui::Sprite> ScratchSurfaceSprite;
    bool ScratchSurfaceSpriteHasAlpha = false;
    float MaskProgressCutOffValue = 0.33f;
    std::shared_ptr<engine::Texture> EraseTexture;
    engine::Vec2 EraseTextureScale{1.0f, 1.0f};
    engine::Ref<engine::ui::ScratchSurface> Card;
    engine::ui::ScratchMode Mode = engine::ui::ScratchMode::Erase;
    engine::Ref<engine::ui::ScratchProgress> Progress;
    // The surface's picture in canvas mode; coins fly from it.
    engine::Ref<engine::GameObject> ImageCard;
    std::shared_ptr<engine::Shader> MaskShader;
    std::shared_ptr<engine::Shader> BrushShader;
    std::shared_ptr<engine::Shader> MaskProgressShader;
    std::shared_ptr<engine::Shader> MaskProgressCutOffShader;

    // ---- The prize face ----
    engine::Ref<engine::ui::Image> head;
    engine::Ref<engine::ui::Image> headMusic;
    // The revealed picture for a normal prize and for a song.
    engine::Ref<engine::GameObject> headJ;
    engine::Ref<engine::GameObject> headMusicJ;
    engine::Ref<engine::ui::Text> cotentText;
    engine::Ref<engine::GameObject> goScratchCard;
    // The picture a record's `head` names; the template knows the art.
    std::function<std::shared_ptr<engine::ui::Sprite>(const std::string&)> spriteOf;

    // ---- State ----
    std::shared_ptr<engine::Material> eraserMaterial;
    LandRweardType landRweardType = LandRweardType::None;
    // The reveal ends on headJ; otherwise on headMusicJ.
    bool isEndShow = true;

    void Show(engine::Camera* camera);
    void Init();
    void InitData(GuagualeReward& guagualeReward);
    void EndAnimator();
    void SetGoldAnimator(LandRweardType landRweardType);
    // `number` is not used: the coins fly for a coin prize, and nothing is added.
    void GoldAnimator(int number);
    void ResetScratchCard();
    void DisableScratchCard();
    void EnableScratchCard();
    void Hide();
};
