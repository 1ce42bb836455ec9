#pragma once
// Turns the primary pointer (a finger or the mouse) into steering input: a horizontal value that
// starts at the centre wherever the finger lands and drifts toward its absolute position while it
// moves, a free two-dimensional offset of the last frames' motion, and a one-press swipe. The
// results are shared so that any consumer can read them; whoever wants them calls InputUpdate once
// a frame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class InputController : public engine::Component {
public:
    // A ring of the last few values.
    class FloatBuffer {
    public:
        // num must be positive; otherwise an error is logged and the buffer holds nothing.
        explicit FloatBuffer(int num);

        int index = 0;  // the slot written last
        std::vector<float> bufferList;
        bool IsEmpty() const { return isEmpty_; }

        // The latest entry.
        float Value() const;
        void Add(float f);
        float Average() const;
        // Every entry f, as if f had been added count times.
        void Reset(float f);
        void Clear();

    private:
        bool isEmpty_ = true;
    };

    enum class DragState { None = 0, DragDown = 1, DragUp = 2 };

    static constexpr float DEFAULT_NORMALIZE_SPEED = 2.0f;
    static constexpr float DEFAULT_SENSITIVITY = 1.2f;

    // In [-1.25, 1.25].
    static inline float InputPercent = 0.0f;
    // Pixels between the pointer's x and the mean of its last three.
    static inline float InputDeltaMovement = 0.0f;
    // Stored and reported only; the updates do not read them.
    static inline bool IfInputEnable = true;
    static inline bool IfInputPause = false;
    // Least InputDeltaMovement, pixels, for the offset to decay.
    static inline float InputMargin = 0.001f;
    // Offset in pixels below which it snaps to 0.
    static inline float OffsetMargin = 1.0f;
    // Offset decay, tenths of the screen width per second.
    static inline float NormalizeSpeed = DEFAULT_NORMALIZE_SPEED;
    static inline float Sensitivity = DEFAULT_SENSITIVITY;
    // The controller made last.
    static inline engine::Ref<InputController> instance;
    static inline engine::Vec2 FreeOffset{0.0f, 0.0f};

    float screenWidth = 0.0f, screenHeight = 0.0f;  // pixels
    // Pixels between the finger's x and the steering centre.
    float inputOffset = 0.0f;
    float inputPosition = 0.0f;    // pixels
    float offsetNormalize = 0.0f;  // pixels per second
    float inputScale = 0.6f;
    FloatBuffer lastPosition{3};
    float MoveRangeX = 0.005f, MoveRangeY = 0.005f;
    float MoveLimitX = 0.5f, MoveLimitY = 0.5f;
    engine::Vec2 freeBeginPos{0.0f, 0.0f};
    engine::Vec2 freeCurPos{0.0f, 0.0f};
    FloatBuffer freeLastPosX{3}, freeLastPosY{3};
    DragState dragState = DragState::None;
    engine::Vec2 beginDragPos{0.0f, 0.0f}, endDragPos{0.0f, 0.0f};
    bool ifUpdateDrag = false;

    // The pointer in pixels: the mouse when its position is sane, else the first touch, else 0.
    engine::Vec3 InputPosition() const;
    bool ifPosValid(const engine::Vec3& pos) const;

    void InputUpdate();
    void HorizonInputUpdate();
    void FreeInputUpdate();

    void Reset();
    static void ResetInputParam(float normSpeed, float sens);
    void ResetInputPrivateParam();
    void EnableInput(bool ifEnable);
    static bool IfEnableInput() { return IfInputEnable; }
    void PauseInput(bool ifPause);
    static bool IfPauseInput() { return IfInputPause; }

    void BeginCheckDrag();
    void EndCheckDrag();
    void ResetEasyDrag();
    void UpdateEasyDrag();
    void ResetEasyDragPerframe();
    // The swipe from press to release; true once it has ended.
    bool IfEasyDragFinished(engine::Vec2& data) const;

protected:
    void Awake() override;
    void Start() override;
};
