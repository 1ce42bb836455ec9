#pragma once
// The roles and vehicles the shop names by template path ("Role_1" ... "Role_12", "Vehicle_1" ...
// "Vehicle_6"), registered as built-in resources: the roles are the cats of CatStyles, the free
// cream cat with a gold bell first; the vehicles the little creatures, the yellow chick first.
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

inline constexpr int kRoleCount = 12;
inline constexpr int kVehicleCount = 6;

// Role and vehicle `number`, counted from 1 as the catalogues name them.
engine::Template RoleTemplate(int number);
engine::Template VehicleTemplate(int number);

// Registers every template under its catalogue path.
void RegisterRoleTemplates();

}  // namespace content::run
