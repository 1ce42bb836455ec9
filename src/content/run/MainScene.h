#pragma once
// The main scene "Marimbola", loaded afresh for every level: the run controller with its song
// player, audio source and post-processing volume; the railway carrying the theme sets and the
// camera rig; the element catalogue; the key light; and the object the UI root is built under.

namespace engine {
class Scene;
}

namespace content::run {

void BuildMainScene(engine::Scene& scene);

// Registers the run's templates that the game loads by path (the roles and vehicles).
void RegisterRunTemplates();

}  // namespace content::run
