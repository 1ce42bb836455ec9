#pragma once
// One card of a carousel: it shows an item and takes its look from where it stands, a normalised
// place along the carousel (0 at the left end of the track, 1 at the right, the centre at the
// view's offset). `TContext` is what the carousel shares with its cards.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

template <class TItem, class TContext>
class CarouselCell : public engine::Component {
public:
    // The item's index in the carousel.
    int Index = -1;

    virtual void UpdateContent(const TItem& item) = 0;
    virtual void UpdatePosition(float position) = 0;

    virtual void SetVisible(bool visible) { gameObject().SetActive(visible); }
    bool IsVisible() const { return gameObject().activeSelf(); }

    void SetContext(TContext& context) { context_ = &context; }

protected:
    TContext* Context() const { return context_; }

private:
    TContext* context_ = nullptr;
};
