/*
 * Parses JSON text as a stream of events, without building a document, and stops at the first
 * syntax error or repeated member name. A stack holds one level for each open object or array:
 * starting one pushes a level, and ending it pops that level and counts it as a finished value of
 * its parent. The first fault is kept as text, which CheckJson throws.
 */
#include "JsonCheck.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bake {

namespace {

using json = nlohmann::json;

// Follows the parse with one set of member names for each open object.
class DuplicateFinder : public nlohmann::json_sax<json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        // PathHere runs before the push, while the parent is still on top.
        levels_.push_back({true, {}, PathHere()});
        return true;
    }
    bool key(string_t& name) override {
        Level& level = levels_.back();
        // Names are compared within one object only; the same name in two rows of an array is
        // fine.
        if (!level.names.insert(name).second) {
            const std::string where = level.path.empty() ? "the top-level object" : level.path;
            error_ = "the member \"" + name + "\" appears twice in " + where;
            // Returning false ends the parse, so sax_parse fails with error_ already set.
            return false;
        }
        level.last = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        levels_.push_back({false, {}, PathHere()});
        return true;
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error_ = e.what();
        return false;
    }

    const std::string& error() const { return error_; }

private:
    struct Level {
        bool object;
        std::set<std::string> names;
        std::string path;  // of this object or array, for messages
        std::string last;  // the member being read
        int index = 0;     // arrays: the element being read
    };

    // Names the place of the value about to start. In {"rows": [{}, {"id": 1, "id": 2}]} the
    // second object gets "rows[1]", because closing the first moved the array's index from 0 to 1.
    std::string PathHere() const {
        if (levels_.empty()) return "";
        // Appended piece by piece: g++ 12 warns wrongly about a chain of + here.
        const Level& parent = levels_.back();
        std::string path = parent.path;
        if (parent.object) {
            if (!path.empty()) path += '/';
            path += parent.last;
        } else {
            path += '[';
            path += std::to_string(parent.index);
            path += ']';
        }
        return path;
    }
    bool Value() {
        // Counts after an element is complete, so that index still names the element while it is
        // being read.
        if (!levels_.empty() && !levels_.back().object) ++levels_.back().index;
        return true;
    }
    bool Close() {
        // The level goes first, so that Value counts in the parent and not in the container just
        // closed.
        levels_.pop_back();
        return Value();
    }

    std::vector<Level> levels_;
    std::string error_;
};

}  // namespace

void CheckJson(std::string_view text) {
    DuplicateFinder finder;
    if (!json::sax_parse(text, &finder)) throw std::runtime_error(finder.error());
}

}  // namespace bake
