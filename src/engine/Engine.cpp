/*
 * Runs the game frame by frame and owns what a frame works on. A frame advances time and devices,
 * opens a requested scene, then lets input, new components, updates, scheduled work, tweens and
 * animation run in that order before destroyed objects are freed. GameObject reaches the engine's
 * shared lists through Current, so the global pointer has to be set whenever objects change
 * activity or are destroyed.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/ComponentList.h"
#include "engine/Random.h"
#include "engine/SceneStatic.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/animation/TweenRunner.h"
#include "engine/graphics/SpriteCatalog.h"
#include "engine/input/Input.h"
#include "platform/Devices.h"
#include "platform/PreferenceStore.h"

namespace snackvolt {
namespace {

Engine* g_Current = nullptr;

}  // namespace

Engine::Engine(Devices& devices, std::uint64_t seed)
    : m_Devices(devices),
      m_Input(std::make_unique<Input>()),
      m_Scheduler(std::make_unique<Scheduler>()),
      m_Tweens(std::make_unique<TweenRunner>()),
      m_Updating(std::make_unique<ComponentList>(&Component::Update, &Component::m_UpdateSlot)),
      m_Animating(std::make_unique<ComponentList>(&Component::Animate, &Component::m_AnimateSlot)),
      m_World(std::make_unique<GameObject>("World")),
      m_PersistentRoot(&m_World->AddChild("Persistent")),
      m_SceneRoot(&m_World->AddChild("Scene")) {
    SpriteCatalog::Load(devices.assetFolder);
    if (g_Current != nullptr) throw std::logic_error("Only one engine can run at a time");
    g_Current = this;
    Time::Reset();
    Random::SeedStreams(seed);
    // Last, because activation goes through Current. Both roots were added under an inactive
    // world, so they become active here with it.
    m_World->SetActive(true);
}

Engine::~Engine() {
    // Destroy sends the OnDestroy calls while the scheduler and tweens still exist; the memory
    // stays with m_World until the reset below.
    m_SceneRoot->Destroy();
    m_PersistentRoot->Destroy();
    // An exception may have cut the last frame short, and half a frame must not be saved.
    if (std::uncaught_exceptions() == 0) m_Devices.prefs->Commit();
    m_World.reset();
    Resettable::ResetAll(ResetOn::SceneEnd);
    Resettable::ResetAll(ResetOn::GameEnd);
    g_Current = nullptr;
}

Engine& Engine::Current() {
    if (g_Current == nullptr) throw std::logic_error("No engine is running");
    return *g_Current;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    m_Scenes.emplace_back(std::move(name), std::move(builder));
}

void Engine::LoadScene(std::string name) {
    m_NextScene = std::move(name);
}

void Engine::RunFrame() {
    Time::Tick();
    m_Devices.Advance(1.0 / Time::kFramesPerSecond);
    m_Scheduler->BeginFrame();
    // The request is emptied before the scene builder runs, so a LoadScene made while building is
    // kept for the next frame.
    if (!m_NextScene.empty()) OpenScene(std::exchange(m_NextScene, {}));

    m_Input->Dispatch();
    StartNewComponents();
    m_Updating->Run();
    m_Scheduler->RunDue();
    m_Tweens->Run();
    m_Animating->Run();
    m_Scheduler->RunEndOfFrame();
    FreeDestroyedObjects();
    m_Devices.prefs->Commit();
}

void Engine::OpenScene(const std::string& name) {
    const auto scene = std::ranges::find(m_Scenes, name, &decltype(m_Scenes)::value_type::first);
    // Thrown before anything is torn down, so an unknown name leaves the current scene in place.
    if (scene == m_Scenes.end()) throw std::logic_error("There is no scene named " + name);

    m_SceneRoot->Destroy();
    FreeDestroyedObjects();
    Resettable::ResetAll(ResetOn::SceneEnd);

    m_SceneName = name;
    // Inactive while the builder fills it, so components awake together in SetActive, when the
    // whole scene exists.
    m_SceneRoot = &m_World->AddInactiveChild(name);
    scene->second(*m_SceneRoot);
    m_SceneRoot->SetActive(true);
}

void Engine::StartNewComponents() {
    // By index, since a Start may enable more components, and those start in this frame too.
    for (std::size_t index = 0; index < m_Starting.size(); ++index) {
        // The handle gives null for a component destroyed while it waited for its start.
        if (Component* component = m_Starting[index].Get()) component->RunStart();
    }
    m_Starting.clear();
}

void Engine::FreeDestroyedObjects() {
    // One may be under another, so all leave their parents before any is freed.
    std::vector<std::unique_ptr<GameObject>> detached;
    for (GameObject* object : m_Destroyed)
        detached.push_back(object->LeaveParent());
    // The objects themselves are freed after this, when `detached` goes out of scope.
    m_Destroyed.clear();
}

}  // namespace snackvolt
