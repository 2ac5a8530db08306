/*
 * Ties int and bool members of GameData to the two texts they are saved under, so that code can
 * walk one table instead of naming each member. A row is used by visiting its member pointer and
 * applying it to a GameData object. The keys also bind code elsewhere: SoundManager reads isBGM
 * and isEffect by itself, the same keys as the Bg_Snd and Effect_Snd rows.
 */
#pragma once

#include <string_view>
#include <variant>

#include "core/save/GameData.h"

namespace snackvolt {

/// One plain value of GameData: its name in a backup, and its key in the encrypted store.
struct SavedField {
    // A view and not a copy, so it must point at text that outlives the table, as the literals
    // below do.
    std::string_view name;
    // Can differ from the name: LoginChk is the name in a backup, but the key is Login. The two
    // can't be swapped.
    std::string_view key;
    // Gives both the place of the value and its type, since the alternative held tells int from
    // bool. A member of another type doesn't convert to this variant, so its row won't compile
    // until an alternative is added.
    std::variant<int GameData::*, bool GameData::*> member;
};

/// The fields that follow the booster counts, in the order of a backup. Saves in the wild hold these keys, so
/// their spelling must stay as it is.
inline constexpr SavedField kSavedFields[] = {
    {"CurrentPart", "CurrenPart", &GameData::CurrentPart},
    {"CurrentStage", "CurrentStage", &GameData::CurrentStage},
    {"NowMissionLevel", "nowmissionlevel", &GameData::NowMissionLevel},
    {"GamePlayFirst", "GamePalyFirst", &GameData::GamePlayFirst},
    {"LoginChk", "Login", &GameData::LoginChk},
    {"AdsFreeChk", "addfreechk", &GameData::AdsFreeChk},
    {"AdsFreeDisplayCnt", "Addfreepopupcnt", &GameData::AdsFreeDisplayCnt},
    {"FreeRewardnowindex", "FreeRewardnowindex", &GameData::FreeRewardnowindex},
    {"RateRecodeChk", "raterecodechk", &GameData::RateRecodeChk},
    {"RatePopupStage", "RatePopupStage", &GameData::RatePopupStage},
    {"sharechk", "sharechk", &GameData::sharechk},
    {"AcvStageIndex", "AcvStageIndex", &GameData::AcvStageIndex},
    {"AcvStarIndex", "AcvStarIndex", &GameData::AcvStarIndex},
    {"AcvComboIndex", "AcvComboIndex", &GameData::AcvComboIndex},
    {"AcvScoreIndex", "AcvScoreIndex", &GameData::AcvScoreIndex},
    {"MyBestScore", "GPGSmybestscore", &GameData::MyBestScore},
    {"Bg_Snd", "isBGM", &GameData::Bg_Snd},
    {"Effect_Snd", "isEffect", &GameData::Effect_Snd},
    {"Notification", "notification", &GameData::Notification},
    {"Packageitem1buychk", "Packageitem1buychk", &GameData::Packageitem1buychk},
    {"Packageitem2buychk", "Packageitem2buychk", &GameData::Packageitem2buychk},
    {"Packageitem3buychk", "Packageitem3buychk", &GameData::Packageitem3buychk},
    {"Packageitem4buychk", "Packageitem4buychk", &GameData::Packageitem4buychk},
    {"Packageitem5buychk", "Packageitem5buychk", &GameData::Packageitem5buychk},
    {"Packageitem6buychk", "Packageitem6buychk", &GameData::Packageitem6buychk},
    {"Packageitem7buychk", "Packageitem7buychk", &GameData::Packageitem7buychk},
    {"Packageitem8buychk", "Packageitem8buychk", &GameData::Packageitem8buychk},
    {"HotTimeDay", "HotTimeDay", &GameData::HotTimeDay},
    {"HotTimeHour1", "HotTimeHour1", &GameData::HotTimeHour1},
    {"HotTimeHour2", "HotTimeHour2", &GameData::HotTimeHour2},
    {"HotTimeHour3", "HotTimeHour3", &GameData::HotTimeHour3},
    {"ItemTutorial1", "ItemTutorial1", &GameData::ItemTutorial1},
    {"ItemTutorial2", "ItemTutorial2", &GameData::ItemTutorial2},
    {"ItemTutorial3", "ItemTutorial3", &GameData::ItemTutorial3},
    {"isUsedFacebookCoupon", "isUsedFacebookCoupon", &GameData::isUsedFacebookCoupon},
};

}  // namespace snackvolt
