#pragma once
// Reading table rows and catalogue records from JSON by field name. Internal to the data folder:
// include only from .cpp files, since it brings in the JSON header.

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace TableJson {

using Json = nlohmann::ordered_json;

// Nesting beyond any table's. Deeper values are dropped as they are read: the reader copies a
// value once a level, and a document nested many thousand times deep would run out of stack.
inline constexpr int kDeepest = 64;

// The document in `text`; a discarded value when it is not JSON.
inline Json Parse(std::string_view text) {
    return Json::parse(
        text, [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepest; }, false);
}

// A JSON value that does not fit its field.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Halves to even, as the tables' writer expects of whole-number fields.
inline int ToInt(const Json& v, const char* field) {
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) throw FieldError(std::string(field) + " is out of range");
        return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < INT32_MIN || d > INT32_MAX)
            throw FieldError(std::string(field) + " is out of range");
        return static_cast<int>(std::nearbyint(d));
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    throw FieldError(std::string(field) + " is not a number");
}

inline float ToFloat(const Json& v, const char* field) {
    if (!v.is_number()) throw FieldError(std::string(field) + " is not a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw FieldError(std::string(field) + " is out of range");
    return static_cast<float>(d);
}

inline bool ToBool(const Json& v, const char* field) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer()) return v.get<long long>() != 0;
    throw FieldError(std::string(field) + " is not true or false");
}

inline std::string ToText(const Json& v, const char* field) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    if (v.is_number()) return v.dump();
    throw FieldError(std::string(field) + " is not text");
}

template <class T, class F>
std::vector<T> ToList(const Json& v, const char* field, F each) {
    if (v.is_null()) return {};
    if (!v.is_array()) throw FieldError(std::string(field) + " is not a list");
    std::vector<T> out;
    for (const auto& item : v) out.push_back(each(item, field));
    return out;
}

// Reads member `name` of `object` into `field` when the member is present.
inline void Read(const Json& object, const char* name, int& field) {
    if (auto it = object.find(name); it != object.end()) field = ToInt(*it, name);
}
inline void Read(const Json& object, const char* name, float& field) {
    if (auto it = object.find(name); it != object.end()) field = ToFloat(*it, name);
}
inline void Read(const Json& object, const char* name, bool& field) {
    if (auto it = object.find(name); it != object.end()) field = ToBool(*it, name);
}
inline void Read(const Json& object, const char* name, std::string& field) {
    if (auto it = object.find(name); it != object.end()) field = ToText(*it, name);
}
inline void Read(const Json& object, const char* name, std::vector<int>& field) {
    if (auto it = object.find(name); it != object.end()) field = ToList<int>(*it, name, ToInt);
}
inline void Read(const Json& object, const char* name, std::vector<float>& field) {
    if (auto it = object.find(name); it != object.end()) field = ToList<float>(*it, name, ToFloat);
}
inline void Read(const Json& object, const char* name, std::vector<std::string>& field) {
    if (auto it = object.find(name); it != object.end()) field = ToList<std::string>(*it, name, ToText);
}
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Json& object, const char* name, Enum& field) {
    if (auto it = object.find(name); it != object.end()) field = static_cast<Enum>(ToInt(*it, name));
}

}  // namespace TableJson
