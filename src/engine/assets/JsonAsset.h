#pragma once
// A JSON file, parsed on a worker and kept in member order. Include <nlohmann/json.hpp> to read it.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonAsset {
public:
    JsonAsset(std::string name, nlohmann::ordered_json value);
    ~JsonAsset();
    JsonAsset(const JsonAsset&) = delete;
    JsonAsset& operator=(const JsonAsset&) = delete;

    const std::string& name() const { return name_; }
    const nlohmann::ordered_json& json() const { return *value_; }

private:
    std::string name_;
    std::unique_ptr<nlohmann::ordered_json> value_;
};

}  // namespace engine
