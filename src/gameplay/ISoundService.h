#pragma once
// Gameplay plays sounds through the sound service's interface (its implementation stays in meta).
#include "meta/sound/ISoundService.h"
