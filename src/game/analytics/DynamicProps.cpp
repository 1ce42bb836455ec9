/*
 * Gives every super property a starting value of the type it is first sent with, so the first
 * event already carries the full set of keys.
 */
#include "game/analytics/DynamicProps.h"

#include <cstdint>
#include <string>

DynamicProps::DynamicProps() {
    props["Name"] = std::string();
    props["Levelid"] = std::int64_t{0};
    props["IsNew"] = true;
    props["Scene"] = std::int64_t{0};
    props["levelwin"] = std::int64_t{0};
    props["levelin"] = std::int64_t{0};
    props["Mode"] = std::string();
    props["Ads_Status"] = std::string();
    props["Language"] = std::string();
    // Text until first written; a count from then on.
    props["Stars"] = std::string();
}
