#pragma once

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "services/Services.h"
#include "services/outside/GamesService.h"

namespace snackvolt {

/// The main game's way to the games service.
class GCIC_Manager final : public Component, public SceneInstance<GCIC_Manager> {
public:
    bool isLogin() const { return Services::Instance().gamesService.IsAuthenticated(); }
};

}  // namespace snackvolt
