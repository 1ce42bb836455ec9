#pragma once
// The current language and the text lookup, and the first step of the boot.

#include <string>

#include "game/data/LanguageType.h"

class Utilitys {
public:
    static inline LanguageType CurrentLanguage = LanguageType::English;

    // The device's system language is Russian.
    static bool IsRu();
    // Language, then the scene-switcher object, then the reminders.
    static void Init();
    static void InitLanguage();
    static void InitLoadScene();
    static void InitNotification();
    // The text of that row in the current language; "" and an error line when the row is missing.
    static std::string GetInfoById(int id);
};
