#pragma once
// Channel values gathered from one or more clips, weighted, then written to an object tree.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Transform;

class AnimationPose {
public:
    enum class Group { LocalPosition, LocalEulerAngles, LocalScale, Property };
    using Setter = std::function<void(Transform&, float)>;

    // Adds one axis (0 to 2; always 0 for a property) of a group on the object at `path`.
    void Add(const std::string& path, Group group, const std::string& property, int axis, float value, float weight,
             const Setter* setter = nullptr);
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    // Writes the weighted means; axes no clip animated keep their current values. Objects that
    // are not found are skipped.
    void Apply(Transform& root) const;
    // Writes one group's weighted mean to its object: the axes with weight, or the property
    // through the setter.
    static void Write(Transform& target, Group group, const std::array<float, 3>& sum,
                      const std::array<float, 3>& weight, const Setter* setter);

private:
    struct Entry {
        std::string path;
        Group group;
        std::string property;
        std::array<float, 3> sum{};
        std::array<float, 3> weight{};
        const Setter* setter = nullptr;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
