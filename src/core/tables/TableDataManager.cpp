/*
 * Reads the game's tables from text resources into vectors of rows, and answers price and text
 * lookups from them. The number loaders go through LoadNumberTable, which calls AppendRows and
 * decides whether a problem throws or is only logged. AppendRows splits the text into rows, and a
 * RowReader fills the given members in column order. The text table takes its own path:
 * Load_LocalizingTable also builds m_TextPositions, through which GetLocalizeText finds a row,
 * loading the table first if need be. The loaders append without clearing, so calling one again
 * adds its rows a second time.
 */
#include "core/tables/TableDataManager.h"

#include <algorithm>
#include <optional>

#include "core/DataError.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/util/Strings.h"
#include "platform/Devices.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace snackvolt {
namespace {

constexpr std::string_view kLanguageKey = "CurrenLanguage";
constexpr std::string_view kTextTable = "Table/Text";

/// Hands out the cells of one row from left to right. Each Read is false if its cell is missing or wrong, and
/// Problem then says what was wrong with it.
class RowReader {
public:
    // The cells are views into the row, so the file's text must outlive the reader.
    explicit RowReader(std::string_view row) : m_Cells(Strings::Split(row, '|')) {}

    bool Read(std::string& text) {
        if (!HasNext()) return false;
        text = m_Cells[m_Next++];
        return true;
    }

    bool Read(int& number) {
        if (!HasNext()) return false;
        const std::string_view cell = m_Cells[m_Next++];
        const std::optional<int> parsed = Strings::ParseNumber<int>(cell);
        // A bad cell leaves 0 in the member. m_Next has already moved on, so the message counts
        // cells from 1: a bad third cell is reported as cell 3.
        number = parsed.value_or(0);
        if (!parsed) m_Problem = fmt::format("cell {} is not a whole number: \"{}\"", m_Next, cell);
        return parsed.has_value();
    }

    bool Read(AchievementType& type) {
        int number = 0;
        const bool isRead = Read(number);
        type = static_cast<AchievementType>(number);
        return isRead;
    }

    bool Read(std::array<int, 3>& numbers) {
        // Takes three cells in a row and stops at the first bad one, so Problem describes that
        // cell.
        return std::ranges::all_of(numbers, [this](int& number) { return Read(number); });
    }

    const std::string& Problem() const { return m_Problem; }

private:
    bool HasNext() {
        if (m_Next < m_Cells.size()) return true;
        m_Problem = fmt::format("it has {} cells, and needs more", m_Cells.size());
        return false;
    }

    std::vector<std::string_view> m_Cells;
    std::size_t m_Next = 0;
    std::string m_Problem;
};

/// The line of the file on which a row begins, counted from 1.
int LineOf(std::string_view text, std::string_view row) {
    const std::size_t start = text.find_first_not_of(" \t\r\n", row.data() - text.data());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(start, text.size()), '\n'));
}

/// What is wrong with a table: the row that couldn't be read, counted from 0, and why.
struct TableProblem {
    std::size_t row = 0;
    std::string what;
};

/// Appends rows up to the first blank one, filling the members from the cells in order. Returns what is wrong
/// with the table, if anything.
template <class Row, class... Cell>
std::optional<TableProblem> AppendRows(const Resources& resources, std::string_view resource, char rowEnd,
                                       std::vector<Row>& rows, Cell Row::*... members) {
    const std::optional<std::string> file = resources.Load(resource);
    if (!file) return TableProblem{.what = "the file is missing or can't be read"};

    const std::string_view text = Strings::WithoutByteOrderMark(*file);
    for (std::size_t number = 0; const std::string_view line : Strings::Split(text, rowEnd)) {
        // A line break after the last row leaves a blank piece, which ends the table here. Rows
        // after a blank one in the middle aren't read either.
        if (Strings::Trim(line).empty()) break;
        RowReader cells{line};
        Row row;
        // The fold reads from left to right and stops at the first failure, and each member's type
        // picks the Read overload. The order of the members must therefore match the file's
        // columns. Cells beyond the last member are ignored.
        if (!(cells.Read(row.*members) && ...))
            return TableProblem{number, fmt::format("line {}: {}", LineOf(text, line), cells.Problem())};
        // Rows read before a bad one stay in the vector, so an optional table keeps its good
        // beginning.
        rows.push_back(std::move(row));
        ++number;
    }
    return std::nullopt;
}

/// How much of a table the game needs. One that it can't do without stops the launch when a row is bad, when
/// it is empty, or when it ends before the rows that are taken by position and have no stand-in. The screens
/// leave out what a short table lacks, but a price can't be left out.
struct Need {
    bool isRequired = true;
    std::size_t leastRows = 1;
};

// With no least number of rows, an empty file passes without a message; a missing file or a bad
// row is logged, and loading goes on.
constexpr Need kOptional{.isRequired = false, .leastRows = 0};

/// `label` begins the line that reports a problem, as the loader's own name for it.
template <class Row, class... Cell>
void LoadNumberTable(std::string_view resource, std::string_view label, Need need, std::vector<Row>& rows,
                     Cell Row::*... members) {
    const Resources& resources = *Engine::Current().GetDevices().resources;
    // Only the rows that this call adds count towards leastRows, not those that the vector held
    // before.
    const std::size_t first = rows.size();
    std::optional<TableProblem> problem = AppendRows(resources, resource, '\n', rows, members...);
    if (!problem && rows.size() - first < need.leastRows)
        problem = TableProblem{rows.size() - first, fmt::format("the game needs {} rows, and it has only {}",
                                                                need.leastRows, rows.size() - first)};
    if (!problem) return;

    const std::string message = fmt::format("{}: {}: {}", label, resources.FileOf(resource), problem->what);
    if (need.isRequired) throw DataError(message);
    Log::Error("{}", message);
}

std::optional<TableProblem> AppendTextRows(const Resources& resources, std::vector<LocalizingT>& rows) {
    using Row = LocalizingT;
    // Rows end at ';' and not at a line break, so a text may run over several lines, but no text
    // can contain ';' or '|'. The members stand in the order of the file's columns.
    return AppendRows(resources, kTextTable, ';', rows, &Row::index, &Row::kor, &Row::eng, &Row::ja,
                      &Row::zh_TW, &Row::zh_CN, &Row::de, &Row::fr, &Row::ru, &Row::hi, &Row::pl);
}

// Gives a pointer to the member that holds a language's text. Any value without a case of its own
// reads the English column.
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
    LoadNumberTable("Table/1_gateway", "Load_GateWay", kOptional, m_GateWay, &Row::index, &Row::stage,
                    &Row::needstar, &Row::theme);
}

void TableDataManager::Load_GoldBox() {
    using Row = GoldBoxStage;
    LoadNumberTable("Table/2_goldbox", "Load_GoldBox", {}, m_GoldBoxStage, &Row::index, &Row::stage,
                    &Row::gold);
}

void TableDataManager::Load_Shop() {
    using Row = ShopList;
    LoadNumberTable("Table/5_store", "Load_Shop", {}, m_ShopList, &Row::index, &Row::saletype, &Row::price,
                    &Row::gold, &Row::salegold);
}

void TableDataManager::Load_DailyReward() {
    using Row = DailyReward;
    LoadNumberTable("Table/4_daily_reward", "Load_DailyReward", {}, m_DailyReward, &Row::index, &Row::type,
                    &Row::reward1, &Row::reward2);
}

void TableDataManager::Load_FoodTruck() {
    using Row = FoodTruckinfo;
    LoadNumberTable("Table/6_foodcar", "Load_FoodTruck error", {}, m_Foodtruck, &Row::index, &Row::grade,
                    &Row::openlevel, &Row::moveplus, &Row::scoreplus, &Row::goldplus, &Row::bonusplus);
}

void TableDataManager::Load_MissionGold() {
    using Row = MissionGold;
    LoadNumberTable("Table/7_mission", "Load_MissionGold error", {}, m_missiongold, &Row::index, &Row::theme,
                    &Row::rewardgold, &Row::item);
}

void TableDataManager::Load_BuyGold() {
    using Row = BuyPrice;
    // Price takes rows by position, so the row at kGateway must exist: a table of exactly kGateway
    // rows would end one short.
    LoadNumberTable("Table/8_buyprice", "Load_BuyGold error", {.leastRows = BuyPrice::kGateway + 1},
                    m_buyprice, &Row::index, &Row::type, &Row::typeindex, &Row::buyprice);
}

void TableDataManager::Load_Achivement() {
    using Row = GPGSAchivement;
    LoadNumberTable("Table/9_gpgs", "Load_Achivement error", {}, m_achivement, &Row::index, &Row::point,
                    &Row::type, &Row::value);
}

void TableDataManager::Load_Cp() {
    using Row = CpInfo;
    LoadNumberTable("Table/10_cp", "Load_cp error", kOptional, m_cp, &Row::num, &Row::value);
}

void TableDataManager::Load_FreeCoinReward() {
    using Row = FreeReward;
    LoadNumberTable("Table/11_freecoin", "Load_FreeCoinReward error", {}, m_FreeRewardlist, &Row::index,
                    &Row::cooltime, &Row::type, &Row::kind, &Row::reward);
}

void TableDataManager::Load_PackageItem() {
    using Row = Packageitem;
    LoadNumberTable("Table/12_specialitem", "Load_PackageItem error", {}, m_packageitem, &Row::index,
                    &Row::itemcnt, &Row::glodcnt, &Row::price);
}

void TableDataManager::Load_FreeBoxReward() {
    using Row = FreeBox;
    LoadNumberTable("Table/13_freeBox", "Load_FreeBoxReward error", {}, m_FreeBoxlist, &Row::index,
                    &Row::type, &Row::kind, &Row::reward, &Row::rate1, &Row::rate2);
}

void TableDataManager::Load_LocalizingTable() {
    const Resources& resources = *Engine::Current().GetDevices().resources;
    // Set before the read, so RequireTexts doesn't try again after a load that threw. If that was
    // the first load, m_TextPositions is still empty and lookups return "NULL Data".
    m_TextsWereLoaded = true;
    const std::size_t first = m_LocalizingData.size();
    const std::optional<TableProblem> problem = AppendTextRows(resources, m_LocalizingData);
    // Every screen shows texts, so the game can't go on without them.
    if (problem)
        throw DataError(fmt::format("Error :{}  Load_LocalizingTable: {}: {}", problem->row,
                                    resources.FileOf(kTextTable), problem->what));

    // Positions stay valid when the vector grows, where pointers to rows would not. try_emplace
    // keeps the first row of a duplicate index, so later ones are never looked up.
    for (std::size_t position = first; position < m_LocalizingData.size(); ++position)
        m_TextPositions.try_emplace(m_LocalizingData[position].index, position);
}

std::optional<std::string> TableDataManager::ReadText(const Resources& resources, int index,
                                                      Language language) {
    std::vector<LocalizingT> rows;
    // Reads the file afresh into a local vector and leaves the loaded table and its flag alone.
    // Any problem gives nullopt, even a bad row that comes after the wanted one.
    if (AppendTextRows(resources, rows)) return std::nullopt;
    // Takes the first row with the index, as m_TextPositions does.
    const auto row = std::ranges::find(rows, index, &LocalizingT::index);
    if (row == rows.end()) return std::nullopt;
    return ChangeText((*row).*ColumnOf(language));
}

TableDataManager::Language TableDataManager::LanguageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // "zh_TW.UTF-8" gives the language "zh" and the region "TW.U", hence the tests by prefix
    // below; four characters are just enough for "Hant". The min keeps substr from throwing when
    // nothing follows the language: for "ja" it starts at 2, not 3, and the region is empty.
    const std::string_view region = locale.substr(std::min(locale.size(), language.size() + 1), 4);
    if (language == "ja") return Language::JA;
    if (language == "de") return Language::DE;
    if (language == "fr") return Language::FR;
    if (language == "zh") {
        const bool isTraditional = region.starts_with("TW") || region.starts_with("HK") ||
                                   region.starts_with("MO") || region.starts_with("Hant");
        // A plain "zh" without a region counts as simplified.
        return isTraditional ? Language::ZH_TW : Language::ZH_CN;
    }
    return Language::EN;
}

void TableDataManager::RequireTexts() {
    if (!m_TextsWereLoaded) Load_LocalizingTable();
}

int TableDataManager::Price(int position) const {
    // The position is the row's place in the table, not the value of its index column.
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
    // A ':' in the table stands for a line break, so "A:B" is shown on two lines. This happens
    // before FormatLocalText sees the text, so placeholders must be plain ones such as {0},
    // without a format after a colon.
    std::ranges::replace(text, ':', '\n');
    return text;
}

void TableDataManager::LocalTextSetting(std::string_view getlanguagetype) {
    const auto found = std::ranges::find(kLanguageCodes, getlanguagetype);
    // The position of a code is taken as the enum's value, so kLanguageCodes and Language must
    // keep the same order. An unknown code leaves the language as it was, and that one is saved
    // again.
    if (found != kLanguageCodes.end())
        currentLanguage = static_cast<Language>(found - kLanguageCodes.begin());
    SecurityPlayerPrefs::SetInt(kLanguageKey, static_cast<int>(currentLanguage));
}

void TableDataManager::LoadSavedLanguage() {
    // The save holds the bare number, so renumbering Language would change what existing saves
    // mean. For a number that ColumnOf has no case for, texts come out in English.
    currentLanguage = static_cast<Language>(SecurityPlayerPrefs::GetInt(kLanguageKey));
}

}  // namespace snackvolt
