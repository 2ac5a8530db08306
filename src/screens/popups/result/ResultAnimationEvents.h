#pragma once

#include "engine/Component.h"
#include "screens/popups/result/GameResultPop.h"

namespace snackvolt {

/// Passes the events of one star's animation on to the result popup.
class ResultStarAni final : public Component {
public:
    explicit ResultStarAni(GameResultPop& result) : m_gameresultpop(result) {}

    void starEffect() { m_gameresultpop.starEffect(); }
    void GoldPlusAni() { m_gameresultpop.RewardGoldSetting(); }
    void NextSartAni() { m_gameresultpop.ResultStarNext(); }

private:
    GameResultPop& m_gameresultpop;
};

/// The same for the gold that flies from the player's truck.
class GoldPlueAni final : public Component {
public:
    explicit GoldPlueAni(GameResultPop& result) : m_gameresultpop(result) {}

    void truckgoldplusaniend() { m_gameresultpop.truckgoldplusaniend(); }

private:
    GameResultPop& m_gameresultpop;
};

}  // namespace snackvolt
