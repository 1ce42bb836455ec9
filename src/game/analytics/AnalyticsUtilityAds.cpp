// The life of every ad agent, and the screens' requests for rewarded videos and interstitials.

#include "engine/core/Time.h"
#include "game/ads/ADs.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/analytics/PlayerReads.h"
#include "game/data/GameCacheData.h"
#include "services/analytics/ProductAnalytics.h"

namespace {

using services::Properties;

// Widens counts and ids to the 64-bit type in which whole numbers go into Properties here;
// click_duration is cast to the same type by hand. Widening an int can neither overflow nor change
// its sign.
std::int64_t Int(int v) { return v; }

// Both ends of a native ad's click time come through this helper: Track_Ads_Native stores one
// reading in _NativeShowTime and Track_Ads_Native_Click takes the other. Keep both on this clock,
// since the difference between two clocks would mean nothing.
float SecondsSinceStartup() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

int InterstitialCount() {
    // The count is raised in AppsFlyerTrack_InsertionADs, not here, and there only while
    // isEscalationAF is set. An event sent before that call carries the old number: with 4 stored,
    // Times is 4 before the call and 5 after it. Without the player state the result is 0, the
    // same as a stored zero.
    const GameCacheData* store = PlayerReads::Store();
    return store ? store->InsertionADsNumber.Get() : 0;
}

// The revenue of the best ready native ad of the rewarded or of the interstitial chooser; 0 when
// there is none, or no chooser yet.
double NativeMaxValue(bool rewarded) {
    ADs& ads = ADs::Instance();
    BaseADAgent* best = nullptr;
    // The two conditions exclude each other, so one call asks one chooser: Track_Ads_Suc passes
    // true and reads RVBidding, Track_Ads_Interstitial_Pre passes false and reads InterBidding.
    // The pointer is tested first in the same condition, so GetNativeWiner is never called on a
    // null chooser.
    if (rewarded && ads.RVBidding) best = ads.RVBidding->GetNativeWiner();
    if (!rewarded && ads.InterBidding) best = ads.InterBidding->GetNativeWiner();
    // The revenue is read at the moment of the event and not kept, so a winner found later changes
    // nothing already sent. A 0 in the report does not tell a missing chooser from a missing
    // winner or from a winner worth 0.
    return best ? best->Revenue() : 0.0;
}

// The common part of Ads_Native and Ads_Native_Click. A key added or renamed here changes both
// events at once, which keeps a show and its click comparable field by field. Neighbouring
// parameters are mostly strings, so two swapped arguments still compile and end up under each
// other's keys.
Properties NativeProperties(const std::string& adsType, const std::string& adFormat, const std::string& adSource,
                            const std::string& precision, const std::string& currency, double adRevenue,
                            const std::string& adUnitName, int cd, const std::string& adFrom,
                            const std::string& ctype) {
    return {{"AdsType", adsType},
            {"Ad_Format", adFormat},
            {"ad_source", adSource},
            {"precision", precision},
            {"curreny", currency},
            {"ad_revenue", adRevenue},
            {"ad_unit_name", adUnitName},
            {"CD", Int(cd)},
            {"Ad_From", adFrom},
            {"Name", PlayerReads::CurrentSong()},
            {"Ctype", ctype}};
}

}  // namespace

// ---- App-open ads and the banner ----

void AnalyticsUtility::Track_Ads_Splash(const std::string& adsType, const std::string& adfrom,
                                        const std::string& format, double revenue, const std::string& ctype) {
    // Property names are literals, and their spelling belongs to the event: the format is
    // Ad_format here, Ad_Format in the native events and ad_format in Ads_Requst and Ads_Load.
    // Moving these lists into one shared builder would rename what is sent.
    Send("Ads_Splash", {{"AdsType", adsType},
                        {"Name", PlayerReads::CurrentSong()},
                        {"Ad_From", adfrom},
                        {"Ad_format", format},
                        {"ad_revenue", revenue},
                        {"Ctype", ctype}});
}

void AnalyticsUtility::Track_Ads_Splash_Stage(const std::string& ad_progress_detail,
                                              const std::string& full_screen_ad_showing) {
    // full_screen_ad_showing goes out as text in the caller's wording, unlike flags such as IsNew,
    // which are sent as bool.
    Send("Ads_Splash_Stage",
         {{"ad_progress_detail", ad_progress_detail}, {"full_screen_ad_showing", full_screen_ad_showing}});
}

void AnalyticsUtility::Track_Ads_Banner(int BannerID) {
    // Apart from BannerID, the values come from the player state and not from the caller, so
    // bannerAdsType and bannerAdsLevelName must be filled in before this call. Name is the level
    // name kept for the banner, not PlayerReads::CurrentSong() as in the neighbouring events.
    // Without the player state both texts are empty and the event is still sent.
    const GameCacheData* store = PlayerReads::Store();
    Send("Ads_Banner", {{"AdsType", store ? store->bannerAdsType : std::string()},
                        {"Name", store ? store->bannerAdsLevelName : std::string()},
                        {"BannerID", Int(BannerID)}});
}

// ---- Every agent ----

void AnalyticsUtility::Track_Ads_Request(const std::string& ad_format, const std::string& adsType,
                                         const std::string& ad_from, const std::string& ad_progress,
                                         const std::string& ad_unit_name) {
    // The format comes first and adsType second, here and in Track_Ads_Load, while the native and
    // interstitial methods start with adsType. Both are strings, so the compiler does not notice a
    // call written in the other order.
    Send("Ads_Requst", {{"Name", PlayerReads::CurrentSong()},
                        {"ad_format", ad_format},
                        {"AdsType", adsType},
                        {"ad_from", ad_from},
                        {"ad_progress", ad_progress},
                        {"ad_unit_name", ad_unit_name}});
}

void AnalyticsUtility::Track_Ads_Load(const std::string& ad_format, const std::string& AdsType, int Ads_Duration,
                                      const std::string& ad_from, const std::string& ad_progress,
                                      const std::string& errormessage, const std::string& precision,
                                      const std::string& curreny, double ad_revenue, const std::string& ad_unit_name,
                                      const std::string& ad_unit_id, const std::string& ad_source) {
    // One event shape carries both the error text and the revenue of a load. Nothing is filtered
    // or derived here: an empty error message or a revenue of 0 is handed to Send as given, so the
    // caller decides what stands for "none".
    Send("Ads_Load", {{"Name", PlayerReads::CurrentSong()},
                      {"ad_format", ad_format},
                      {"AdsType", AdsType},
                      {"Ads_Duration", Int(Ads_Duration)},
                      {"ad_from", ad_from},
                      {"ad_progress", ad_progress},
                      {"Error_Info", errormessage},
                      {"precision", precision},
                      {"curreny", curreny},
                      {"ad_revenue", ad_revenue},
                      {"ad_unit_name", ad_unit_name},
                      {"ad_unit_id", ad_unit_id},
                      {"ad_source", ad_source}});
}

void AnalyticsUtility::Track_Ad_Revenue_Postback(const std::string& Ad_format, const std::string& ad_source,
                                                 const std::string& adsType, const std::string& adFrom,
                                                 const std::string& ad_unit_id, const std::string& precision,
                                                 const std::string& currency, const std::string& revenue,
                                                 double ad_revenue) {
    // The amount goes out twice, as text under revenue and as a number under ad_revenue, for
    // example "0.0125" and 0.0125. They are separate arguments and neither is computed from the
    // other, so the caller must pass the same amount in both.
    Send("Ad_Revenue_Postback", {{"Name", PlayerReads::CurrentSong()},
                                 {"Ad_format", Ad_format},
                                 {"ad_source", ad_source},
                                 {"AdsType", adsType},
                                 {"Ad_From", adFrom},
                                 {"ad_unit_name", ad_unit_id},
                                 {"ad_unit_id", ad_unit_id},
                                 {"precision", precision},
                                 {"curreny", currency},
                                 {"revenue", revenue},
                                 {"ad_revenue", ad_revenue},
                                 {"IsNew", PlayerReads::IsDayNew()}});
}

// ---- Native ads ----

void AnalyticsUtility::Track_Ads_Native(const std::string& adsType, const std::string& adFormat,
                                        const std::string& adSource, const std::string& precision,
                                        const std::string& currency, double adRevenue, const std::string& adUnitName,
                                        int cd, const std::string& adFrom, const std::string& ctype) {
    Hook();
    // One time is kept for all native ads: each show overwrites the one before, and a click is
    // measured from the latest show. The time is taken before Send, so the work of sending counts
    // towards the click duration.
    _NativeShowTime = SecondsSinceStartup();
    Send("Ads_Native",
         NativeProperties(adsType, adFormat, adSource, precision, currency, adRevenue, adUnitName, cd, adFrom, ctype));
}

void AnalyticsUtility::Track_Ads_Native_Click(const std::string& adsType, const std::string& adFormat,
                                              const std::string& adSource, const std::string& precision,
                                              const std::string& currency, double adRevenue,
                                              const std::string& adUnitName, int cd, const std::string& adFrom,
                                              const std::string& ctype, const std::string& part, float distance) {
    Hook();
    // Starts from the same list as the show event and then appends what only a click has.
    // Appending does not look for an equal key, so a name added below must not already be in
    // NativeProperties.
    Properties props =
        NativeProperties(adsType, adFormat, adSource, precision, currency, adRevenue, adUnitName, cd, adFrom, ctype);
    props.emplace_back("ClickPosition", part);
    props.emplace_back("dis_to_close", distance);
    // Both readings are widened to double before the subtraction, so the difference and the
    // scaling to milliseconds add no float rounding of their own. Shown at 12.5 s and clicked at
    // 14.25 s gives 1.75 * 1000 = 1750.
    const double milliseconds = (double{SecondsSinceStartup()} - double{_NativeShowTime}) * 1000.0;
    // The cast drops the fraction towards zero, so 1750.9 is sent as 1750.
    props.emplace_back("click_duration", static_cast<std::int64_t>(milliseconds));
    Send("Ads_Native_Click", props);
}

void AnalyticsUtility::Track_Max_Region_Back(const std::string& Max_Country_Code, int Duration) {
    Send("Max_Region_Back",
         {{"Name", PlayerReads::CurrentSong()}, {"Max_Country_Code", Max_Country_Code}, {"Duration", Int(Duration)}});
}

// ---- Rewarded videos asked for by the screens ----

void AnalyticsUtility::Track_Ads_Click(const std::string& adsType, int adsNumAll, int adsNumNow,
                                       const std::string& ad_progress, const std::string& ad_progress_detail) {
    // AdsNumAll and AdsNumNow are the caller's numbers in the rewarded events; nothing is counted
    // or stored here, whereas the interstitial events read their Times from the player state.
    Send("Ads_Click", {{"AdsType", adsType},
                       {"AdsNumAll", Int(adsNumAll)},
                       {"AdsNumNow", Int(adsNumNow)},
                       {"ad_progress", ad_progress},
                       {"ad_progress_detail", ad_progress_detail}});
}

void AnalyticsUtility::Track_Ads_Suc(const std::string& adsType, int adsNumAll, int adsNumNow,
                                     const std::string& Ad_format, const std::string& AdFrom,
                                     const std::string& ad_unit_name, const std::string& ad_progress_detail,
                                     double ad_revenue, const std::string& ctype) {
    // ad_revenue is what the caller reports for this video, and Native_Max_Value is the best
    // native ad ready at this moment. Sent side by side, 0.02 and 0.03 would show that a native ad
    // was worth more.
    Send("Ads_Suc", {{"AdsType", adsType},
                     {"AdsNumAll", Int(adsNumAll)},
                     {"AdsNumNow", Int(adsNumNow)},
                     {"Ad_format", Ad_format},
                     {"Ad_From", AdFrom},
                     {"ad_unit_name", ad_unit_name},
                     {"ad_progress_detail", ad_progress_detail},
                     {"ad_revenue", ad_revenue},
                     {"Ctype", ctype},
                     {"Native_Max_Value", NativeMaxValue(true)}});
    // Must stay after Send: flushed earlier, this event would not be part of what the flush
    // covers. The other ad events do not ask for a flush.
    services::ProductAnalytics::Get().Flush();
}

void AnalyticsUtility::Track_Ads_Return(const std::string& adsType, int adsNumAll, int adsNumNow,
                                        const std::string& ctype) {
    Send("Ads_Return",
         {{"AdsType", adsType}, {"AdsNumAll", Int(adsNumAll)}, {"AdsNumNow", Int(adsNumNow)}, {"Ctype", ctype}});
}

// ---- Interstitials asked for by the screens ----

void AnalyticsUtility::Track_Ads_Interstitial_Stage(const std::string& adsType, const std::string& ad_progress,
                                                    const std::string& ad_progress_detail) {
    // CD and CD_Status are constants, so they are equal in each of these events; the stages differ
    // in ad_progress and ad_progress_detail. Times is the stored count, which this call reads but
    // does not raise.
    Send("Ads_Interstitial_Stage", {{"AdsType", adsType},
                                    {"Name", PlayerReads::CurrentSong()},
                                    {"CD", Int(0)},
                                    {"CD_Status", "CD_Enough"},
                                    {"ad_progress", ad_progress},
                                    {"ad_progress_detail", ad_progress_detail},
                                    {"Times", Int(InterstitialCount())}});
}

void AnalyticsUtility::Track_Ads_Interstitial_Pre(const std::string& adsType, const std::string& adFormat,
                                                  const std::string& AdFrom, const std::string& ad_source,
                                                  const std::string& precision, const std::string& curreny,
                                                  double ad_revenue, const std::string& ad_unit_id,
                                                  const std::string& ctype) {
    // Carries the comparison with the native ads, taken from the interstitial chooser, which
    // Ads_Interstitial does not repeat. The call must therefore come while the chooser still holds
    // the winner to be compared.
    Send("Ads_Interstitial_Pre", {{"AdsType", adsType},
                                  {"Ad_Format", adFormat},
                                  {"Times", Int(InterstitialCount())},
                                  {"Ad_From", AdFrom},
                                  {"ad_source", ad_source},
                                  {"precision", precision},
                                  {"curreny", curreny},
                                  {"ad_revenue", ad_revenue},
                                  {"ad_unit_id", ad_unit_id},
                                  {"Name", PlayerReads::CurrentSong()},
                                  {"Ctype", ctype},
                                  {"Native_Max_Value", NativeMaxValue(false)}});
}

void AnalyticsUtility::Track_Ads_Interstitial(const std::string& adsType, const std::string& /*AdFormat*/,
                                              const std::string& AdFrom, const std::string& ad_source,
                                              const std::string& precision, const std::string& curreny,
                                              double ad_revenue, const std::string& ad_unit_id,
                                              const std::string& ctype) {
    // Times depends on whether AppsFlyerTrack_InsertionADs has already run for this ad; changing
    // the order of the two calls shifts the reported number by one while isEscalationAF is set.
    Send("Ads_Interstitial", {{"AdsType", adsType},
                              {"Name", PlayerReads::CurrentSong()},
                              {"Ad_From", AdFrom},
                              {"ad_source", ad_source},
                              {"precision", precision},
                              {"curreny", curreny},
                              {"ad_revenue", ad_revenue},
                              {"ad_unit_id", ad_unit_id},
                              {"Times", Int(InterstitialCount())},
                              {"Ctype", ctype}});
}
