#pragma once
// One text of the game in every language of the text table.

#include <string>

struct language_table {
    int id = 0;
    std::string English;
    std::string Chinese;
    std::string Russian;
    std::string Vietnamese;
    std::string Indonesian;
    std::string Portuguese;
    std::string Spanish;
    std::string Japanese;
    std::string Korean;
    std::string German;
    std::string Italian;
    std::string French;
    std::string Turkish;
    std::string Arabic;
};
