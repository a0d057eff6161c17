/*
 * Assembles the scene in code. Build registers the shared fonts, templates and analytics sources,
 * creates the root object and lets the helpers above it add the camera, the backgrounds, the
 * interface and the services. A level choice that is not set means the main scene, which also gets
 * the SDK, the notifications and the consent texts; a set choice gives a developer scene without
 * them. Order matters, because later steps look up earlier objects by path or take their data: the
 * manikins' parent and the popups come before the services, and the store before the gifts.
 * GameRoot owns the rope materials, which the gameplay modules borrow.
 */
#include "app/GameRoot.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BackgroundGradientRenderer.h"
#include "app/CameraHandleOnStore.h"
#include "app/CameraMainReference.h"
#include "app/EntryPoint.h"
#include "app/GameSettings.h"
#include "app/LevelBuilderService.h"
#include "app/LevelGenerator.h"
#include "app/NotificationsController.h"
#include "app/PlainClassBootstrapWoolvane.h"
#include "app/RopeMaterials.h"
#include "app/SceneControl.h"
#include "engine/AnimationCurve.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/ParticleSystem.h"
#include "engine/Log.h"
#include "engine/Rope.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenScaler.h"
#include "framework/ABModuleDecoratorTutorialDrag.h"
#include "framework/ABModuleDecoratorTutorialTap.h"
#include "framework/IsChallengeModuleDecorator.h"
#include "framework/IsChallengeTypeModuleDecorator.h"
#include "framework/App.h"
#include "framework/DeltaTimeService.h"
#include "framework/GameplaySession.h"
#include "framework/PanelId.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIStyle.h"
#include "framework/services/OptionalServices.h"
#include "gameplay/extramanikin/ExtraManikinService.h"
#include "gameplay/extramanikin/ExtraManikinWidgetTemplates.h"
#include "gameplay/grid/LevelGridService.h"
#include "gameplay/manikin/ManikinTemplates.h"
#include "gameplay/modules/InputModule.h"
#include "gameplay/modules/KeyChestModule.h"
#include "engine/ProcessState.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/modules/NoMovesTrackingModule.h"
#include "gameplay/modules/ResultTrackingModule.h"
#include "gameplay/modules/RopeDescriptor.h"
#include "gameplay/modules/StepRollbackModule.h"
#include "gameplay/modules/TutorialModuleA.h"
#include "gameplay/modules/TutorialModuleB.h"
#include "gameplay/modules/challenges/ChallengeMovesModule.h"
#include "gameplay/modules/challenges/ChallengeTimeModule.h"
#include "gameplay/questions/QuestionLayersService.h"
#include "meta/challenges/ChallengesConfig.h"
#include "meta/challenges/ChallengesService.h"
#include "meta/challenges/ChallengesTemplates.h"
#include "meta/colorschemes/BackgroundReferencesService.h"
#include "meta/newchallenges/NewChallengesService.h"
#include "meta/newchallenges/NewChallengesTemplates.h"
#include "meta/colorschemes/ColorSchemeService.h"
#include "meta/colorschemes/RopeMaterialConfig.h"
#include "meta/dailybonus/DailyBonusesPanelTemplate.h"
#include "meta/dailybonus/DailyBonusesService.h"
#include "meta/gifts/GiftManager.h"
#include "meta/gifts/ObjectManager.h"
#include "meta/internet/CheckInternetConnectionConfig.h"
#include "meta/internet/CheckInternetConnectionService.h"
#include "meta/keychest/KeyChestConfig.h"
#include "meta/keychest/KeyChestTemplates.h"
#include "meta/leaderboard/LeaderboardPanelsTemplate.h"
#include "meta/leaderboard/LeaderboardService.h"
#include "kit/AddLocalizationResources.h"
#include "meta/localization/LanguageDropdown.h"
#include "meta/localization/PrivacyPolicyLocalizer.h"
#include "meta/rateus/NativeRateUsRequest.h"
#include "meta/rateus/RateUsService.h"
#include "meta/sound/SoundService.h"
#include "meta/vibration/VibrationManager.h"
#include "platform/android/WindowInsets.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/VideoAdsService.h"
#include "sdk/analytics/FirebaseAnalyticsService.h"
#include "sdk/SdkConfiguration.h"
#include "sdk/core/Tarvix.h"
#include "sdk/events/AppMetricaCustomEvents.h"
#include "sdk/events/CommonEvents.h"
#include "sdk/events/StoreAnalyticsHandler.h"
#include "sdk/events/VeltricsEvents.h"
#include "ui/menu/LoadingPanelTemplate.h"
#include "ui/menu/MainPanelTemplate.h"
#include "meta/metaknit/MetaKnitConfig.h"
#include "meta/metaknit/MetaKnitPanelTemplate.h"
#include "meta/metaknit/MetaKnitScene.h"
#include "ui/game/OdeeoIconAnchorReference.h"
#include "ui/menu/PopupsTemplate.h"
#include "kit/UICameraReference.h"
#include "ui/game/UIEmptyPanelTemplate.h"
#include "ui/game/UIGamePanelTemplate.h"
#include "kit/UIKnitParts.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreTemplate.h"
#include "ui/game/UINoMovesPanelTemplate.h"
#include "ui/menu/UIWidgetRateUsPopup.h"
#include "ui/game/UIWidgetTutorialPointer.h"
#include "ui/win/WinFX.h"
#include "ui/win/WinFxService.h"
#include "ui/win/WinPanelTemplate.h"

namespace Woolvane {
namespace {

// The developer switch that skips ads, back off between test runs (ProcessState::ResetAll).
const Engine::ProcessState::Join skipAdsJoin{Engine::ResetStage::Services, "GameSettings",
                                             [] { GameSettings::SetIsSkipAds(false); }};

using Engine::Color;
using Engine::GameObject;

// In world units from the camera. The win effect stands 0.5 from the camera, so it too lies beyond
// this plane.
constexpr float CameraNearClipPlane = 0.05f;
// Seconds a transfer of one to four layers takes.
const std::vector<float> TransitionDurations{0.4f, 0.5f, 0.6f, 0.7f};
// One-shot sounds that may overlap.
constexpr int OneShotSources = 4;

void BuildCamera(GameObject* root) {
    auto* cameraObject = GameObject::Create("Main Camera", root);
    // CameraMainReference finds the main camera by this tag, so the tag must stay as it is.
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, LevelGridService::CameraZ});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // Half the visible height: 5 shows 10 world units from top to bottom, which the win effect's
    // positions count on.
    camera->SetOrthographicSize(5.f);
    camera->SetFarClipPlane(LevelGridService::CameraFarClipPlane);
    // Close enough for the extra manikin's button, which floats 0.8 in front of the manikins.
    camera->SetNearClipPlane(CameraNearClipPlane);
    camera->SetBackgroundColor({0.56f, 0.68f, 0.61f});
    cameraObject->AddComponent<CameraHandleOnStore>();  // the store covers the level
}

// Builds one background for each gameplay type and one for the carousel, then hands them to the
// references service. The object names do double duty: they also pick the colours from the loaded
// looks.
void BuildBackgrounds(GameObject* root) {
    auto* backgrounds = GameObject::Create("Backgrounds", root);
    backgrounds->GetTransform().SetLocalPosition({0, 0, 0.1f});
    auto* references = backgrounds->AddComponent<BackgroundReferencesService>();
    auto looks = BackgroundReferencesService::LoadLooks();
    auto make = [&](GameObject* under, const std::string& name) {
        auto* o = GameObject::Create(name, under);
        auto* background = o->AddComponent<BackgroundGradientRenderer>();
        // A name without an entry among the looks keeps the renderer's own colours and is still
        // created.
        if (auto it = looks.find(name); it != looks.end()) background->SetColors(it->second.Top, it->second.Bottom);
        return o;
    };
    auto* gameplay = GameObject::Create("Gameplay", backgrounds);
    std::vector<BackgroundReferencesService::GoByGameplayBackgroundType> list;
    // Runs over the enumeration's name table, so a new background type gets its object here
    // without further code. Its colours need a look stored under the same name.
    for (const auto& [type, name] : Engine::EnumNames<GameplayBackgroundType>::rows)
        list.push_back({type, make(gameplay, name)});
    // Made beside the "Gameplay" parent and not under it, so switching that parent does not touch
    // the carousel. It starts switched off.
    GameObject* carousel = make(backgrounds, "Carousel");
    carousel->SetActive(false);
    references->SetGoGameplayBackgroundsParent(gameplay);
    references->SetGoCarousel(carousel);
    references->SetGameplayBackgroundList(std::move(list));
}

// The phone's window insets (a status bar, a notch, a navigation bar) make the screen's safe
// area; without any, the whole screen is safe. Insets that leave no room are logged and dropped.
void ApplyWindowInsets() {
    using Platform::Android::WindowInsets;
    // Refreshes the insets first; the four getters below are read after it.
    WindowInsets::UpdateWindowInsets();
    // Negative insets count as none, so they cannot widen the safe area past the screen.
    const int top = std::max(WindowInsets::GetWindowInsetTop(), 0);
    const int right = std::max(WindowInsets::GetWindowInsetRight(), 0);
    const int bottom = std::max(WindowInsets::GetWindowInsetBottom(), 0);
    const int left = std::max(WindowInsets::GetWindowInsetLeft(), 0);
    const int width = Engine::Screen::Width() - left - right;
    const int height = Engine::Screen::Height() - top - bottom;
    // The insets are clamped to zero or more, so their sum is zero exactly when all four are;
    // opposite signs cannot cancel out.
    if (top + right + bottom + left == 0) {
        Engine::Screen::SetSafeArea({});
    } else if (width <= 0 || height <= 0) {
        Engine::Log::Error("Window insets leave no room on the screen; the whole screen is used");
        Engine::Screen::SetSafeArea({});
    } else {
        // The rectangle is given as left, bottom, width, height, measured from the lower left
        // corner. On a 1080 x 2400 screen with insets of 90 at the top and 60 at the bottom it is
        // {0, 60, 1080, 2250}.
        Engine::Screen::SetSafeArea(
            {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width), static_cast<float>(height)});
    }
}

// The panel manager with the menu's panels; the popups stand over the panels on a canvas of
// their own.
void BuildPanelManager(GameObject* root, const std::shared_ptr<const KeyChestConfig>& keyChestConfig) {
    // The templates registered below are functions that receive the parent object, so this method
    // lists how panels are built and leaves the building to the panel manager.
    auto* uiObject = GameObject::Create("UI", root);
    // Built switched off, so that the panel manager wakes with its templates in place.
    uiObject->SetActive(false);
    uiObject->AddComponent<Engine::Canvas>();
    UIKnitParts::AddScreenScaler(*uiObject);
    auto* ui = uiObject->AddComponent<UI>();
    ui->AddPanelTemplate(PanelId::EmptyPanel, &UIEmptyPanelTemplate::Build);
    ui->AddPanelTemplate(PanelId::GamePanel, &UIGamePanelTemplate::Build);
    ui->AddPanelTemplate(PanelId::NoMovesPanel, &UINoMovesPanelTemplate::Build);
    ui->AddPanelTemplate(PanelId::MainPanel, &MainPanelTemplate::Build);
    ui->AddPanelTemplate(PanelId::MetaKnitPanel, &MetaKnitPanelTemplate::Build);
    ui->AddPanelTemplate(PanelId::LoadingPanel, &LoadingPanelTemplate::Build);
    // The lambda holds its own shared pointer, so the configuration lives as long as the template
    // does, even after Build has returned.
    ui->AddPanelTemplate(PanelId::KeyChestPanel, [keyChestConfig](GameObject* parent) {
        // The delay is passed as a function and so can be read when it is needed, unlike the gift
        // block below, whose values are fixed here.
        return KeyChestTemplates::BuildPanel(parent, keyChestConfig, [] { return GameSettings::SkipAdDelay(); });
    });
    ui->AddPanelTemplate(PanelId::DailyBonusesPanel, &DailyBonusesPanelTemplate::Build);
    ui->AddPanelTemplate(PanelId::ChallengesPanel, &ChallengesTemplates::BuildChallengesPanel);
    ui->AddPanelTemplate(PanelId::GameChallengePanel, &ChallengesTemplates::BuildGamePanel);
    ui->AddPanelTemplate(PanelId::ChallengeLosePanel, &ChallengesTemplates::BuildLosePanel);
    ui->AddPanelTemplate(PanelId::ChallengeWinPanel, &ChallengesTemplates::BuildWinPanel);
    ui->AddPanelTemplate(PanelId::NewChallengesPanel, &NewChallengesTemplates::BuildLadderPanel);
    ui->AddPanelTemplate(PanelId::GameNewChallengePanel, &NewChallengesTemplates::BuildGamePanel);
    ui->AddPanelTemplate(PanelId::NewChallengeWinPanel, [](GameObject* parent) {
        return NewChallengesTemplates::BuildWinPanel(parent, [] { return GameSettings::SkipAdDelay(); });
    });
    // Read once while the scene is built and copied into the win panel's template, so a later
    // change of these settings does not reach that panel. The values are positional and must
    // follow the order of the Settings members.
    const UIWidgetGiftElementsController::Settings giftBlock{
        GameSettings::SkipAdDelay(), GameSettings::HidePercentsDelay(), GameSettings::GiftMessageDelay(),
        GameSettings::MoneyInGift(), GameSettings::RollbacksBonus()};
    ui->AddPanelTemplate(PanelId::WinPanel,
                         [giftBlock](GameObject* parent) { return WinPanelTemplate::Build(parent, giftBlock); });
    ui->AddPanelTemplate(PanelId::LeaderboardPanel, &Leaderboard::LeaderboardPanelsTemplate::BuildLeaderboardPanel);
    ui->AddPanelTemplate(PanelId::WinLeaderboardPanel, [](GameObject* parent) {
        // The addresses of the two settings functions are passed, and not their results, so the
        // panel can ask for the current values.
        return Leaderboard::LeaderboardPanelsTemplate::BuildWinLeaderboardPanel(
            parent, {&GameSettings::LevelMoney, &GameSettings::SkipAdDelay});
    });
    UIGamePanelTemplate::BuildGridBars(uiObject);
    uiObject->AddComponent<UICameraReference>();  // an overlay canvas: no camera
    UIWidgetTutorialPointer::Build(uiObject);
    OdeeoIconAnchorReference::Build(uiObject);
    // Everything the panel manager needs on waking must be added above this line.
    uiObject->SetActive(true);
    // Placed under the root and not under the UI object, which gives the popups their own canvas.
    // BuildGiftsAndRateUs later finds the rate-us popup by path, so this has to run before it.
    PopupsTemplate::Build(root);
}

// The language the player chose (else the system's), the language's fonts for the interface's
// text roles, and, in the main scene, the consent window's texts in the current language.
void BuildLocalization(GameObject* root, bool mainScene) {
    // The texts are loaded first, then the stored language is applied to them.
    Engine::Localization::Load();
    LanguageDropdown::ApplyStoredLanguage();
    auto* localization = GameObject::Create("Localization", root);
    // One component for each text role, all with the same regular font and the same symbols font.
    // The title role alone gets a suffix; the other two pass an empty one.
    for (const char* role : {UIStyle::FontText, UIStyle::FontTitle, UIStyle::FontLocalized})
        localization->AddComponent<AddLocalizationResources>()->Setup(
            role, Engine::Fonts::Regular, UIStyle::FontSymbols, role == UIStyle::FontTitle ? UIStyle::TitleSuffix : "");
    if (mainScene) localization->AddComponent<PrivacyPolicyLocalizer>();
}

// The locked slots of the extra manikin and their edge lines.
ExtraManikinLockedMaterial MakeLockedMaterial() {
    // Each call makes a material of its own, so changing one colour leaves the other two as they
    // are.
    auto make = [](const char* shader, Color color) {
        auto material = std::make_shared<Engine::Material>(shader);
        material->SetMainColor(color);
        return material;
    };
    ExtraManikinLockedMaterial locked;
    locked.MaterialLayerLocked = make("Woolvane/Locked", {0.36f, 0.38f, 0.45f, 0.92f});
    locked.MaterialLineFilled = make("Woolvane/Line", {1.f, 1.f, 1.f, 0.85f});
    locked.MaterialLineDotted = make("Woolvane/LineDotted", {1.f, 1.f, 1.f, 0.9f});
    return locked;
}

// Creates the sound service with its configuration and a fixed pool of child sources, OneShot_0 to
// OneShot_3, whose size is OneShotSources.
void BuildSound(GameObject* app) {
    auto* object = GameObject::Create("SoundService", app);
    auto* sound = object->AddComponent<SoundService>();
    sound->SetSoundConfig(SoundConfig::Load(SoundService::SoundConfigAsset));
    std::vector<Engine::AudioSource*> pool;
    for (int i = 0; i < OneShotSources; ++i)
        pool.push_back(GameObject::Create("OneShot_" + std::to_string(i), object)->AddComponent<Engine::AudioSource>());
    sound->SetAudioOneShotsPool(pool);
}

// The preview rope: a thin yarn from the selected manikin to the pointer, with a little slack.
void BuildPreviewRope(ManikinsInteractionModule* module, GameObject* parent) {
    // The two ends are plain objects whose transforms the rope follows, so moving them moves the
    // rope. The module receives both ends, the rope and the object that carries it.
    auto* start = GameObject::Create("RopeStart", parent);
    auto* end = GameObject::Create("RopeEnd", parent);
    auto* solver = GameObject::Create("PreviewRope", parent);
    auto* rope = solver->AddComponent<Engine::Rope>();
    rope->SetStart(&start->GetTransform());
    rope->SetEnd(&end->GetTransform());
    rope->SetColor(Color::White());
    rope->SetWidth(0.07f);
    rope->SetSortingOrder(60);
    // Starts hidden; the module holds the rope and can enable it when a preview is wanted.
    rope->SetEnabled(false);
    module->SetPreviewRope(rope);
    module->SetRopeStart(start);
    module->SetRopeEnd(end);
    module->SetRopeSolver(solver);
    // A straight line from 0.05 at 0 to 11 at 10, so an input of 4 gives 0.05 + 4 x 1.095 = 4.43.
    // The result stays above the input, which is the slack. The second curve is flat and gives 6
    // throughout.
    module->SetLengthCurve(Engine::AnimationCurve::Linear(0, 0.05f, 10, 11.f));
    module->SetLengthToUvScaleCurve(Engine::AnimationCurve::Linear(0, 6, 10, 6));
}

// The session and its modules, loaded by the application object with its other services.
void BuildGameplaySession(GameObject* app, IRopeMaterialConfig* ropeMaterials) {
    // The modules are children of the session object, one object each. A decorator stands on the
    // same object as the module it restricts, so every module carries its own condition and the
    // others are not affected.
    auto* sessionObject = GameObject::Create("GameplaySession", app);
    sessionObject->AddComponent<GameplaySession>();
    GameObject::Create("InputModule", sessionObject)->AddComponent<InputModule>();
    auto* interactionObject = GameObject::Create("ManikinsInteractionModule", sessionObject);
    auto* interaction = interactionObject->AddComponent<ManikinsInteractionModule>();
    // A borrowed pointer: the materials belong to GameRoot and must outlive this module.
    interaction->SetRopeMaterialConfig(ropeMaterials);
    interaction->SetTransitionDurationList(TransitionDurations);
    // Passed as a function, so ropes are built through RopeDescriptor when they are wanted. They
    // get a container of their own on the next line, apart from the preview rope.
    interaction->SetRopeForTransition(&RopeDescriptor::BuildDefault);
    interaction->SetRopesContainer(GameObject::Create("TransitionRopes", interactionObject));
    BuildPreviewRope(interaction, interactionObject);
    GameObject::Create("ResultTrackingModule", sessionObject)->AddComponent<ResultTrackingModule>();
    // Ordinary levels only: the no-moves panel's restart begins the main level again.
    auto* noMoves = GameObject::Create("NoMovesTrackingModule", sessionObject);
    // The argument false selects sessions that are not challenges; the key chest below uses the
    // same condition.
    noMoves->AddComponent<IsChallengeModuleDecorator>(false);
    noMoves->AddComponent<NoMovesTrackingModule>();
    GameObject::Create("StepRollbackModule", sessionObject)->AddComponent<StepRollbackModule>();
    // One tutorial per variant; each runs only in sessions of its own variant.
    auto* tapTutorial = GameObject::Create("TutorialModuleA", sessionObject);
    tapTutorial->AddComponent<ABModuleDecoratorTutorialTap>();
    tapTutorial->AddComponent<TutorialModuleA>();
    auto* dragTutorial = GameObject::Create("TutorialModuleB", sessionObject);
    dragTutorial->AddComponent<ABModuleDecoratorTutorialDrag>();
    dragTutorial->AddComponent<TutorialModuleB>();
    // Keys hide in ordinary levels only: the key chest opens after an ordinary win.
    auto* keyChest = GameObject::Create("KeyChestModule", sessionObject);
    keyChest->AddComponent<IsChallengeModuleDecorator>(false);
    keyChest->AddComponent<KeyChestModule>();
    // The limits of challenge levels, each in its own kind of challenge only.
    auto* challengeMoves = GameObject::Create("ChallengeMovesModule", sessionObject);
    challengeMoves->AddComponent<IsChallengeTypeModuleDecorator>(ChallengeType::Moves);
    challengeMoves->AddComponent<ChallengeMovesModule>();
    auto* challengeTime = GameObject::Create("ChallengeTimeModule", sessionObject);
    challengeTime->AddComponent<IsChallengeTypeModuleDecorator>(ChallengeType::Time);
    challengeTime->AddComponent<ChallengeTimeModule>();
}

// The store manager with both stores from the assets, the game's flat prices and video coins,
// the store screen over them, and the store analytics following the same items. Returns the rope store, which the daily bonus's rope
// prize draws from.
std::shared_ptr<const StorePageSettings> BuildStore(GameObject* root, GameObject* app) {
    // These are static setters, so they can run before the StoreManager component is created at
    // the end of this method.
    StoreManager::SetUnlockPrices(GameSettings::PriceOfStoreItemUnlock(), GameSettings::PriceOfStoreRopeUnlock());
    StoreManager::SetAdBonuses(GameSettings::AdBonusOnStoreItemsPage(), GameSettings::AdBonusOnStoreRopePage(),
                               GameSettings::StoreCoinsCollectionFxDelay());
    std::shared_ptr<const StorePageSettings> items, ropes;
    StoreManager::LoadStores(items, ropes);
    // Copies the two identifiers of each item into a plain list, so the analytics handler does not
    // hold on to the store's data.
    auto pageItems = [](const StorePageSettings& store) {
        std::vector<StoreAnalyticsHandler::PageItem> list;
        for (const ItemSettingsPtr& item : store.GetAllItems()) list.push_back({item->Id(), item->intId()});
        return list;
    };
    // Reads both stores, as the screen template below does, and so must come before items is moved
    // away.
    GameObject::Create("StoreAnalyticsHandler", app)
        ->AddComponent<StoreAnalyticsHandler>()
        ->SetPages(pageItems(*items), pageItems(*ropes));
    StoreTemplate::Build(root, items, ropes);  // the screen the store buttons open
    // items is moved because nothing here uses it afterwards. ropes is passed as a copy of the
    // pointer, since it is also the return value.
    GameObject::Create("StoreManager", app)->AddComponent<StoreManager>()->Setup(std::move(items), ropes);
    return ropes;
}

// One burst of knitted confetti or stars: a particle system under the effect's object.
Engine::Handle<Engine::ParticleSystem> WinBurst(GameObject* parent, const std::string& name, Engine::Vector3 position,
                                                float angle, int count, float speed, Color from, Color to) {
    auto* object = GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalEulerAngles({0, 0, angle});
    auto* fx = object->AddComponent<Engine::ParticleSystem>();
    // Together with playOnAwake off, this makes the effect play once and only when it is told to.
    fx->looping = false;
    fx->playOnAwake = false;
    fx->duration = 1.f;
    // No steady emission: all the particles come from the single burst at time 0, so count is the
    // total for one play.
    fx->rateOverTime = 0.f;
    fx->bursts = {{0.f, count}};
    fx->startLifetime = {1.2f, 2.0f};
    // The slowest particles get 60 percent of the given speed: 9 gives a range from 5.4 to 9, and
    // 3 gives 1.8 to 3.
    fx->startSpeed = {speed * 0.6f, speed};
    fx->startSize = {0.12f, 0.22f};
    fx->startRotation = {0.f, 360.f};
    fx->angularVelocity = {-360.f, 360.f};
    // The two colours are the ends of a range, which gives each burst its mix of shades.
    fx->startColor = from;
    fx->startColorMax = to;
    fx->gravityModifier = 4.f;
    // The default for the directed bursts; BuildWinFx widens it for the one in the middle.
    fx->coneAngle = 35.f;
    fx->SetSortingOrder(200);
    return Engine::Handle<Engine::ParticleSystem>(fx);
}

// The win effect in front of the level (the camera shows 10 units of height), switched off until a
// win plays it, and its service.
void BuildWinFx(GameObject* root, GameObject* app) {
    auto* object = GameObject::Create("WinFX", root);
    // Switched off before anything is added, so the effect's components do not start while they
    // are still being set up.
    object->SetActive(false);
    // Half a unit from the camera: beyond its near plane of 0.05 and in front of the level.
    object->GetTransform().SetLocalPosition({0, 0, LevelGridService::CameraZ + 0.5f});
    auto* fx = object->AddComponent<WinFX>();
    const Color pink{0.95f, 0.55f, 0.68f, 1.f}, gold{1.f, 0.82f, 0.35f, 1.f}, blue{0.45f, 0.66f, 0.92f, 1.f};
    // The view reaches 5 units up from its centre, so y = 5.2 puts the confetti's source just
    // above the top edge, out of sight. The turn of 180 degrees points it the opposite way from
    // the level-complete burst.
    fx->confeti_FX = WinBurst(object, "Confetti", {0, 5.2f, 0}, 180.f, 90, 3.f, pink, blue);
    // The right and left bursts mirror each other in position (3 and -3) and angle (35 and -35);
    // change them as a pair.
    fx->winScreen_R_FX = WinBurst(object, "BurstRight", {3.f, -1.f, 0}, 35.f, 40, 9.f, gold, pink);
    fx->winScreen_L_FX = WinBurst(object, "BurstLeft", {-3.f, -1.f, 0}, -35.f, 40, 9.f, blue, gold);
    fx->levelComplete_FX = WinBurst(object, "LevelComplete", {0, 0.5f, 0}, 0.f, 50, 6.f, gold, Color::White());
    // Overrides the 35 degrees set by WinBurst, so this burst spreads in all directions. It has to
    // follow the call that creates the effect.
    fx->levelComplete_FX.Get()->coneAngle = 180.f;
    object->SetActive(false);
    // The service sits under the application object and not on the effect, so it stays active
    // while the effect is switched off.
    GameObject::Create("WinFxService", app)->AddComponent<WinFxService>()->SetWinFX(fx);
}

// What a won level gives (the objects in the manikin store's order, the first gift boxes
// scripted), and the rate-us prompt over the star popup.
void BuildGiftsAndRateUs(GameObject* app) {
    auto* objects = GameObject::Create("ObjectManager", app)->AddComponent<ObjectManager>();
    // GiftManager is given the same two settings below. Both must agree on which levels complete
    // an object, so change them together.
    objects->SetSteps({GameSettings::FirstObjectCompletionLevel(), GameSettings::ObjectCompletionSteps()});
    // BuildStore has to run first to create the manager; without one the unlock order is simply
    // not set. The order is a copy of the store's items, made here, so it does not follow later
    // changes in the manager.
    if (StoreManager* store = StoreManager::Instance())
        objects->SetObjectsUnlockOrder(std::make_shared<const StorePageSettings>(store->Items()));
    auto* gifts = GameObject::Create("GiftManager", app)->AddComponent<GiftManager>();
    // Positional values: they must stay in the order of the members they fill.
    gifts->SetSettings({GameSettings::FirstObjectCompletionLevel(), GameSettings::ObjectCompletionSteps(),
                        GameSettings::ObjectGiftStep(), GameSettings::WinFirstLevelWithAds(),
                        GameSettings::RollbacksBonusDefaultChance(), GameSettings::RollbacksBonusIncreasedChance()});
    gifts->FirstGifts = {GiftType::Rope_1, GiftType::Rollbacks, GiftType::Rope_2};
    auto* rateUsObject = GameObject::Create("RateUsService", app);
    auto* native = rateUsObject->AddComponent<NativeRateUsRequest>();
    auto* rateUs = rateUsObject->AddComponent<RateUsService>();
    rateUs->SetNativeRateUsRequest(native);
    // The popup is found by its path from the scene's root, so renaming any object on that path
    // breaks the link. If nothing is found, the service is left without a popup and no error is
    // raised here.
    if (GameObject* popup = GameObject::Find(std::string(GameRoot::MainSceneName) + "/" + PopupsTemplate::ObjectName +
                                             "/RateUsPopup"))
        rateUs->SetRateUsPopup(popup->GetComponent<UIWidgetRateUsPopup>());
}

// Creates the services as children of one application object. Most stand alone, but three steps
// near the end depend on each other: the store is built first, then the daily bonus takes its rope
// store and the gifts take its item order.
void BuildServices(GameObject* root, IRopeMaterialConfig* ropeMaterials, LevelChoice choice,
                   std::shared_ptr<const KeyChestConfig> keyChestConfig) {
    auto* app = GameObject::Create("App", root);
    app->AddComponent<App>();
    GameObject::Create("DeltaTimeService", app)->AddComponent<DeltaTimeService>();
    GameObject::Create("CameraMainReference", app)->AddComponent<CameraMainReference>();
    auto* appFlow = GameObject::Create("AppFlow", app)->AddComponent<AppFlow>();
    // The choice is moved on to the flow, which is its last use here; when it is not set the flow
    // gets an unset one.
    appFlow->SetDebugLevelChoice(std::move(choice));
    appFlow->SetKeyChestConfig(std::move(keyChestConfig));
    GameObject::Create("PlainClassBootstrapWoolvane", app)->AddComponent<PlainClassBootstrapWoolvane>();
    BuildSound(app);
    GameObject::Create("VibrationManager", app)->AddComponent<VibrationManager>()->vibrationConfigs =
        VibrationConfig::LoadList(VibrationManager::VibrationConfigAsset);
    // The configuration is told whether the application runs headless, so the list of addresses
    // can differ there.
    GameObject::Create("CheckInternetConnectionService", app)
        ->AddComponent<CheckInternetConnectionService>()
        ->SetUrls(CheckInternetConnectionConfig::LoadUrls(Engine::Application::IsHeadless()));
    // Created here but configured further down, once BuildStore has returned the rope store. The
    // service has no configuration in between.
    auto* dailyBonuses = GameObject::Create("DailyBonusesService", app)->AddComponent<DailyBonusesService>();
    // The switch is passed as a getter and a setter, so the service works on the same value as the
    // developer tools and keeps no copy.
    GameObject::Create("VideoAdsService", app)
        ->AddComponent<VideoAdsService>()
        ->SetSkipAdsSwitch(&GameSettings::IsSkipAds, &GameSettings::SetIsSkipAds);
    GameObject::Create("ColorSchemeService", app)->AddComponent<ColorSchemeService>()->LoadColorSchemes();
    MetaKnitScene::Build(app, MetaKnitConfig::Default());
    GameObject::Create("LeaderboardService", app)
        ->AddComponent<Leaderboard::LeaderboardService>()
        ->SetSettings(Leaderboard::LeaderboardSettings::Load());
    GameObject::Create("LevelGridService", app)
        ->AddComponent<LevelGridService>()
        ->SetLayoutsConfig(LevelGridLayoutsConfig::Load());
    auto* extraManikin = GameObject::Create("ExtraManikinService", app)->AddComponent<ExtraManikinService>();
    extraManikin->SetExtraManikinLockedMaterial(MakeLockedMaterial());
    extraManikin->SetWidgetPrefabs(ExtraManikinWidgetTemplates::Full(), ExtraManikinWidgetTemplates::ByLayers(),
                                   ExtraManikinWidgetTemplates::ByLayersBar());
    GameObject::Create("QuestionLayersService", app)
        ->AddComponent<QuestionLayersService>()
        ->SetQuestionMaterialsConfig(ManikinTemplates::QuestionMaterials());
    // Looks the parent up by path, so Build must have created "Manikins" under the root before it
    // calls BuildServices.
    GameObject::Create("LevelGenerator", app)
        ->AddComponent<LevelGenerator>()
        ->SetManikinsParent(GameObject::Find(std::string(GameRoot::MainSceneName) + "/Manikins"));
    GameObject::Create("LevelBuilderService", app)->AddComponent<LevelBuilderService>();
    GameObject::Create("ChallengesService", app)->AddComponent<ChallengesService>()->SetConfig(ChallengesConfig::Load());
    // Two ladders of the same type, told apart by position: the new challenges first, then the
    // together mode.
    GameObject::Create("NewChallengesService", app)
        ->AddComponent<NewChallengesService>()
        ->SetConfigs(NewChallengesConfig::Load(NewChallengesService::AssetNewChallenge),
                     NewChallengesConfig::Load(NewChallengesService::AssetTogether));
    DailyBonusesConfig dailyBonusesConfig = DailyBonusesConfig::Load();
    // Builds the store as a side effect, so this line must stay ahead of BuildGiftsAndRateUs,
    // which asks for the store manager.
    dailyBonusesConfig.RopesStoreData = BuildStore(root, app);  // the rope prize comes from the store
    dailyBonuses->SetConfig(std::move(dailyBonusesConfig));
    BuildWinFx(root, app);
    BuildGiftsAndRateUs(app);
    BuildGameplaySession(app, ropeMaterials);
}

}  // namespace

GameRoot::GameRoot() = default;
GameRoot::~GameRoot() = default;

GameRoot* GameRoot::Build(LevelChoice choice) {
    // Installed ahead of everything else, so that code below which resolves an optional service
    // finds its fallback.
    OptionalServices::Install();
    // The analytics catalogue reads the store prices and the suits' names here.
    VeltricsEvents::SetSources({[](StoreType type) {
                                    // Every store type other than Ropes is given the item price,
                                    // so a new type needs a case here if its price differs.
                                    return type == StoreType::Ropes ? GameSettings::PriceOfStoreRopeUnlock()
                                                                    : GameSettings::PriceOfStoreItemUnlock();
                                },
                                [](int32_t index) -> std::optional<std::string> {
                                    // Built at the first call and kept for the life of the
                                    // process, so the names are not loaded again for each event.
                                    static const MetaKnitConfig suits = MetaKnitConfig::Default();
                                    const MetaSuitConfig* suit = suits.TryGetSuitConfig(index);
                                    // An index without a suit gives an empty optional, which the
                                    // caller can tell from an empty name.
                                    if (!suit) return std::nullopt;
                                    return suit->MetaSuitName;
                                }});
    // The fonts and the manikin templates are registered under shared names, so this comes before
    // any object that asks for them is built.
    UIStyle::RegisterFonts();
    ManikinTemplates::RegisterAddressables();
    // Taken before choice is moved into BuildServices; the code further down must use this flag
    // and not ask choice again.
    const bool mainScene = !choice.IsSet();
    if (mainScene) {
        Tarvix::SdkConfiguration::Configure();
        // The level analytics and the custom events, unless a test put its own in place.
        if (!ServiceLocator::IsRegistered<ICommonEvents>())
            ServiceLocator::Register<ICommonEvents>(&CommonEvents::Instance());
        if (!ServiceLocator::IsRegistered<IAppMetricaCustomEvents>())
            ServiceLocator::Register<IAppMetricaCustomEvents>(&AppMetricaCustomEvents::Instance());
        // Receives the Firebase event so that remote configuration can follow it. In a developer
        // scene this is not called, and the entry point initialises the configuration on its first
        // frame.
        Tarvix::RemoteConfigService::BeforeSceneLoaded(Tarvix::FirebaseAnalyticsService::OnFirebaseDependenciesReady);
    }

    auto* rootObject = GameObject::Create(MainSceneName);
    auto* root = rootObject->AddComponent<GameRoot>();
    // Owned by the root component. The services get the raw pointer, so the materials must not be
    // replaced while the scene stands.
    root->_ropeMaterials = std::make_unique<RopeMaterials>(RopeMaterialConfig::Load());
    auto* entry = GameObject::Create("EntryPoint", rootObject)->AddComponent<EntryPoint>();
    // The flag is read in Start and not in Awake, so setting it after the component was added is
    // early enough.
    entry->SetStartsWithoutSdk(!mainScene);
    BuildLocalization(rootObject, mainScene);
    BuildCamera(rootObject);
    BuildBackgrounds(rootObject);
    // Comes before the panel manager, so the safe area is already set when the canvas and its
    // scaler are built.
    ApplyWindowInsets();
    // The key chest's draws: the panel's, and the win's, which draws the found key's prize.
    auto keyChestConfig = std::make_shared<const KeyChestConfig>(KeyChestConfig::Load());
    BuildPanelManager(rootObject, keyChestConfig);
    // An empty parent for the level's manikins. It must exist before the next lines and before
    // BuildServices, since both look it up by name.
    GameObject::Create("Manikins", rootObject);
    // While a second scene stands on top, the level's backgrounds and manikins are hidden.
    auto* sceneControl = GameObject::Create("SceneControl", rootObject)->AddComponent<SceneControl>();
    sceneControl->disableOnMetaLoad = {rootObject->FindChild("Backgrounds"), rootObject->FindChild("Manikins")};
    // keyChestConfig is shared with the panel's template above, so the panel and the win draw from
    // one and the same configuration.
    BuildServices(rootObject, root->_ropeMaterials.get(), std::move(choice), keyChestConfig);
    if (mainScene) {
        auto* notifications = GameObject::Create("NotificationsController", rootObject)->AddComponent<NotificationsController>();
        notifications->LoadConfig();
        // Stands outside the scene's root as an object of its own. It is added after the rest of
        // the scene, so the entry point and the services already exist by then.
        GameObject::Create(SdkObjectName)->AddComponent<Tarvix::Tarvix>();
    }
    return root;
}

void GameRoot::RegisterMainScene() {
    // Build is called without a choice, so loading the scene by its name gives the main scene with
    // the SDK. The returned pointer is not needed here.
    Engine::SceneManager::Register(MainSceneName, [] { Build(); });
}

}  // namespace Woolvane
