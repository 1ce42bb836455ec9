/*
 * Turns a level map's JSON into a MapData and back. Parse reads the text into a document, then
 * hands each record to ReadElement, which fills an ElementData through Field and the typed
 * readers; the first value that does not fit throws Invalid, and Parse turns that into a null
 * result with its message. Once the records are read, Parse checks what the map as a whole needs.
 * ToJson writes the same keys through Number and Vector, so a key added or renamed on one side has
 * to change on the other. Neither direction touches MapData's name or its songTimeline pointer.
 */
#include "game/run/map/MapData.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Both ends are valid. The range is spelled out again in ReadElement's message, and it is separate
// from CubeType's, though that too ends at 13.
constexpr int kFirstCatalogueIndex = 1, kLastCatalogueIndex = 13;
// Nesting beyond any map's. Deeper values are dropped as they are read: the reader copies a value
// once a level, and a document nested many thousand times deep would run out of stack.
constexpr int kDeepest = 64;

// A field that does not fit; the message names the field.
struct Invalid : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a double and tests the range before narrowing, since converting a double beyond float's
// range is undefined: 1e39 is a good JSON number but is refused here.
float ReadFloat(const Json& v, const std::string& field) {
    if (!v.is_number()) throw Invalid(field + " is not a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        throw Invalid(field + " is not a finite number");
    }
    return static_cast<float>(d);
}

int ReadInt(const Json& v, const std::string& field) {
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
        throw Invalid(field + " is out of range");
    }
    // A whole number written as 3.0 is still a whole number.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range is tested before the cast, which is undefined for a double that int cannot
        // hold. 3.5 and 3e9 both fall through to the throw below.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= std::numeric_limits<int>::max()) {
            return static_cast<int>(d);
        }
    }
    throw Invalid(field + " is not a whole number");
}

bool ReadBool(const Json& v, const std::string& field) {
    if (!v.is_boolean()) throw Invalid(field + " is not true or false");
    return v.get<bool>();
}

std::string ReadText(const Json& v, const std::string& field) {
    if (!v.is_string()) throw Invalid(field + " is not text");
    return v.get<std::string>();
}

template <int N>
glm::vec<N, float> ReadVector(const Json& v, const std::string& field) {
    // The length has to match exactly: a pos of two numbers is refused, not padded. A bad
    // component is named by its place, as in "elements[4].pos[1] is not a number".
    if (!v.is_array() || v.size() != N) throw Invalid(field + " is not a list of " + std::to_string(N) + " numbers");
    glm::vec<N, float> out{0.0f};
    for (int i = 0; i < N; ++i) out[i] = ReadFloat(v[i], field + "[" + std::to_string(i) + "]");
    return out;
}

template <class Enum>
Enum ReadEnum(const Json& v, const std::string& field, int last) {
    const int n = ReadInt(v, field);
    // Counts on the enumerators running from 0 to `last` without gaps. Callers pass the last
    // enumerator, so one added after it is refused until the call is changed.
    if (n < 0 || n > last) throw Invalid(field + " " + std::to_string(n) + " is not a known value");
    return static_cast<Enum>(n);
}

// Reads `key` of `object` with `read` when it is there; a missing field keeps its default.
template <class T, class Read>
void Field(const Json& object, const char* key, const std::string& where, T& out, Read read) {
    // A key that is there with the value null is not missing: it reaches `read`, and the readers
    // here refuse it. `where` is the path so far, ending in a dot for an element and empty for the
    // root.
    const auto it = object.find(key);
    if (it != object.end()) out = read(*it, where + key);
}

ElementData ReadElement(const Json& j, const std::string& where) {
    // Drops the trailing dot of `where`, so that "elements[3]." is reported as "elements[3] is not
    // an object".
    if (!j.is_object()) throw Invalid(where.substr(0, where.size() - 1) + " is not an object");
    ElementData e;
    Field(j, "id", where, e.id, ReadInt);
    // The default id of 0 lies outside the range, so unlike the other fields of a record the id
    // cannot be left out.
    if (e.id < kFirstCatalogueIndex || e.id > kLastCatalogueIndex) {
        throw Invalid(where + "id " + std::to_string(e.id) + " is not a catalogue index (1 to 13)");
    }
    Field(j, "name", where, e.name, ReadText);
    Field(j, "pos", where, e.pos, ReadVector<3>);
    Field(j, "updateType", where, e.updateType, [](const Json& v, const std::string& f) {
        return ReadEnum<ElementUpdateType>(v, f, static_cast<int>(ElementUpdateType::Special));
    });
    Field(j, "begin", where, e.begin, ReadFloat);
    Field(j, "end", where, e.end, ReadFloat);
    Field(j, "mstartPos", where, e.mstartPos, ReadVector<3>);
    Field(j, "mfendPos", where, e.mfendPos, ReadFloat);
    Field(j, "msLeft", where, e.msLeft, ReadBool);
    Field(j, "se", where, e.se, ReadVector<2>);
    Field(j, "jumpDistance", where, e.jumpDistance, ReadFloat);
    Field(j, "jumpHeightMax", where, e.jumpHeightMax, ReadFloat);
    Field(j, "ext", where, e.ext, ReadText);
    Field(j, "isTail", where, e.isTail, ReadBool);
    Field(j, "isBreak", where, e.isBreak, ReadBool);
    Field(j, "group", where, e.group, ReadInt);
    Field(j, "EditorInitPosition", where, e.EditorInitPosition, ReadVector<3>);
    Field(j, "cameraType", where, e.cameraType, ReadInt);
    Field(j, "musicTime", where, e.musicTime, ReadFloat);
    Field(j, "holdMusicTime", where, e.holdMusicTime, ReadFloat);
    Field(j, "blendTime", where, e.blendTime, ReadFloat);
    Field(j, "istheme", where, e.istheme, ReadBool);
    Field(j, "CubeType", where, e.cubeType, [](const Json& v, const std::string& f) {
        return ReadEnum<CubeType>(v, f, static_cast<int>(CubeType::FollowEnd));
    });
    // The points keep the order of the document; they are neither sorted nor checked against the
    // hold's marks.
    Field(j, "holdPointList", where, e.holdPointList, [](const Json& v, const std::string& f) {
        if (!v.is_array()) throw Invalid(f + " is not a list");
        std::vector<float> points;
        for (size_t i = 0; i < v.size(); ++i) points.push_back(ReadFloat(v[i], f + "[" + std::to_string(i) + "]"));
        return points;
    });
    return e;
}

// The shortest text that reads back as the same float, so that 0.1f is written as 0.1.
Json Number(float value) {
    // The value has to be finite: dump writes an infinity or NaN as null, which ReadFloat then
    // refuses. Storing the float directly would widen it to double and write 0.1f as
    // 0.10000000149011612.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::stod(std::string(text, end));
}

// `v` points at the first of n floats lying side by side, as the x of a glm vector does.
Json Vector(const float* v, int n) {
    Json out = Json::array();
    for (int i = 0; i < n; ++i) out.push_back(Number(v[i]));
    return out;
}

}  // namespace

std::shared_ptr<MapData> MapData::Parse(std::string_view json, std::string* error) {
    const auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        return std::shared_ptr<MapData>();
    };
    // The last argument turns exceptions off: a syntax error yields a discarded value, which is
    // tested before root is used.
    const Json root = Json::parse(
        json, [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepest; }, false);
    if (root.is_discarded()) return fail("the level map is not JSON");
    if (!root.is_object()) return fail("the level map is not a JSON object");

    // The map stays local until the return, so a record that fails halfway never hands the caller
    // a partly filled one.
    auto map = std::make_shared<MapData>();
    try {
        Field(root, "songTimeline", "", map->songTimelineAddress, ReadText);
        Field(root, "forwardSpeed", "", map->forwardSpeed, ReadFloat);
        Field(root, "forwardSpeedTwo", "", map->forwardSpeedTwo, ReadFloat);
        Field(root, "delayTime", "", map->delayTime, ReadFloat);
        // A document without elements gets past this step and fails at the start pad check below.
        const auto elements = root.find("elements");
        if (elements != root.end()) {
            if (!elements->is_array()) throw Invalid("elements is not a list");
            for (size_t i = 0; i < elements->size(); ++i) {
                map->elements.push_back(ReadElement((*elements)[i], "elements[" + std::to_string(i) + "]."));
            }
        }
    } catch (const Invalid& e) {
        return fail(e.what());
    }
    // A missing songTimeline is caught here, since Field leaves the address empty.
    if (map->songTimelineAddress.empty()) return fail("the level map names no song timeline");
    bool hasStart = false, hasFinish = false;
    for (const ElementData& e : map->elements) {
        // rfind from position 0 can match only at the front: "Start" and "Start2" pass, "MyStart"
        // does not. The finish has to match in full, so "Finish2" does not count.
        hasStart = hasStart || e.name.rfind("Start", 0) == 0;
        hasFinish = hasFinish || e.name == "Finish";
    }
    if (!hasStart) return fail("the level map has no start pad (an element named \"Start...\")");
    if (!hasFinish) return fail("the level map has no element named \"Finish\"");
    return map;
}

std::string MapData::ToJson() const {
    Json elementsJson = Json::array();
    for (const ElementData& e : elements) {
        // An explicit array, so that a record without points is written as [] and not as null,
        // which ReadElement would refuse.
        Json points = Json::array();
        for (float z : e.holdPointList) points.push_back(Number(z));
        // Every inner pair begins with a text, which makes the library build an object from the
        // list; the ordered Json keeps the keys in the order given here.
        elementsJson.push_back({
            {"id", e.id},
            {"name", e.name},
            {"pos", Vector(&e.pos.x, 3)},
            {"updateType", static_cast<int>(e.updateType)},
            {"begin", Number(e.begin)},
            {"end", Number(e.end)},
            {"mstartPos", Vector(&e.mstartPos.x, 3)},
            {"mfendPos", Number(e.mfendPos)},
            {"msLeft", e.msLeft},
            {"se", Vector(&e.se.x, 2)},
            {"jumpDistance", Number(e.jumpDistance)},
            {"jumpHeightMax", Number(e.jumpHeightMax)},
            {"ext", e.ext},
            {"isTail", e.isTail},
            {"isBreak", e.isBreak},
            {"group", e.group},
            {"EditorInitPosition", Vector(&e.EditorInitPosition.x, 3)},
            {"cameraType", e.cameraType},
            {"musicTime", Number(e.musicTime)},
            {"holdMusicTime", Number(e.holdMusicTime)},
            {"blendTime", Number(e.blendTime)},
            {"istheme", e.istheme},
            {"CubeType", static_cast<int>(e.cubeType)},
            {"holdPointList", std::move(points)},
        });
    }
    // One element a line keeps a level readable and its changes small.
    Json head;
    head["songTimeline"] = songTimelineAddress;
    head["forwardSpeed"] = Number(forwardSpeed);
    head["forwardSpeedTwo"] = Number(forwardSpeedTwo);
    head["delayTime"] = Number(delayTime);
    std::string text = head.dump();
    // Takes off the closing brace so that the elements can be appended as text; the last append
    // closes both the list and the object.
    text.pop_back();
    text += ",\n\"elements\": [";
    // The comma goes before each record but the first, so none trails after the last.
    for (size_t i = 0; i < elementsJson.size(); ++i) text += (i ? ",\n  " : "\n  ") + elementsJson[i].dump();
    text += elementsJson.empty() ? "]}\n" : "\n]}\n";
    return text;
}
