#pragma once
// The widget kit: how every screen of the game looks. Templates say what is on a screen; these
// say how it looks.
//
//   auto& card = kit::Card(root, {920, 700});
//   panel.playButton = kit::Button(card, "playButton", "Play", kit::Mint).At(0, -80);

#include "content/kit/Art.h"
#include "content/kit/Buttons.h"
#include "content/kit/Icons.h"
#include "content/kit/Meter.h"
#include "content/kit/Palette.h"
#include "content/kit/Placed.h"
#include "content/kit/PopIn.h"
#include "content/kit/PressLook.h"
#include "content/kit/Surfaces.h"
#include "content/kit/Tabs.h"
