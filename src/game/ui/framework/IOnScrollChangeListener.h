#pragma once
// Hears a simple list's scrolling; x and y are the scroll view's normalized positions.

class IOnScrollChangeListener {
public:
    virtual ~IOnScrollChangeListener() = default;
    virtual void OnScrollChange(float x, float y) = 0;
    virtual void OnScrollDragBegin(float x, float y) = 0;
    virtual void OnScrollDrag(float x, float y) = 0;
    virtual void OnScrollDragEnd(float x, float y) = 0;
};
