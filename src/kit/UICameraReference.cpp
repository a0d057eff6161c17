/*
 * Awake hands the locator this very instance, and OnDestroy must withdraw the same one.
 */
#include "kit/UICameraReference.h"

#include "engine/Camera.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

void UICameraReference::Awake() { ServiceLocator::Register<UICameraReference>(this); }

void UICameraReference::OnDestroy() { ServiceLocator::UnRegister<UICameraReference>(this); }

}  // namespace Woolvane
