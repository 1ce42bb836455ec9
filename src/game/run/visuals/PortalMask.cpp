/*
 * Switches between two overlay objects, picks their themed parts and writes one opacity to a list
 * of renderers. Hide turns off only the two overlay objects; the themed parts and the opacity keep
 * their last state.
 */
#include "game/run/visuals/PortalMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/run/elements/Looks.h"

void PortalMask::Init() {
    Hide();
    UpdateData(0);
}

void PortalMask::UpdateData(float value) {
    for (const auto& renderer : allRenderer) {
        if (renderer) renderer->material().SetFloat("Alpha", value);
    }
}

void PortalMask::Show(int theme, int index, int value) {
    UpdateData(static_cast<float>(value));
    // Clears the other overlay first, so that at most one is on.
    Hide();
    looks::SetActive((index == 2 ? go2DCSM : go3DCSM).Get(), true);
    if (theme != 0) {
        looks::SetActiveAll(allCSMThemeOne, false);
        looks::SetActiveAll(allCSMThemeTwo, true);
    } else {
        looks::SetActiveAll(allCSMThemeOne, true);
        looks::SetActiveAll(allCSMThemeTwo, false);
    }
}

void PortalMask::Hide() {
    looks::SetActive(go3DCSM.Get(), false);
    looks::SetActive(go2DCSM.Get(), false);
}
