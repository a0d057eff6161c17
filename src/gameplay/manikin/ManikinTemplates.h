#pragma once
// The manikin templates: object factories by template name ("manikins/Cap_Knit"), one per
// manikin skin and rope skin, each building a knitted figure with its view, pick collider,
// base layers, question marks, completion animator and unlock-widget spots. Other factories
// can be registered under further names.
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "gameplay/manikin/ManikinType.h"
#include "gameplay/manikin/RopeType.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {

// Which view a template carries.
enum class ManikinViewKind { ShaderV3, Elements, Cubes };

class QuestionMaterialsConfig;

class ManikinTemplates {
public:
    static constexpr int LayersCount = Rules::ManikinLayersCount;
    // The View object's scale: the figure as drawn fits a grid cell of 1.25 x 1.7 world units.
    static constexpr float ViewScale = 0.9f;

    // "manikins/<ManikinType>_<RopeType>".
    static std::string NameOf(ManikinType manikinType, RopeType ropeType);
    // The factory registered under name; an empty factory when there is none.
    static Engine::GameObject::Factory Find(std::string_view name);
    static void Register(std::string name, Engine::GameObject::Factory factory);
    // The look of hidden layers that goes with these templates: grey felt shells and grey yarn.
    static QuestionMaterialsConfig* QuestionMaterials();
    // Serves every template name as an addressable asset (a GameObject::Factory), for the
    // on-demand template source.
    static void RegisterAddressables();
    // Back to the built-in templates only (tests).
    static void Reset();

    // A factory for a figure of that skin, rope and view.
    static Engine::GameObject::Factory Make(ManikinType manikinType, RopeType ropeType,
                                            ManikinViewKind view = ManikinViewKind::ShaderV3);
    // Builds one figure under parent and returns its root.
    static Engine::GameObject* Build(Engine::GameObject* parent, ManikinType manikinType, RopeType ropeType,
                                     ManikinViewKind view = ManikinViewKind::ShaderV3);
};

}  // namespace Woolvane
