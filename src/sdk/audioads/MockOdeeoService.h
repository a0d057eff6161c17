#pragma once
// An audio-ad service that does nothing, for builds and scenes without the audio-ad SDK: the
// same do-nothing service that stands in while no audio-ad service is registered. Nothing in the
// game makes one.
#include "framework/services/OptionalServices.h"

namespace Woolvane {

using MockOdeeoService = NoOdeeoService;

}  // namespace Woolvane
