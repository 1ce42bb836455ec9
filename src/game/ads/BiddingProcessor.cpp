/*
 * Picks the best-paying ready ad from a list of agents that it points to but does not own. A
 * choice first gathers the text of every agent, then narrows the list to the candidates, takes the
 * highest revenue among them and logs the winner. No choice is kept: readiness and revenue are
 * asked of the agents again on each call, so each listed agent must outlive its use here.
 */
#include "game/ads/BiddingProcessor.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/ads/BaseADAgent.h"
#include "game/ads/MaxNativeAgent.h"
#include "game/core/LogManager.h"

namespace {

// The first of the highest keys.
template <class Key>
BaseADAgent* Highest(const std::vector<BaseADAgent*>& agents, Key key) {
    // The `!best` test accepts the first agent whatever its key, and the strict `>` leaves a tie
    // with the earlier one: keys 0.02, 0.05, 0.05 give the second agent. An empty list gives null.
    BaseADAgent* best = nullptr;
    double bestKey = 0;
    for (BaseADAgent* agent : agents) {
        const double k = key(agent);
        if (!best || k > bestKey) {
            best = agent;
            bestKey = k;
        }
    }
    return best;
}

double PlainRevenue(BaseADAgent* agent) { return agent->Revenue(); }

}  // namespace

void BiddingProcessor::AddAgent(BaseADAgent* agent) {
    if (!agent || std::find(Agents.begin(), Agents.end(), agent) != Agents.end()) return;
    Agents.push_back(agent);
}

bool BiddingProcessor::CanShow() {
    // Only readiness counts below, not revenue, so true can still be followed by no winner when
    // the ready ads are all worth 0.
    if (BaseADAgent::FullScreenBusy()) return false;
    return std::any_of(Agents.begin(), Agents.end(), [](BaseADAgent* a) { return a->CanShow(); });
}

void BiddingProcessor::RestRetryAttemptAndLoad() {
    for (BaseADAgent* agent : Agents) agent->RestRetryAttemptAndLoad();
}

std::string BiddingProcessor::GetDetail() {
    std::string detail;
    for (BaseADAgent* agent : Agents) {
        // Unlike Candidates, this keeps a ready agent with revenue 0. Two ready units read
        // "u1:0.02|u2:0.01".
        if (!agent->CanShow()) continue;
        if (!detail.empty()) detail += "|";
        detail += fmt::format("{}:{}", agent->UnitId, agent->Revenue());
    }
    return detail;
}

std::vector<BaseADAgent*> BiddingProcessor::Candidates() {
    std::vector<BaseADAgent*> candidates;
    for (BaseADAgent* agent : Agents) {
        if (agent->CanShow() && agent->Revenue() != 0) candidates.push_back(agent);
    }
    return candidates;
}

std::string BiddingProcessor::Diagnostics(const std::vector<BaseADAgent*>& agents) {
    std::string text;
    for (BaseADAgent* agent : agents) {
        if (!text.empty()) text += ", \n";
        text += agent->ToString();
    }
    return text;
}

std::string BiddingProcessor::Diagnostics() { return Diagnostics(Agents); }

// `winner` must not be null; the choosers return before this when there is no candidate.
void BiddingProcessor::LogChoice(const char* heading, const std::string& diagnostics, BaseADAgent* winner) {
    LogManager::Log(std::string(heading) + " : \n" + diagnostics + " \nwiner : " + winner->ToString());
}

std::vector<BaseADAgent*> BiddingProcessor::UnshownMeta() {
    std::vector<BaseADAgent*> meta;
    for (BaseADAgent* agent : Agents) {
        if (agent->CanShow() && agent->Revenue() == 0 && agent->IsMeta() && !agent->HasPlayedMeta()) {
            meta.push_back(agent);
        }
    }
    return meta;
}

BaseADAgent* BiddingProcessor::GetBiddingWiner(std::string& ctype) {
    ctype = "PriceSuc";
    const std::string diagnostics = Diagnostics();
    const auto candidates = Candidates();
    if (candidates.empty()) return nullptr;
    BaseADAgent* winner = Highest(candidates, PlainRevenue);
    LogChoice("TarnAds Bidding Info", diagnostics, winner);
    return winner;
}

BaseADAgent* BiddingProcessor::ScaledWinner(std::string& ctype, const BaseADAgent* own, float scale) {
    ctype = "PriceSuc";
    const std::string diagnostics = Diagnostics();
    const auto candidates = Candidates();
    if (candidates.empty()) return nullptr;
    // With a scale of 0.5, an `own` ad at 0.05 counts as 0.025 and loses to a native at 0.04. The
    // plain highest is still `own`, whose format differs, so `ctype` becomes
    // "PriceSucDiscountNative". A null `own` matches no agent and leaves the choice unscaled.
    BaseADAgent* winner = Highest(candidates, [own, scale](BaseADAgent* agent) {
        return agent == own ? agent->Revenue() * static_cast<double>(scale) : agent->Revenue();
    });
    if (candidates.size() == 1) {
        ctype = "Only";
    } else if (Highest(candidates, PlainRevenue)->Format != winner->Format) {
        ctype = "PriceSucDiscountNative";
    }
    LogChoice("TarnAds Bidding Info", diagnostics, winner);
    return winner;
}

BaseADAgent* BiddingProcessor::BestNative() {
    std::vector<BaseADAgent*> natives;
    for (BaseADAgent* agent : Candidates()) {
        if (dynamic_cast<MaxNativeAgent*>(agent)) natives.push_back(agent);
    }
    return Highest(natives, PlainRevenue);
}
