#pragma once
// The scene dump of a manikin view: the base fields, its index in the level's live list, its
// colour stack and its hidden layers under the names the level tools read.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/manikin/Manikin.h"

namespace Woolvane {

inline void DumpManikinIndexAndColors(const Manikin& manikin, nlohmann::json& fields) {
    fields["CurrentColors"] = manikin.CurrentColors();
    fields["QuestionLayerIndexes"] = manikin.QuestionLayerIndexes();
    const ILevelManikins* level = ServiceLocator::TryResolve<ILevelManikins>();
    if (!level) return;
    const auto& list = level->Manikins();
    auto it = std::find(list.begin(), list.end(), &manikin);
    if (it != list.end()) fields["index"] = it - list.begin();
}

}  // namespace Woolvane
