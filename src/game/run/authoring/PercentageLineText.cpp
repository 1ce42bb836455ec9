/*
 * Writes a mark's number into its text mesh, if one is set.
 */
#include "game/run/authoring/PercentageLineText.h"

#include <fmt/format.h>

#include "engine/render/TextMesh.h"

void PercentageLineText::Init(float number) {
    if (textMesh) textMesh->SetText(fmt::format("{}", number));
}
