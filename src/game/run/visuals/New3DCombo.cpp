/*
 * Plays one animator state per judgement and writes the combo count into a text mesh.
 */
#include "game/run/visuals/New3DCombo.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/render/TextMesh.h"
#include "game/run/elements/Looks.h"

void New3DCombo::SetNormalCombo() { Play("Normal"); }
void New3DCombo::SetPerfectCombo() { Play("Perfect"); }
void New3DCombo::SetGreatCombo() { Play("Great"); }
void New3DCombo::SetMissCombo() { Play("Miss"); }

void New3DCombo::SetCombo(int combo) {
    if (!perfectCombo) return;
    char text[16];
    // The longest int, -2147483648, takes 13 bytes with the X and the terminator, so 16 suffice.
    std::snprintf(text, sizeof text, "X%d", combo);
    perfectCombo->SetText(text);
}

void New3DCombo::Play(const char* state) { looks::PlayState(animator.Get(), state); }
