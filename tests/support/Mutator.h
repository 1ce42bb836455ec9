#pragma once
// Seeded damage for the readers of files and payloads: a good document goes in, a damaged one
// comes out, the same one for the same seed on every machine. Damage is either to the bytes
// (cut short, bits flipped, bytes dropped, doubled or inserted) or to the JSON tree (a value of
// the wrong type, a member gone, a huge or non-finite number, an emptied list, nesting far deeper
// than any reader expects).
//
// A reader under test must give a fallback or a clear error for every case: never crash, hang
// or read past its input (the sanitizer build shows the last).
//
// Rounds() is the number of cases a test runs: a short form by default (a fifth of it in the
// sanitizer build), as many as the MARIMBOLA_FUZZ_ROUNDS environment variable asks for the long form.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace fuzz {

using Json = nlohmann::ordered_json;

// The number of cases for one test; `shortForm` unless MARIMBOLA_FUZZ_ROUNDS says otherwise.
inline int Rounds(int shortForm) {
    if (const char* v = std::getenv("MARIMBOLA_FUZZ_ROUNDS"); v && *v) {
        const long n = std::strtol(v, nullptr, 10);
        if (n > 0) return static_cast<int>(n);
    }
#ifdef MARIMBOLA_SANITIZED
    // Many times slower there: a fifth of the cases still meets every kind of damage.
    return shortForm / 5 > 0 ? shortForm / 5 : 1;
#else
    return shortForm;
#endif
}

// A seed from a name (FNV-1a), the same on every machine.
inline std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return h;
}

// Nesting deeper than a reader that recurses on the call stack survives.
inline constexpr int kDeepNesting = 100000;

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15ULL + 1) {}

    // splitmix64: small, and the same sequence everywhere, unlike the standard distributions.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A whole number in [0, n); 0 when n is 0.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }

    // One case: damage to the tree for a document that parses (most of the time), else to its bytes.
    std::string Damage(const std::string& text) {
        if (!OneIn(3)) {
            const Json doc = Json::parse(text, nullptr, false);
            if (!doc.is_discarded()) return Tree(doc);
        }
        return Bytes(text);
    }

    // The bytes damaged one to three times.
    std::string Bytes(std::string text) {
        const std::size_t times = 1 + Below(3);
        for (std::size_t i = 0; i < times; ++i) text = BytesOnce(std::move(text));
        return text;
    }

    // One value somewhere in the tree replaced or changed, written out as text.
    std::string Tree(Json doc) {
        std::vector<Json*> nodes;
        Collect(doc, nodes);
        Json& node = *nodes[Below(nodes.size())];
        std::string splice;  // text that no tree can hold, put in place of a marker
        switch (Below(7)) {
            case 0: node = WrongType(); break;
            case 1:
                if (node.is_object() && !node.empty()) {
                    auto it = node.begin();
                    std::advance(it, static_cast<long>(Below(node.size())));
                    node.erase(it.key());
                } else if (node.is_array() && !node.empty()) {
                    node.erase(node.begin() + static_cast<long>(Below(node.size())));
                } else {
                    node = nullptr;
                }
                break;
            case 2: node = HugeNumber(); break;
            case 3: node = node.is_object() ? Json::object() : Json::array(); break;
            case 4: {
                splice = Deep(OneIn(2));
                node = kMarker;
                break;
            }
            case 5: {
                // Numbers JSON can spell but no field can hold.
                static const char* const kTexts[] = {"1e999", "-1e999", "1e-999", "123456789012345678901234567890",
                                                     "-0"};
                splice = kTexts[Below(std::size(kTexts))];
                node = kMarker;
                break;
            }
            default:
                // A list made long, or a member doubled under a new name.
                if (node.is_array() && !node.empty()) {
                    const Json first = node.front();
                    for (int i = 0; i < 2000; ++i) node.push_back(first);
                } else if (node.is_object()) {
                    node["unknown" + std::to_string(Below(100))] = WrongType();
                } else {
                    node = Json::array({node, node});
                }
                break;
        }
        std::string out = doc.dump();
        if (!splice.empty()) {
            const std::string quoted = "\"" + std::string(kMarker) + "\"";
            if (const auto at = out.find(quoted); at != std::string::npos) out.replace(at, quoted.size(), splice);
        }
        return out;
    }

    // A value nested kDeepNesting times: lists in lists, or objects in objects.
    static std::string Deep(bool lists) {
        if (lists) return std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']');
        std::string out;
        out.reserve(kDeepNesting * 6 + 1);
        for (int i = 0; i < kDeepNesting; ++i) out += "{\"a\":";
        return out + "0" + std::string(kDeepNesting, '}');
    }

private:
    static constexpr const char* kMarker = "@@splice@@";

    static void Collect(Json& node, std::vector<Json*>& out) {
        out.push_back(&node);
        if (node.is_structured()) {
            for (auto& child : node) Collect(child, out);
        }
    }

    Json WrongType() {
        switch (Below(8)) {
            case 0: return nullptr;
            case 1: return OneIn(2);
            case 2: return "text";
            case 3: return "";
            case 4: return Json::array({1, "two", nullptr});
            case 5: return Json::object({{"x", 1}});
            case 6: return -1;
            default: return 0.5;
        }
    }

    Json HugeNumber() {
        switch (Below(7)) {
            case 0: return INT64_MAX;
            case 1: return INT64_MIN;
            case 2: return UINT64_MAX;
            case 3: return 2147483648LL;
            case 4: return -2147483649LL;
            case 5: return 1e308;
            default: return -1e308;
        }
    }

    std::string BytesOnce(std::string text) {
        if (text.empty()) return std::string(1, static_cast<char>(Below(256)));
        const std::size_t at = Below(text.size());
        switch (Below(6)) {
            case 0: text.resize(at); break;  // cut short, as a write that stopped
            case 1:
                for (int i = 0, n = 1 + static_cast<int>(Below(8)); i < n; ++i) {
                    text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
                }
                break;
            case 2: text.erase(at, 1 + Below(64)); break;
            case 3: text.insert(at, text.substr(at, 1 + Below(64))); break;
            case 4: {
                static const char kStructure[] = "{}[]\":,\\0-.e\x00\xff";
                text[at] = kStructure[Below(sizeof kStructure - 1)];
                break;
            }
            default:
                for (int i = 0, n = 1 + static_cast<int>(Below(16)); i < n; ++i) {
                    text.insert(text.begin() + static_cast<long>(at), static_cast<char>(Below(256)));
                }
                break;
        }
        return text;
    }

    std::uint64_t state_;
};

}  // namespace fuzz
