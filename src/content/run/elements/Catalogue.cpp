#include "content/run/elements/ElementTemplates.h"

namespace content::run::elements {

EiementItem ThemeOneElements() {
    EiementItem item;
    item.Jump = JumpTemplate();
    item.JumpAccent = JumpAccentTemplate();
    item.JumpMax = JumpMaxTemplate();
    item.Partner = PartnerTemplate();
    item.Pickable = PickableTemplate();
    item.Hold = HoldTemplate();
    item.Portal = PortalTemplate();
    item.Finish = FinishTemplate();
    item.Floor = FloorTemplate();
    item.Follow = FollowTemplate();
    item.FollowMid = FollowMidTemplate();
    item.FollowEnd = FollowEndTemplate();
    return item;
}

}  // namespace content::run::elements
