// Starting and stopping a stage, its state and its steps.

#include "match/MatchManager.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Port.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "match/pieces/ItemManager.h"
#include "match/ports/StageHud.h"
#include "match/ports/StagePopups.h"
#include "match/ports/StageTutorial.h"
#include "match/steps/BaseStep.h"
#include "platform/Devices.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace snackvolt {
namespace {

/// The pages after this one belong to things that happen in mid-stage.
constexpr int kLastOpeningPage = 10;

/// The reader's message begins with the file's whole path, which is too long for a popup.
std::string WithoutResourceFolder(const std::string& message) {
    // With the folder "res", "res/a.txt: bad" becomes "a.txt: bad"; a message that doesn't begin
    // with the folder passes unchanged.
    const std::string folder = Engine::Current().GetDevices().resources->Folder() + "/";
    return message.starts_with(folder) ? message.substr(folder.size()) : message;
}

}  // namespace

// Only the use count of this char matters: 1 means that the manager alone has it and nobody holds
// the turn.
MatchManager::MatchManager() : m_Holds(std::make_shared<char>()) {}

MatchManager::~MatchManager() = default;

void MatchManager::Awake() {
    // One step for each type, at the index of its value. They are reused from stage to stage, and
    // Step_Init resets them.
    for (const StepType type : EnumUtil::GetValues<StepType>())
        m_DicStep[static_cast<int>(type)] = BaseStep::Create(type);
    BoardCreate();
    // Wherever a press ends, it no longer waits for a neighbour.
    Input::Current().onPointerUp.Subscribe(*this, [](const Pointer&) { Item::SwitchStart = false; });
}

void MatchManager::Update() {
    if (m_Step != nullptr) m_Step->Step_Process();
}

void MatchManager::StartGame(int stage) {
    if (StagePopups* popups = Port<StagePopups>::Find()) popups->ClearAdDisplay();
    LoadAndStart(stage, 0);
}

void MatchManager::StartGame() {
    LoadAndStart(m_StageIndex, m_DataSet);
}

// Reads into a local record and sets m_StageIndex only after both loads succeed, so a refused
// stage leaves the present number as it was. Only DataError leads to Refuse; other exceptions pass
// on to the caller.
void MatchManager::LoadAndStart(int stage, int set) {
    Stage record;
    try {
        record = DataManager::LoadStage(stage, set);
        ItemManager::Instance().LoadTables();
    } catch (const DataError& error) {
        return Refuse(stage, error.what());
    }
    m_StageIndex = stage;
    StartGame(std::move(record));
}

void MatchManager::Refuse(int stage, const std::string& reason) {
    Log::Error("{}", reason);
    m_Refusal = reason;
    // Ends any stage still running and goes to the world map before the popup opens.
    EndGame();
    if (StagePopups* popups = Port<StagePopups>::Find())
        popups->OpenStageRefusedPop(stage, WithoutResourceFolder(reason));
}

void MatchManager::StartGame(Stage stage) {
    ItemManager::Instance().LoadTables();
    Log::Debug("게임 시작 버튼 클릭");
    // Clears the last stage before the field is activated again. The field must be active before
    // play begins, since SetStep ignores calls while it isn't.
    StopStage();
    ObjectPool::Instance().Restore_All();
    GameField->SetActive(true);
    SoundManager::Instance().PlayBGM(Random::Looks().CoinFlip() ? "play_bgm1" : "play_bgm2");

    m_CSD = std::move(stage);
    if (!m_CSD.isUseGravity) m_CSD.CreateGravity();

    for (const auto& step : m_DicStep)
        step->Step_Init();
    VariableInit();
    ItemManager::Instance().Init();

    StageHud* hud = Port<StageHud>::Find();
    if (hud != nullptr) hud->UI_Init();
    MissionManager::Instance().MissionSetting(m_CSD);
    // Only now does the HUD know this stage's stars.
    if (hud != nullptr) hud->ScoreUpdate(0, /*init=*/true);

    StagePopups* popups = Port<StagePopups>::Find();
    if (popups != nullptr) popups->OpenMissionPop(m_CSD);

    StageSetting();
    CrazyLevelSetting();
    BoardSetting();
    PanelSetting();
    ItemSetting();
    BoardPosionSetting();
    // PrepareGame sets no step, so m_Step stays null and Update idles while the goal preview is
    // open. Without popups nothing would close a preview, so TutorialCheck is called directly.
    SetMatchState(MatchState::PrepareGame);
    if (popups == nullptr) TutorialCheck();
}

void MatchManager::VariableInit() {
    m_Refusal.clear();
    m_StepType = StepType::Wait;
    ComboCnt = ComboCntForBonusTime = 1;
    IsShowComboText = BonusTime10ComboAddBlock = BonusTime20ComboAddBlock = false;
    CountineFail = 0;
    GameScore = 0;
}

void MatchManager::StageSetting() {
    m_AppearColor.clear();
    for (int index = 0; index < MatchDefine::MaxColor; ++index) {
        // Flag 0 stands for the colour of value 1: with flags 0 and 2 set, the list holds colours
        // 1 and 3.
        if (m_CSD.appearColor[index]) m_AppearColor.push_back(static_cast<ColorType>(index + 1));
    }
}

void MatchManager::TutorialCheck() {
    // The set-up found the board unplayable, and the news has waited for the goal preview.
    if (MissionManager::Instance().m_FailType == FailType::ShufflingOver) return SetStep(StepType::Fail);

    StageTutorial* tutorial = Port<StageTutorial>::Find();
    if (tutorial != nullptr && m_DataSet == 0) {
        tutorial->Tutorial_Stage_Init();
        tutorial->Tutorial_Start(m_StageIndex, 0, kLastOpeningPage);
    }
    SetMatchState(MatchState::Playing);
}

void MatchManager::StopStage() {
    // Without a current step, Update does nothing until the next SetStep.
    m_Step = nullptr;
    if (StageTutorial* tutorial = Port<StageTutorial>::Find()) tutorial->Tutorial_Abort();
    FocusInit();
    HintInit();

    // This component isn't under GameField, so its own routines are stopped here explicitly.
    StopAllRoutines();
    KillTweensUnder(*GameField);
    GameField->SetActive(false);
    TapPanel->SetActive(false);

    // A fresh char, not a reset count: a TurnHold that outlives its stage still shares the old
    // one, and so can't keep the next stage's board from coming to rest.
    m_Holds = std::make_shared<char>();
    SpecialEffect = false;
    CreateCnt = 0;
    SetSkipAnim(false);
    m_TouchState = TouchState::Switching;
    Item::ForgetGesture();
    BaseStep::isItemStep = false;
    Board::isTutorialSeed = false;
    Board::List_Seed->clear();
}

void MatchManager::EndGame() {
    StopStage();
    GameManager::Instance().SetGameState(GAMESTATE::WorldMap);
}

void MatchManager::GoToEditor() {
    Engine::Current().LoadScene("EditorMode");
}

void MatchManager::SetMatchState(MatchState state) {
    // Stored before the switch, because the branches act inside this call and may read or change
    // the state. PrepareGame and Pausing leave the current step in place, so Update goes on
    // calling it if there is one.
    m_MatchState = state;
    switch (state) {
        case MatchState::Playing: SetStep(StepType::Matching); break;
        case MatchState::Shuffling: Shuffling(); break;
        case MatchState::BonusTime: BonusTime(); break;
        case MatchState::GameClear: ClearStage(); break;
        case MatchState::GameFail: FailStage(); break;
        case MatchState::PrepareGame:
        case MatchState::Pausing: break;
    }
}

void MatchManager::SetStep(StepType type) {
    // A popup or a booster may still call in after its stage was stopped.
    if (!GameField->IsActive()) return;
    m_StepType = type;
    m_Step = m_DicStep[static_cast<int>(type)].get();
    // Comes last, since a step may call SetStep itself; the nested call's step then stays current.
    m_Step->Step_Play();
}

Board* MatchManager::GetBoard(int x, int y) const {
    // Both axes need the check: on 9 columns, (3, 2) is index 21, but (9, 0) would give 9, which
    // is the cell (0, 1).
    if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY) return nullptr;
    return m_ListBoard[x + MatchDefine::MaxX * y];
}

bool MatchManager::IsBoardAtRest() const {
    // One living TurnHold makes the count 2, and the board then isn't at rest even if no cell is
    // busy.
    return m_Holds.use_count() == 1 && !SpecialEffect &&
           std::ranges::none_of(m_ListBoard, [](const Board* cell) { return cell->IsBusy(); });
}

bool MatchManager::IsWaitingForMove() const {
    // The null check matters because VariableInit sets m_StepType to Wait before any step is
    // current.
    return m_Step != nullptr && m_StepType == StepType::Wait && m_MatchState == MatchState::Playing &&
           IsBoardAtRest();
}

}  // namespace snackvolt
