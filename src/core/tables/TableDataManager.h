#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/tables/TableRows.h"
#include "core/util/Singleton.h"

namespace snackvolt {

class Resources;

/// One row of the text table.
struct LocalizingT {
    int index = 0;
    std::string kor, eng, ja, zh_TW, zh_CN, de, fr, ru, hi, pl;
};

/// The tables of resources/Table: the game's fixed numbers, and every text that the player sees.
class TableDataManager final : public Singleton<TableDataManager> {
public:
    static constexpr const char* kObjectName = "TableDataManager";

    /// Those without texts of their own are shown in English.
    enum class Language { KO, EN, JA, ZH_TW, ZH_CN, DE, FR, RU, HI, PL, AR };
    static constexpr std::array<std::string_view, 11> kLanguageCodes{"ko", "en", "ja", "zh_TW", "zh_CN", "de",
                                                                     "fr", "ru", "hi", "pl",    "ar"};

    Language currentLanguage = Language::EN;

    std::vector<LocalizingT> m_LocalizingData;
    std::vector<GateWay> m_GateWay;
    std::vector<GoldBoxStage> m_GoldBoxStage;
    std::vector<ShopList> m_ShopList;
    std::vector<DailyReward> m_DailyReward;
    std::vector<FoodTruckinfo> m_Foodtruck;
    std::vector<MissionGold> m_missiongold;
    std::vector<BuyPrice> m_buyprice;
    std::vector<GPGSAchivement> m_achivement;
    std::vector<CpInfo> m_cp;
    std::vector<FreeReward> m_FreeRewardlist;
    std::vector<Packageitem> m_packageitem;
    std::vector<FreeBox> m_FreeBoxlist;

    /// Each appends its table's rows. A bad row of a table that the game can't do without throws DataError,
    /// naming the file and the line; the gateways and the coupon codes, which it can, log that and keep the
    /// rows before it.
    void Load_GateWay();
    void Load_GoldBox();
    void Load_Shop();
    void Load_DailyReward();
    void Load_FoodTruck();
    void Load_MissionGold();
    void Load_BuyGold();
    void Load_Achivement();
    void Load_Cp();
    void Load_FreeCoinReward();
    void Load_PackageItem();
    void Load_FreeBoxReward();
    void Load_LocalizingTable();
    /// Loads the text table unless that has been done.
    void RequireTexts();

    /// The amount at a position of the price table (see BuyPrice); 0, reported as missing, past its end.
    int Price(int position) const;

    /// The row's text in the current language; "NULL Data", reported as missing, if there is no such row.
    std::string GetLocalizeText(int nIndex);
    /// A row of the text table read straight from the resources, for a message when there is no game to ask.
    /// Nothing if the table or the row can't be read.
    static std::optional<std::string> ReadText(const Resources& resources, int index, Language language);
    /// The language of a locale such as "de_CH.UTF-8"; English if the game has no texts of its own for it.
    static Language LanguageOfLocale(std::string_view locale);
    /// Turns each colon of a text cell into a line break.
    static std::string ChangeText(std::string_view line);

    /// Switches to the language of that code, if there is one, and stores the choice. Texts on screen stay.
    void LocalTextSetting(std::string_view getlanguagetype);
    void LoadSavedLanguage();

private:
    std::unordered_map<int, std::size_t> m_TextPositions;
    bool m_TextsWereLoaded = false;
};

}  // namespace snackvolt
