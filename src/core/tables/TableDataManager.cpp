#include "core/tables/TableDataManager.h"

#include <algorithm>
#include <optional>

#include "core/save/SecurityPlayerPrefs.h"
#include "core/util/Strings.h"
#include "platform/Devices.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace snackvolt {
namespace {

constexpr std::string_view kLanguageKey = "CurrenLanguage";

/// Hands out the cells of one row from left to right. Each Read is false if its cell is missing or wrong.
class RowReader {
public:
    explicit RowReader(std::string_view row) : m_Cells(Strings::Split(row, '|')) {}

    bool Read(std::string& text) {
        if (m_Next == m_Cells.size()) return false;
        text = m_Cells[m_Next++];
        return true;
    }

    bool Read(int& number) {
        if (m_Next == m_Cells.size()) return false;
        const std::optional<int> parsed = Strings::ParseNumber<int>(m_Cells[m_Next++]);
        number = parsed.value_or(0);
        return parsed.has_value();
    }

    bool Read(AchievementType& type) {
        int number = 0;
        const bool isRead = Read(number);
        type = static_cast<AchievementType>(number);
        return isRead;
    }

    bool Read(std::array<int, 3>& numbers) {
        return std::ranges::all_of(numbers, [this](int& number) { return Read(number); });
    }

private:
    std::vector<std::string_view> m_Cells;
    std::size_t m_Next = 0;
};

/// Appends rows up to the first blank one, filling the members from the cells in order. Returns the number of
/// the row that couldn't be read, if any.
template <class Row, class... Cell>
std::optional<int> AppendRows(std::string_view resource, char rowEnd, std::vector<Row>& rows,
                              Cell Row::*... members) {
    const std::optional<std::string> text = Engine::Current().GetDevices().resources->Load(resource);
    if (!text) return 0;

    int number = 0;
    for (const std::string_view line : Strings::Split(Strings::WithoutByteOrderMark(*text), rowEnd)) {
        if (Strings::Trim(line).empty()) break;
        RowReader cells{line};
        Row row;
        if (!(cells.Read(row.*members) && ...)) return number;
        rows.push_back(std::move(row));
        ++number;
    }
    return std::nullopt;
}

template <class Row, class... Cell>
void LoadNumberTable(std::string_view resource, std::string_view failure, std::vector<Row>& rows,
                     Cell Row::*... members) {
    if (AppendRows(resource, '\n', rows, members...)) Log::Error("{}", failure);
}

std::string LocalizingT::*ColumnOf(TableDataManager::Language language) {
    using enum TableDataManager::Language;
    switch (language) {
        case JA: return &LocalizingT::ja;
        case ZH_TW: return &LocalizingT::zh_TW;
        case ZH_CN: return &LocalizingT::zh_CN;
        case DE: return &LocalizingT::de;
        case FR: return &LocalizingT::fr;
        default: return &LocalizingT::eng;
    }
}

}  // namespace

void TableDataManager::Load_GateWay() {
    using Row = GateWay;
    LoadNumberTable("Table/1_gateway", "Load_GateWay", m_GateWay, &Row::index, &Row::stage, &Row::needstar,
                    &Row::theme);
}

void TableDataManager::Load_GoldBox() {
    using Row = GoldBoxStage;
    LoadNumberTable("Table/2_goldbox", "Load_GoldBox", m_GoldBoxStage, &Row::index, &Row::stage, &Row::gold);
}

void TableDataManager::Load_Shop() {
    using Row = ShopList;
    LoadNumberTable("Table/5_store", "Load_Shop", m_ShopList, &Row::index, &Row::saletype, &Row::price,
                    &Row::gold, &Row::salegold);
}

void TableDataManager::Load_DailyReward() {
    using Row = DailyReward;
    LoadNumberTable("Table/4_daily_reward", "Load_DailyReward", m_DailyReward, &Row::index, &Row::type,
                    &Row::reward1, &Row::reward2);
}

void TableDataManager::Load_FoodTruck() {
    using Row = FoodTruckinfo;
    LoadNumberTable("Table/6_foodcar", "Load_FoodTruck error", m_Foodtruck, &Row::index, &Row::grade,
                    &Row::openlevel, &Row::moveplus, &Row::scoreplus, &Row::goldplus, &Row::bonusplus);
}

void TableDataManager::Load_MissionGold() {
    using Row = MissionGold;
    LoadNumberTable("Table/7_mission", "Load_MissionGold error", m_missiongold, &Row::index, &Row::theme,
                    &Row::rewardgold, &Row::item);
}

void TableDataManager::Load_BuyGold() {
    using Row = BuyPrice;
    LoadNumberTable("Table/8_buyprice", "Load_BuyGold error", m_buyprice, &Row::index, &Row::type,
                    &Row::typeindex, &Row::buyprice);
}

void TableDataManager::Load_Achivement() {
    using Row = GPGSAchivement;
    LoadNumberTable("Table/9_gpgs", "Load_Achivement error", m_achivement, &Row::index, &Row::point,
                    &Row::type, &Row::value);
}

void TableDataManager::Load_Cp() {
    using Row = CpInfo;
    LoadNumberTable("Table/10_cp", "Load_cp error", m_cp, &Row::num, &Row::value);
}

void TableDataManager::Load_FreeCoinReward() {
    using Row = FreeReward;
    LoadNumberTable("Table/11_freecoin", "Load_FreeCoinReward error", m_FreeRewardlist, &Row::index,
                    &Row::cooltime, &Row::type, &Row::kind, &Row::reward);
}

void TableDataManager::Load_PackageItem() {
    using Row = Packageitem;
    LoadNumberTable("Table/12_specialitem", "Load_PackageItem error", m_packageitem, &Row::index,
                    &Row::itemcnt, &Row::glodcnt, &Row::price);
}

void TableDataManager::Load_FreeBoxReward() {
    using Row = FreeBox;
    LoadNumberTable("Table/13_freeBox", "Load_FreeBoxReward error", m_FreeBoxlist, &Row::index, &Row::type,
                    &Row::kind, &Row::reward, &Row::rate1, &Row::rate2);
}

void TableDataManager::Load_LocalizingTable() {
    using Row = LocalizingT;
    m_TextsWereLoaded = true;
    const std::size_t first = m_LocalizingData.size();
    const std::optional<int> badRow =
        AppendRows("Table/Text", ';', m_LocalizingData, &Row::index, &Row::kor, &Row::eng, &Row::ja,
                   &Row::zh_TW, &Row::zh_CN, &Row::de, &Row::fr, &Row::ru, &Row::hi, &Row::pl);
    if (badRow) Log::Error("Error :{}  Load_LocalizingTable", *badRow);

    for (std::size_t position = first; position < m_LocalizingData.size(); ++position)
        m_TextPositions.try_emplace(m_LocalizingData[position].index, position);
}

void TableDataManager::RequireTexts() {
    if (!m_TextsWereLoaded) Load_LocalizingTable();
}

int TableDataManager::Price(int position) const {
    if (position >= 0 && position < std::ssize(m_buyprice)) return m_buyprice[position].buyprice;
    Log::Missing("price row", std::to_string(position));
    return 0;
}

std::string TableDataManager::GetLocalizeText(int nIndex) {
    // Whatever is shown before loading has got this far, or in the editor, needs its texts too.
    RequireTexts();
    const auto found = m_TextPositions.find(nIndex);
    if (found == m_TextPositions.end()) {
        Log::Error("{} : Localizing Data NULL", nIndex);
        Log::Missing("text row", std::to_string(nIndex));
        return "NULL Data";
    }
    return ChangeText(m_LocalizingData[found->second].*ColumnOf(currentLanguage));
}

std::string TableDataManager::ChangeText(std::string_view line) {
    std::string text{line};
    std::ranges::replace(text, ':', '\n');
    return text;
}

void TableDataManager::LocalTextSetting(std::string_view getlanguagetype) {
    const auto found = std::ranges::find(kLanguageCodes, getlanguagetype);
    if (found != kLanguageCodes.end())
        currentLanguage = static_cast<Language>(found - kLanguageCodes.begin());
    SecurityPlayerPrefs::SetInt(kLanguageKey, static_cast<int>(currentLanguage));
}

void TableDataManager::LoadSavedLanguage() {
    currentLanguage = static_cast<Language>(SecurityPlayerPrefs::GetInt(kLanguageKey));
}

}  // namespace snackvolt
