/*
 * Requests the main scene as soon as the logo scene starts.
 */
#include "screens/title/Splash.h"

#include "engine/Engine.h"
#include "screens/title/TitleScenes.h"

namespace snackvolt {

void Splash::Start() {
    Engine::Current().LoadScene(kMainScene);
}

}  // namespace snackvolt
