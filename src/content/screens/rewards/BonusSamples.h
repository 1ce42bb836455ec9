#pragma once
// Shows the lucky bonus, the star reward bar and the scratch card, which no control opens, with
// sample data: the bar after a settlement that raised the star counter, and a deck of scratch cards
// of every prize kind.

namespace content::screens {

void OpenLuckyBonusSample();
void OpenStarRewardSample();
void OpenScratchCardSample();

}  // namespace content::screens
