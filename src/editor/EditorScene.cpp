#include "editor/EditorScene.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/kit/Buttons.h"
#include "engine/SceneStatic.h"
#include "engine/Screen.h"
#include "engine/graphics/Layer.h"
#include "engine/widgets/Widgets.h"
#include "match/MatchManager.h"

namespace snackvolt {
namespace {

GameStatic<EditorStart> g_Session;

/// Above the game's screens and popups, so that the way back is always there.
constexpr int kBackDepth = 1000;
/// Beside the booster bar, in the corner that the stage screen keeps free, above its settings button.
constexpr Vec2 kBackPosition{302, -452};
constexpr float kBackSide = 86;

/// Starts the edited stage once the game has loaded.
class EditorPlay final : public Component {
private:
    void Start() override { StartRoutine(Co_Play()); }

    static Routine Co_Play() {
        while (!GameManager::Instance().IsLoaded())
            co_await NextFrame{};
        MatchManager& match = MatchManager::Instance();
        match.m_StageIndex = g_Session->stage;
        match.m_DataSet = g_Session->set;
        GameManager::Instance().SetGameState(GAMESTATE::ThreeMatch);
        match.StartGame();
    }
};

}  // namespace

void RegisterEditor(Engine& engine, const EditorStart& start) {
    *g_Session = start;
    DataManager::Path_Stage = start.folder;
    DataManager::LoadsFromSets = true;
    engine.RegisterScene(kEditorScene, BuildEditorScene);
}

const EditorStart& EditorSession() {
    return *g_Session;
}

void BuildPlayFromEditor(GameObject& root, const Engine::SceneBuilder& game) {
    Engine::Current().GetScreen().designSize = kDesignSize;
    game(root);
    GameManager::Instance().isPlayFromEditor = true;

    GameObject& back = root.AddChild("PlayFromEditor");
    back.Add<Layer>(kBackDepth);
    back.Add<EditorPlay>();
    MatchManager* match = &MatchManager::Instance();
    Kit::ButtonParts button =
        Kit::AddIconButton(back, {"MatchManager.GoToEditor", [match] { match->GoToEditor(); }},
                           Kit::Tone::Teal, "icon_left", kBackPosition, kBackSide);
    AddLabel(*button.object, "Editor", Kit::Outlined(22, Kit::RimOf(Kit::Tone::Teal)),
             {0, -kBackSide * 0.62f});
}

}  // namespace snackvolt
