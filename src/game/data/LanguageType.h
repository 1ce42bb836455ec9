#pragma once
// The game's languages; the values are what the store keeps, the names what analytics hears.

#include <string>

enum class LanguageType {
    Def = -1,
    English = 0,
    Russian = 1,
    Vietnamese = 2,
    Indonesian = 3,
    Portuguese = 4,
    Spanish = 5,
    Japanese = 6,
    Korean = 7,
    German = 8,
    Italian = 9,
    French = 10,
    Turkish = 11,
    Arabic = 12
};

std::string LanguageName(LanguageType language);
// The language of a device language code ("ru", "pt_BR", ...); English for any other.
LanguageType LanguageOfDevice(const std::string& code);
