/*
 * Drives the pause menu: it hides the banner while enabled, fills in the captions and passes the
 * buttons on. Resuming and replaying both close through ComeBackGame and differ by m_replaychk,
 * while quitting goes through AbandonStage.
 */
#include "screens/popups/stage/PausePop.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "engine/Random.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "screens/popups/BannerAd.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/SoundSwitches.h"
#include "screens/popups/stage/LeavingStage.h"

namespace snackvolt {

namespace {

/// Starting again with so few moves left counts as having lost.
constexpr int kMovesLeftThatCountAsFail = 5;
constexpr int kStageTracks = 2;

// Layouts may leave widgets out, so a null label is skipped.
void ShowRow(Label* label, int row) {
    if (label != nullptr) label->text = LocalText(row);
}

}  // namespace

void PausePop::OnEnable() {
    BannerAd::Hide();
}

void PausePop::OnDisable() {
    BannerAd::Show();
}

void PausePop::Init() {
    ShowRow(title, PopupText::kPaused);
    ShowRow(resume, PopupText::kResume);
    ShowRow(gameinfo, PopupText::kReplay);
    ShowRow(quit, PopupText::kQuit);
    // Reading the flag also clears it, so one request leads to one ResumeAdsChk call.
    if (std::exchange(GameManager::Instance().OnResumechk, false)) Popup_Manager::Instance().ResumeAdsChk();
    optionchk();
}

// Init and both sound handlers call this, so the icons are read anew from SoundSwitches after each
// change.
void PausePop::optionchk() {
    if (effect_off != nullptr) effect_off->sprite = SoundSwitches::EffectsIcon();
    if (bgsound_off != nullptr) bgsound_off->sprite = SoundSwitches::MusicIcon();
}

void PausePop::resumeClick() {
    ParentPop().ComeBackGame();
}

void PausePop::moveToGameinfo() {
    // Set before ComeBackGame, which otherwise would start as a plain resume.
    GameManager::Instance().m_replaychk = true;
    ParentPop().ComeBackGame();
    MatchManager& match = MatchManager::Instance();
    // With 5 moves left the restart counts as a fail; with 6 it doesn't.
    if (match.m_CSD.limit_Move <= kMovesLeftThatCountAsFail) match.StageFailCount(true);
    match.Analytics_GameEnd(false);
}

void PausePop::QuitClick() {
    AbandonStage(ParentPop());
    MatchManager::Instance().Analytics_GameEnd(false);
}

void PausePop::EffectSoundSetting() {
    SoundSwitches::ToggleEffects();
    optionchk();
}

void PausePop::BGSoundSetting() {
    // The 1 + is there because the track names count from 1 while the random range starts at 0.
    SoundSwitches::ToggleMusic(fmt::format("play_bgm{0}", 1 + Random::Looks().Range(0, kStageTracks)));
    optionchk();
}

}  // namespace snackvolt
