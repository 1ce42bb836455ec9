#pragma once
// The first theme set, carried on the railway: its presenter and, for each of its two looks, the
// 3D view's world (sky, skyline, gate, lines, combo texts, Perfect aura), the 2D view's backdrop and
// gate, the ground both views share, and the level's 3D title.
//
// A look's objects sit under "Look0" / "Look1" and, inside them, under "View3D" / "View2D", so that
// switching the look and switching the view never fight over one object.

namespace engine {
class Transform;
}
class ThemeController;
class ThemeData;

namespace content::run {

ThemeController& BuildThemeSetOne(engine::Transform& railway, ThemeData& data);

}  // namespace content::run
