/*
 * Gives each enum value its member name as text, and a value outside the listed members its
 * number, so 9 becomes "9".
 */
#include "game/ads/ADFromat.h"

std::string ToString(ADFromat format) {
    // With no default label, compilers that check enum switches can point out a new member that
    // lacks a case.
    switch (format) {
        case ADFromat::None: return "None";
        case ADFromat::INTER: return "INTER";
        case ADFromat::REWARDED: return "REWARDED";
        case ADFromat::BANNER: return "BANNER";
        case ADFromat::NATIVE: return "NATIVE";
        case ADFromat::APPOPEN: return "APPOPEN";
        case ADFromat::ODEEO_ICON: return "ODEEO_ICON";
    }
    return std::to_string(static_cast<int>(format));
}

std::string ToString(ADFrom from) {
    switch (from) {
        case ADFrom::None: return "None";
        case ADFrom::Admob: return "Admob";
        case ADFrom::Max: return "Max";
        case ADFrom::Odeeo: return "Odeeo";
    }
    return std::to_string(static_cast<int>(from));
}
