/*
 * Turns mouse or touch positions into three results: a horizontal steering value, a free two-axis
 * offset and a simple press-and-release drag. InputUpdate drives the first two, both of which
 * compare the pointer with the average of a few recent samples held in ring buffers. Start gives
 * those buffers their size and reads the screen size that position checks depend on, so it has to
 * run before input is read. The drag works apart from this: BeginCheckDrag arms it, UpdateEasyDrag
 * follows it and ResetEasyDragPerframe clears a finished one.
 */
#include "game/run/InputController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::Vec2;
using engine::Vec3;

// The index starts on the last slot so that the first Add lands in slot 0. A size of zero or less
// leaves no slots and an index of -1, which is why reading and adding test for an empty list
// first.
InputController::FloatBuffer::FloatBuffer(int num) {
    if (num <= 0) {
        engine::log::Error("num should bigger than 0!");
        num = 0;
    }
    bufferList.assign(static_cast<size_t>(num), 0.0f);
    index = num - 1;
}

float InputController::FloatBuffer::Value() const {
    return bufferList.empty() ? 0.0f : bufferList[static_cast<size_t>(index)];
}

void InputController::FloatBuffer::Add(float f) {
    if (bufferList.empty()) return;
    index = (index + 1) % static_cast<int>(bufferList.size());
    bufferList[static_cast<size_t>(index)] = f;
    isEmpty_ = false;
}

// Averages all slots, whether or not they were added to, so the buffer should be filled with Reset
// before use. After Reset(100) on three slots, Add(130) gives 330 / 3 = 110.
float InputController::FloatBuffer::Average() const {
    if (bufferList.empty()) return 0.0f;
    float sum = 0.0f;
    for (float f : bufferList) sum += f;
    return sum / static_cast<float>(bufferList.size());
}

void InputController::FloatBuffer::Reset(float f) {
    std::fill(bufferList.begin(), bufferList.end(), f);
    index = static_cast<int>(bufferList.size()) - 1;
    isEmpty_ = false;
}

void InputController::FloatBuffer::Clear() {
    Reset(0.0f);
    // Must come after Reset, which marks the buffer as holding data.
    isEmpty_ = true;
}

void InputController::Awake() { instance = this; }

void InputController::Start() {
    lastPosition = FloatBuffer(3);
    freeLastPosX = FloatBuffer(3);
    freeLastPosY = FloatBuffer(3);
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
}

// Allows two screen sizes in either direction: at a width of 1000, x may run from -2000 to 2000.
bool InputController::ifPosValid(const Vec3& pos) const {
    return pos.x >= -2.0f * screenWidth && pos.x <= 2.0f * screenWidth && pos.y >= -2.0f * screenHeight &&
           pos.y <= 2.0f * screenHeight;
}

// The mouse position wins if it is plausible, then the first touch; if neither is, the result is
// the origin.
Vec3 InputController::InputPosition() const {
    const Vec2 mouse = Input::mousePosition();
    if (ifPosValid(Vec3(mouse, 0.0f))) return Vec3(mouse, 0.0f);
    if (Input::touchCount() > 0) {
        const Vec2 touch = Input::GetTouch(0).position;
        if (ifPosValid(Vec3(touch, 0.0f))) return Vec3(touch, 0.0f);
    }
    return Vec3(0.0f);
}

void InputController::InputUpdate() {
    HorizonInputUpdate();
    FreeInputUpdate();
}

void InputController::HorizonInputUpdate() {
    const float w = static_cast<float>(engine::Screen::width());
    offsetNormalize = NormalizeSpeed * (w / 10.0f);
    if (Input::GetMouseButtonDown(0)) {
        inputPosition = InputPosition().x;
        // A new press starts at the centre; one that follows an unreleased press keeps the old centre.
        if (lastPosition.IsEmpty()) {
            // The offset makes the pressed point count as the centre: at a width of 1000, a press
            // at 700 gives 200, and 700 - 200 = 500 steers by 0.
            inputOffset = inputPosition - w * 0.5f;
        } else {
            // Moves the offset by as much as the pointer jumped, so the steering does not jump:
            // from 600 with offset 100 to 700 gives offset 200, and both come to 500.
            inputOffset = inputPosition - lastPosition.Value() + inputOffset;
        }
        lastPosition.Clear();
        lastPosition.Reset(inputPosition);
        InputDeltaMovement = 0.0f;
    }
    if (Input::GetMouseButton(0)) {
        inputPosition = InputPosition().x;
        // Measured before the new sample is added below, otherwise the sample would be compared
        // partly with itself.
        InputDeltaMovement = std::abs(inputPosition - lastPosition.Average());
        if (InputDeltaMovement >= InputMargin) {
            if (std::abs(inputOffset) <= OffsetMargin) {
                inputOffset = 0.0f;
            } else {
                const float step = offsetNormalize * engine::Time::smoothDeltaTime();
                // The offset fades towards zero only while the pointer moves, so a resting finger
                // does not make the role drift.
                inputOffset += inputOffset >= 0.0f ? -step : step;
            }
        }
        lastPosition.Add(inputPosition);
        const float u = (inputPosition - inputOffset) / w * 2.0f - 1.0f;
        // Here u runs from -1 at the left edge to 1 at the right when the offset is zero. With a
        // Sensitivity of 1 and a scale of 1, u = 1 gives 3 * 0.5 * 1.5 - 0.75 = 1.5, which is then
        // clamped to 1.25.
        const float v = ((u * (Sensitivity + 1.0f) + 1.0f) * 0.5f * 1.5f - 0.75f) / inputScale;
        InputPercent = std::clamp(v, -1.25f, 1.25f);
    }
    if (Input::GetMouseButtonUp(0)) {
        inputPosition = InputPosition().x;
        lastPosition.Clear();
        // InputPercent is not touched on release, so the last steering value stays.
        InputDeltaMovement = 0.0f;
    }
}

void InputController::FreeInputUpdate() {
    if (Input::GetMouseButtonDown(0)) {
        const Vec3 p = InputPosition();
        freeBeginPos = Vec2(p.x, p.y);
        freeLastPosX.Clear();
        freeLastPosY.Clear();
        freeLastPosX.Reset(freeBeginPos.x);
        freeLastPosY.Reset(freeBeginPos.y);
        FreeOffset = Vec2(0.0f);
    }
    if (Input::GetMouseButton(0)) {
        const Vec3 p = InputPosition();
        freeCurPos = Vec2(p.x, p.y);
        FreeOffset = Vec2(freeCurPos.x - freeLastPosX.Average(), freeCurPos.y - freeLastPosY.Average());
        freeLastPosX.Add(freeCurPos.x);
        freeLastPosY.Add(freeCurPos.y);
    }
    if (Input::GetMouseButtonUp(0)) {
        freeLastPosX.Clear();
        freeLastPosY.Clear();
        FreeOffset = Vec2(0.0f);
    }
    // This scaling also runs with no button held; the offset was set to zero on release, so it
    // stays zero.
    FreeOffset = Vec2(std::clamp(FreeOffset.x * MoveRangeX, -MoveLimitX, MoveLimitX),
                      std::clamp(FreeOffset.y * MoveRangeY, -MoveLimitY, MoveLimitY));
}

void InputController::Reset() {
    InputPercent = 0.0f;
    FreeOffset = Vec2(0.0f);
    ResetInputParam(DEFAULT_NORMALIZE_SPEED, DEFAULT_SENSITIVITY);
    ResetInputPrivateParam();
    IfInputEnable = true;
    IfInputPause = false;
}

void InputController::ResetInputParam(float normSpeed, float sens) {
    NormalizeSpeed = normSpeed;
    Sensitivity = sens;
}

// With the buffer marked empty, the next press takes the branch that starts from the centre.
void InputController::ResetInputPrivateParam() {
    inputOffset = 0.0f;
    inputPosition = static_cast<float>(engine::Screen::width()) * 0.5f;
    lastPosition.Clear();
    freeLastPosX.Clear();
    freeLastPosY.Clear();
}

// Switching on drops the old steering value and offset, so nothing from before carries over.
// Switching off changes only the flag.
void InputController::EnableInput(bool ifEnable) {
    if (ifEnable) {
        InputPercent = 0.0f;
        ResetInputPrivateParam();
    }
    IfInputEnable = ifEnable;
}

// Clears the same state as EnableInput, but on resuming; pausing leaves the values in place.
void InputController::PauseInput(bool ifPause) {
    if (!ifPause) {
        InputPercent = 0.0f;
        ResetInputPrivateParam();
    }
    IfInputPause = ifPause;
}

void InputController::BeginCheckDrag() {
    ResetEasyDrag();
    ifUpdateDrag = true;
}

void InputController::EndCheckDrag() {
    ResetEasyDrag();
    ifUpdateDrag = false;
}

void InputController::ResetEasyDrag() {
    dragState = DragState::None;
    beginDragPos = Vec2(0.0f);
    endDragPos = Vec2(0.0f);
}

// Takes at most one step per call, from None to DragDown or from DragDown to DragUp, and only
// between BeginCheckDrag and EndCheckDrag.
void InputController::UpdateEasyDrag() {
    if (!ifUpdateDrag) return;
    if (dragState == DragState::None && Input::GetMouseButtonDown(0)) {
        dragState = DragState::DragDown;
        const Vec3 p = InputPosition();
        beginDragPos = Vec2(p.x, p.y);
    } else if (dragState == DragState::DragDown && Input::GetMouseButtonUp(0)) {
        dragState = DragState::DragUp;
        const Vec3 p = InputPosition();
        endDragPos = Vec2(p.x, p.y);
    }
}

// A finished drag lasts until this call, so IfEasyDragFinished has to be asked before it in the
// frame.
void InputController::ResetEasyDragPerframe() {
    if (dragState == DragState::DragUp) ResetEasyDrag();
}

// The difference is written in every case but is a real drag only when the result is true; before
// the release the end point is still zero.
bool InputController::IfEasyDragFinished(Vec2& data) const {
    data = endDragPos - beginDragPos;
    return dragState == DragState::DragUp;
}
