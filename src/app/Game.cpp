#include "app/Game.h"

#include "app/Scenes.h"
#include "editor/EditorScene.h"
#include "screens/title/TitleScenes.h"
#include "services/Settings.h"

namespace snackvolt {

Game::Game(const GameOptions& options)
    : m_Devices(OpenDevices(options.devices)), m_Engine(m_Devices, options.seed) {
    const std::string& settingsFolder =
        options.editor ? options.editor->settingsFolder : m_Devices.dataFolder;
    Settings::Current() = Settings::Load(*m_Devices.resources, settingsFolder);
    if (options.prepare) options.prepare(m_Devices);

    if (options.editor) {
        // No path of the game leads to the editor: it is a run of its own, whose stages are played from it.
        EditorStart start = *options.editor;
        start.gameScene = kMainScene;
        RegisterEditor(m_Engine, start);
        m_Engine.RegisterScene(kMainScene,
                               [](GameObject& root) { BuildPlayFromEditor(root, BuildMainScene); });
        m_Engine.LoadScene(kEditorScene);
        return;
    }
    m_Engine.RegisterScene(kIntroScene, BuildIntroScene);
    m_Engine.RegisterScene(kLogoScene, BuildLogoScene);
    m_Engine.RegisterScene(kMainScene, BuildMainScene);
    m_Engine.LoadScene(options.skipIntro ? kMainScene : kIntroScene);
}

}  // namespace snackvolt
