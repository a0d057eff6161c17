#pragma once
// Every message type of the bus.
#include "framework/AppMessages.h"
#include "framework/FeatureMessages.h"
#include "framework/GameplayMessages.h"
#include "framework/MetaKnitMessages.h"
#include "framework/UIMessages.h"
