#include "game/ui/framework/InternalUIRootUIPanel.h"

#include "game/ui/screens/AudioUIPanel.h"

AudioUIPanel* InternalUIRootUIPanel::GetAudioUIPanel() { return audioUIPanel.Get(); }
