#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace snackvolt {

class ComponentList;
class Input;
class Scheduler;
class TweenRunner;
struct Devices;

/// One running game: its scene and its frame loop, without the drawing. There is one at a time in a process,
/// and when it is destroyed nothing of its game is left.
class Engine {
public:
    /// Builds a scene under its root. Nothing awakes until the builder has returned.
    using SceneBuilder = std::function<void(GameObject& root)>;

    /// The devices must outlive the engine.
    Engine(Devices& devices, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    Devices& GetDevices() const { return m_Devices; }
    Input& GetInput() const { return *m_Input; }
    Screen& GetScreen() { return m_Screen; }

    void RegisterScene(std::string name, SceneBuilder builder);
    /// Replaces the scene when the next frame begins.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return m_SceneName; }

    /// The parent of everything in the scene. Before the first scene is loaded there is an empty one.
    GameObject& SceneRoot() const { return *m_SceneRoot; }
    /// The parent of what is kept across scenes.
    GameObject& PersistentRoot() const { return *m_PersistentRoot; }
    /// The parent of those two.
    const GameObject& World() const { return *m_World; }

    /// Input, Start, Update, timers and routines, tweens and animators, end-of-frame routines, store commit.
    void RunFrame();

    /// Asks whoever runs the frames to stop.
    void Quit() { m_Quitting = true; }
    bool IsQuitting() const { return m_Quitting; }

    /// Raised with true when the window is minimised, and with false when it comes back.
    Event<bool> onApplicationPause;

private:
    friend class Component;
    friend class GameObject;
    friend class Scheduler;
    friend class TweenRunner;

    void OpenScene(const std::string& name);
    void StartNewComponents();
    void FreeDestroyedObjects();

    Devices& m_Devices;
    Screen m_Screen;
    std::unique_ptr<Input> m_Input;
    std::unique_ptr<Scheduler> m_Scheduler;
    std::unique_ptr<TweenRunner> m_Tweens;
    std::unique_ptr<ComponentList> m_Updating;
    std::unique_ptr<ComponentList> m_Animating;
    std::vector<Handle<Component>> m_Starting;
    std::vector<Component*> m_Activating;
    std::vector<GameObject*> m_Destroyed;

    std::unique_ptr<GameObject> m_World;
    GameObject* m_PersistentRoot;
    GameObject* m_SceneRoot;
    std::vector<std::pair<std::string, SceneBuilder>> m_Scenes;
    std::string m_SceneName;
    std::string m_NextScene;
    bool m_Quitting = false;
};

}  // namespace snackvolt
