/*
 * Start records the real time that Update measures from on each frame; the scene change depends on
 * this clock alone, not on the animation or the jingle having ended.
 */
#include "screens/title/GoogleLogo.h"

#include "core/sound/SoundManager.h"
#include "engine/Time.h"
#include "screens/title/IntroAnimation.h"
#include "screens/title/TitleScenes.h"

namespace snackvolt {
namespace {

constexpr double kIntroSeconds = 2;

}  // namespace

void GoogleLogo::Start() {
    Starttime = Time::RealNow();
    PlayIntroAnimation(Object());
    SoundManager::Instance().PlayBGM("intro_jingle", /*loop=*/false, /*useFade=*/false);
}

void GoogleLogo::Update() {
    if (Time::RealNow() - Starttime > kIntroSeconds) Engine::Current().LoadScene(kLogoScene);
}

}  // namespace snackvolt
