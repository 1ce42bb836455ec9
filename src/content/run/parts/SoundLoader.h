#pragma once
// Puts sounds in place once they have loaded: clips are assets that load in the background, so a
// template names each by its address and says where it goes, and this fills it in when it is there.
// A sound that fails to load stays silent; the log says which.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace content::run {

// Where the run's sound effects are found.
std::string SoundAddress(const std::string& name);

class SoundLoader final : public engine::Component {
public:
    using Apply = std::function<void(const std::shared_ptr<engine::AudioClip>&)>;
    // Filled by the template.
    void Add(std::string address, Apply apply) { sounds_.push_back({std::move(address), std::move(apply), {}}); }
    // The clip goes on the source.
    void Add(std::string address, engine::AudioSource& source);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Sound {
        std::string address;
        Apply apply;
        engine::AssetHandle<engine::AudioClip> handle;
    };
    std::vector<Sound> sounds_;
};

}  // namespace content::run
