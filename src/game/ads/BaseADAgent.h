#pragma once
// One ad unit: its identity, the timing of its loads and the back-off after a failed one, the
// reports of every request, load, failure and paid impression, and the player's quit type while
// its ad covers the game. A subclass makes the calls into one SDK and calls the handlers below
// from that SDK's callbacks, on the main thread.

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "game/ads/ADFromat.h"

class BaseADAgent : public engine::Lifetime {
public:
    // The retry after the n-th failure in a row waits 2^min(n, this) seconds of game time.
    static constexpr int kMaxBackOffPower = 6;

    BaseADAgent() = default;
    BaseADAgent(const BaseADAgent&) = delete;
    BaseADAgent& operator=(const BaseADAgent&) = delete;

    // "True -INTER - Max - network - unit - 0.01": whether it can show, its identity and its worth.
    virtual std::string ToString();
    virtual std::string AdType() const { return {}; }
    // "Load" while it can show, else "LoadNone".
    virtual std::string AdProgress();
    // What its ready ad is worth, in USD; 0 when nothing is known.
    virtual double Revenue() { return 0; }
    virtual std::string Network() { return {}; }
    // Registers the SDK callbacks and makes the first load; once, when the SDK is ready.
    virtual void Init() {}
    virtual bool CanShow() { return false; }
    // Starts one load; every override clears the pending retry first, as this does.
    virtual void Load() { retryTimerId = -1; }
    // Resets the back-off and, when a retry is waiting, loads at once instead.
    virtual void RestRetryAttemptAndLoad();

    // A full-screen ad of any unit is starting or on screen: from the moment its show is asked
    // for until its close or its failure to show. Two never stack.
    static bool FullScreenBusy();

    // The serving network's name contains "facebook" or "meta", in any case.
    bool IsMeta();
    // An ad served by Meta was ever shown through this unit; kept under UnitId + "_Meta".
    bool HasPlayedMeta() const;
    void HasPlayedMeta(bool value) const;

    int RetryAttempt = 0;  // failed loads since the last reset; a success does not reset it
    ADFromat Format = ADFromat::None;
    ADFrom From = ADFrom::None;
    std::string UnitId;
    engine::DateTime Time1;  // start of the load chain; the zero time when none runs
    engine::DateTime Time2;  // start of the latest attempt
    int retryTimerId = -1;
    std::string userQuitType;

protected:
    void OnADStartLoad();
    void OnADLoadSucc(const std::string& source, const std::string& precision, const std::string& curreny,
                      double revenue);
    void OnADLoadFail(const std::string& error);
    void OnADPaid(const std::string& source, const std::string& precision, const std::string& curreny, double revenue);
    // Saves the player's quit type and writes `tp` in its place while the ad is on screen.
    void OnADStart(const std::string& tp);
    // Writes back the quit type that OnADStart saved, if it saved one for this show, and ends
    // this unit's full-screen show.
    void OnADClosed();
    // A full-screen show of this unit is asked for; OnADClosed ends it.
    void BeginFullScreen();

    // "TarnAds Max INTER " and the rest of the line, through the switchable log.
    void LogLine(const std::string& text) const;
    // The unit id as a log line may show it.
    std::string ShownUnit() const;

private:
    bool quitTypeSaved_ = false;
};
