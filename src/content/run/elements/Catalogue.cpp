/*
 * Fills one catalogue entry by asking every element's template function for the same set number,
 * so all templates in an entry share one theme. The number is passed on without a range check.
 */
#include "content/run/elements/ElementTemplates.h"

namespace content::run::elements {

EiementItem ThemeElements(int set) {
    EiementItem item;
    item.Jump = JumpTemplate(set);
    item.JumpAccent = JumpAccentTemplate(set);
    item.JumpMax = JumpMaxTemplate(set);
    item.Partner = PartnerTemplate(set);
    item.Pickable = PickableTemplate(set);
    item.Hold = HoldTemplate(set);
    item.Portal = PortalTemplate(set);
    item.Finish = FinishTemplate(set);
    item.Floor = FloorTemplate(set);
    item.Follow = FollowTemplate(set);
    item.FollowMid = FollowMidTemplate(set);
    item.FollowEnd = FollowEndTemplate(set);
    return item;
}

}  // namespace content::run::elements
