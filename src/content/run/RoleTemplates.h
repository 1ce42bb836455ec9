#pragma once
// The roles and vehicles the shop names by template path: role "1" (a cream cat with a gold bell)
// and vehicle "1" (a yellow chick with a propeller cap), registered as built-in resources.
//
// The role's tree is what the run reaches by name: "Model" (turned for the 2D view, with the
// animator of the states "Idle", "Jump", "End" and "Hold"), "Model/Node/Ball01/Ball" (the body, which
// a crash hides), "Model/Node/Ball01/Effect" (the crash's puff), "Invincible/Animation" (the wings:
// "Normal", "Chibang", "Out") and "Hit/Animation" ("Hit_1"). It sits on the role's physics layer.
//
// A vehicle is built lying as the 2D view shows it (face down, head forward); the role's chain and
// the partners stand it up for the 3D view.

#include "engine/core/Template.h"

namespace content::run {

engine::Template RoleOneTemplate();
engine::Template VehicleOneTemplate();

// Registers the templates under the paths of the catalogues ("Role_1", "Vehicle_1").
void RegisterRoleTemplates();

}  // namespace content::run
