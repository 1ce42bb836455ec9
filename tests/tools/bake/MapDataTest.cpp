/*
 * Checks that a level map survives being written as JSON and read back, that absent fields take
 * defaults, and that a bad document is refused with a message naming the trouble. Sample makes one
 * valid map of three elements. The round trip compares it with its copy through ExpectSame, while
 * the rejection test turns it into JSON and spoils one place at a time. MapData::Parse gives a
 * null result on failure and writes the reason through its optional error argument.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/run/map/MapData.h"

namespace {

using nlohmann::json;

// Several numbers, such as 0.9 and 2.3, have no exact binary form, so they show whether the
// written text brings back the very same float.
MapData Sample() {
    MapData map;
    map.songTimelineAddress = "Assets/_Resources/Level/Music/song.asset";
    // The rejection test finds the text 11.5 in the JSON and replaces it, so a new value here must
    // be changed there too, and no number written earlier may contain it.
    map.forwardSpeed = 11.5f;
    map.forwardSpeedTwo = 14.25f;
    map.delayTime = 0.9f;
    ElementData start;
    start.id = 10;
    start.name = "Start";
    start.jumpDistance = 8.925f;
    // Sets every field that ExpectSame compares, and those with known defaults differ from them
    // (begin 40 rather than 50, cameraType 2 rather than 3). A field left at its default would
    // come back equal even if it were not written at all.
    ElementData hold;
    hold.id = 4;
    hold.name = "Hold";
    hold.pos = {1.1f, 0.0f, 121.71f};
    hold.updateType = ElementUpdateType::MoveCycle;
    hold.begin = 40;
    hold.end = 4;
    hold.mstartPos = {-1.5f, 0.0f, 0.0f};
    hold.mfendPos = 2;
    hold.msLeft = true;
    hold.se = {0.0f, -6.9f};
    hold.jumpDistance = 2.3f;
    hold.jumpHeightMax = 2;
    hold.ext = "x";
    hold.isTail = hold.isBreak = hold.istheme = true;
    hold.group = 3;
    hold.EditorInitPosition = {1, 2, 3};
    hold.cameraType = 2;
    hold.musicTime = 10.1f;
    hold.holdMusicTime = 10.659f;
    hold.blendTime = 2.5f;
    hold.cubeType = CubeType::Hold;
    hold.holdPointList = {122.5f, 125.25f};
    ElementData finish;
    finish.id = 8;
    finish.name = "Finish";
    finish.cubeType = CubeType::Finish;
    // The rejection test reaches these by position: 0 is the start, 1 the hold that takes the
    // patches, 2 the finish.
    map.elements = {start, hold, finish};
    return map;
}

// Compares floats with EXPECT_EQ, not within a tolerance, so a single lost bit fails. A new field
// of ElementData needs a line here and a value in Sample to be covered by the round trip.
void ExpectSame(const ElementData& a, const ElementData& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.pos, b.pos);
    EXPECT_EQ(a.updateType, b.updateType);
    EXPECT_EQ(a.begin, b.begin);
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.mstartPos, b.mstartPos);
    EXPECT_EQ(a.mfendPos, b.mfendPos);
    EXPECT_EQ(a.msLeft, b.msLeft);
    EXPECT_EQ(a.se, b.se);
    EXPECT_EQ(a.jumpDistance, b.jumpDistance);
    EXPECT_EQ(a.jumpHeightMax, b.jumpHeightMax);
    EXPECT_EQ(a.ext, b.ext);
    EXPECT_EQ(a.isTail, b.isTail);
    EXPECT_EQ(a.isBreak, b.isBreak);
    EXPECT_EQ(a.group, b.group);
    EXPECT_EQ(a.EditorInitPosition, b.EditorInitPosition);
    EXPECT_EQ(a.cameraType, b.cameraType);
    EXPECT_EQ(a.musicTime, b.musicTime);
    EXPECT_EQ(a.holdMusicTime, b.holdMusicTime);
    EXPECT_EQ(a.blendTime, b.blendTime);
    EXPECT_EQ(a.istheme, b.istheme);
    EXPECT_EQ(a.cubeType, b.cubeType);
    EXPECT_EQ(a.holdPointList, b.holdPointList);
}

TEST(MapData, RoundTripsEveryFieldExactlyAndWritesTheSameText) {
    const MapData map = Sample();
    std::string error;
    const auto back = MapData::Parse(map.ToJson(), &error);
    // Stops before a null result is dereferenced, and shows the parser's reason.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->songTimelineAddress, map.songTimelineAddress);
    EXPECT_EQ(back->forwardSpeed, map.forwardSpeed);
    EXPECT_EQ(back->forwardSpeedTwo, map.forwardSpeedTwo);
    EXPECT_EQ(back->delayTime, map.delayTime);
    // The loop below indexes both lists by the original's size, so a shorter copy has to stop the
    // test here.
    ASSERT_EQ(back->elements.size(), map.elements.size());
    for (size_t i = 0; i < map.elements.size(); ++i) ExpectSame(back->elements[i], map.elements[i]);
    // Writing the copy again must give identical text, which also covers what the field
    // comparisons leave out, such as the order of keys.
    EXPECT_EQ(back->ToJson(), map.ToJson());
    // Floats are written as their shortest text, and the kind under its stored name.
    EXPECT_NE(map.ToJson().find("\"jumpDistance\":2.3,"), std::string::npos);
    // The kind is stored as a number, not as the enumerator's name.
    EXPECT_NE(map.ToJson().find("\"CubeType\":6"), std::string::npos);
}

// Parse is called without an error pointer, and the unknown key futureField must not make it fail.
// Neither element gives a CubeType, so the start and the finish are recognised by their names
// alone.
TEST(MapData, MissingFieldsTakeTheirDefaults) {
    const auto map = MapData::Parse(R"({"songTimeline": "t", "elements": [{"id": 2, "name": "Start"},
                                        {"id": 8, "name": "Finish", "futureField": [1]}]})");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->forwardSpeed, 10);
    EXPECT_EQ(map->delayTime, 1);
    const ElementData& e = map->elements[0];
    EXPECT_EQ(e.begin, 50);
    EXPECT_EQ(e.end, 5);
    EXPECT_EQ(e.cameraType, 3);
    EXPECT_EQ(e.blendTime, 1.5f);
    EXPECT_EQ(e.cubeType, CubeType::None);
}

TEST(MapData, RejectsAnInvalidMapWithItsReason) {
    struct Case {
        const char* what;
        std::string document;
        const char* reason;
    };
    // Starts from a document that Parse accepts, so a refusal below comes from the one change made
    // to it.
    const json base = json::parse(Sample().ToJson());
    // Patches a copy of the hold and returns the text. A merge patch replaces a list as a whole,
    // so {"pos", {1, 2}} leaves two numbers rather than overwriting the first two of three; a null
    // value would remove the key.
    const auto withElement = [&](const json& patch) {
        json doc = base;
        doc["elements"][1].merge_patch(patch);
        return doc.dump();
    };
    // Replaces one top-level value, again in a copy of base.
    const auto with = [&](const char* key, const json& value) {
        json doc = base;
        doc[key] = value;
        return doc.dump();
    };
    json noStart = base, noFinish = base, noTimeline = base;
    // The renamed elements keep their other fields: noFinish still has the Finish kind, yet losing
    // the name is enough to be refused.
    noStart["elements"][0]["name"] = "Begin";
    noFinish["elements"][2]["name"] = "End";
    noTimeline.erase("songTimeline");
    // The three oversized numbers fail at different depths. 1e39 fits a double but exceeds a
    // float's limit of about 3.4e38, so it parses and is then refused as not finite. 1e400 exceeds
    // a double as well, so the JSON parser itself stops; a json value cannot hold it, hence the
    // edit of the text. Ids 0 and 14 lie just outside the catalogue's 1 to 13.
    const Case cases[] = {
        {"not JSON", "{\"songTimeline\": ", "not JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"elements not a list", with("elements", 3), "elements is not a list"},
        {"speed as text", with("forwardSpeed", "fast"), "forwardSpeed is not a number"},
        {"speed too large for a float", with("delayTime", 1e39), "delayTime is not a finite number"},
        {"speed beyond a double", base.dump().replace(base.dump().find("11.5"), 4, "1e400"), "not JSON"},
        {"id as text", withElement({{"id", "4"}}), "elements[1].id is not a whole number"},
        {"id 0", withElement({{"id", 0}}), "id 0 is not a catalogue index"},
        {"id 14", withElement({{"id", 14}}), "id 14 is not a catalogue index"},
        {"fractional int", withElement({{"group", 1.5}}), "elements[1].group is not a whole number"},
        {"unknown kind", withElement({{"CubeType", 14}}), "elements[1].CubeType 14 is not a known value"},
        {"unknown motion", withElement({{"updateType", -1}}), "updateType -1 is not a known value"},
        {"short position", withElement({{"pos", {1, 2}}}), "elements[1].pos is not a list of 3 numbers"},
        {"non-finite position", withElement({{"pos", {1, 2, 1e39}}}), "elements[1].pos[2] is not a finite"},
        {"bool as number", withElement({{"msLeft", 1}}), "elements[1].msLeft is not true or false"},
        {"name as number", withElement({{"name", 3}}), "elements[1].name is not text"},
        {"points not a list", withElement({{"holdPointList", 3}}), "holdPointList is not a list"},
        {"point as text", withElement({{"holdPointList", {1, "a"}}}), "holdPointList[1] is not a number"},
        {"element not an object",
         [&] {
             json d = base;
             d["elements"][1] = 5;
             return d.dump();
         }(),
         "elements[1] is not an object"},
        {"no start pad", noStart.dump(), "no start pad"},
        {"no finish", noFinish.dump(), "no element named \"Finish\""},
        {"no timeline", noTimeline.dump(), "names no song timeline"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a reason left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(MapData::Parse(c.document, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
