/*
 * Turns rows of text into a Stage, and a live board cell back into its word. StageFrom and
 * IslandFrom share one path: WordsOf gives every cell a word, then StageOf looks it up in the
 * legend, cuts it at `/`, and passes the first part to ReadPiece and the others to ReadPanel. The
 * With functions take a stage by value and return the changed copy, so calls can be nested, while
 * LayersAt edits a stage in place. WordFor uses the same letters and signs as ReadPiece, so a
 * board can be compared with a picture.
 */
#include "support/StagePicture.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "core/DataManager.h"
#include "core/stage/ConveyerBeltInfo.h"
#include "match/board/Board.h"

namespace snackvolt {
namespace {

// The order has to follow ColorType from 1 on: ReadPiece casts the position plus one, and WordFor
// subtracts it again. `G` is at position 2, so it stands for the value 3.
constexpr std::string_view kColorLetters = "RYGBPO?";
const std::map<char, ItemType> kSpecialSigns = {{'-', ItemType::Line_X},
                                                {'|', ItemType::Line_Y},
                                                {'x', ItemType::Line_C},
                                                {'*', ItemType::Bomb},
                                                {'%', ItemType::Butterfly}};

int IndexOf(Point cell) {
    return cell.x + Stage::kSide * cell.y;
}

// Empty parts are dropped, so several separators in a row count as one and the columns of a
// picture can be padded with spaces.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream{text};
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

/// The word for each cell; `rest` where the picture has none.
Stage::PerCell<std::string> WordsOf(const Picture& picture, const std::string& rest) {
    // Rows that are missing, empty or short keep `rest` in the cells that they don't reach.
    auto words = Stage::Filled<Stage::kCellCount>(rest);
    for (int y = 0; y < std::ssize(picture); ++y) {
        std::vector<std::string> row = Split(picture[y], ' ');
        // Without a space each character is a cell, so a row of one longer word needs one: `R- `
        // is a single cell, but `R-` would be two.
        if (picture[y].find(' ') == std::string::npos) {
            row.clear();
            for (const char sign : picture[y])
                row.emplace_back(1, sign);
        }
        // Indices run on from row to row, so a row that is too long would spill into the next one.
        if (row.size() > Stage::kSide) throw std::invalid_argument("too many cells in " + picture[y]);
        for (int x = 0; x < std::ssize(row); ++x)
            words.at(IndexOf({x, y})) = row[x];
    }
    return words;
}

template <class Enum>
Enum Named(const std::string& name) {
    if (const auto member = EnumUtil::Parse<Enum>(name)) return *member;
    throw std::invalid_argument("a picture has the unknown name " + name);
}

// Row 0 runs orange, green, purple, yellow, and the next row swaps the colours within each pair,
// so no two neighbours are equal. The exception makes the one move: with (7, 8) purple beside the
// purple (6, 8), bringing (8, 7) down to (8, 8) completes three.
ColorType FillerColor(Point cell) {
    if (cell == Point{7, 8}) return ColorType::PURPLE;
    const bool first = (cell.y + cell.x / 2) % 2 == 0;
    if (cell.x % 2 == 0) return first ? ColorType::ORANGE : ColorType::PURPLE;
    return first ? ColorType::GREEN : ColorType::YELLOW;
}

void ReadPiece(Stage& stage, int index, std::string word) {
    ItemType& item = stage.items[index];
    if (word == "_" || word == "#" || word == "X") {
        item = ItemType::None;
        return;
    }
    // A rainbow goes on as a named item without a colour, so that the steps below need no case for
    // it.
    if (word == "@") word = ":Rainbow";

    if (word[0] == '.') {
        stage.colors[index] = FillerColor({index % Stage::kSide, index / Stage::kSide});
    } else if (word[0] != ':') {
        const std::size_t letter = kColorLetters.find(static_cast<char>(std::toupper(word[0])));
        if (letter == std::string_view::npos)
            throw std::invalid_argument("a picture has the unknown piece " + word);
        stage.colors[index] = static_cast<ColorType>(letter + 1);
    }

    // A name after a colon goes before a sign: `R:TimeBomb` is looked up as TimeBomb, while `R-`
    // takes its type from the second character. A single letter leaves the stage's default item.
    if (const std::size_t colon = word.find(':'); colon != std::string::npos) {
        item = Named<ItemType>(word.substr(colon + 1));
    } else if (word.size() > 1) {
        item = kSpecialSigns.at(word[1]);
    }
}

// `Warp_In,1,7` gives defence 1 and value 7; `Ice_Cage` alone gives 1 and 0.
PanelData ReadPanel(const std::string& word) {
    const std::vector<std::string> fields = Split(word, ',');
    return {Named<PanelType>(fields.at(0)), fields.size() > 1 ? std::stoi(fields[1]) : 1,
            fields.size() > 2 ? std::stoi(fields[2]) : 0};
}

Stage StageOf(const Stage::PerCell<std::string>& words, const Legend& legend) {
    Stage stage;
    stage.appearColor.fill(true);
    stage.limit_Move = 20;
    stage.scoreStar1 = 1000;
    stage.scoreStar2 = 2000;
    stage.scoreStar3 = 3000;

    for (int index = 0; index < Stage::kCellCount; ++index) {
        const std::string& word = words[index];
        // Only words of one character are looked up, and the legend goes before the built-in
        // signs. An entry for `.` therefore changes the filler around a picture too.
        const bool inLegend = word.size() == 1 && legend.contains(word[0]);
        const std::vector<std::string> parts = Split(inLegend ? legend.at(word[0]) : word, '/');
        ReadPiece(stage, index, parts[0]);

        // The list runs from bottom to top: the floor or hole, then a fixed block, then the panels
        // as written. `R/Wafer_floor,2/Ice_Cage` ends up as Default_Full, Wafer_floor, Ice_Cage.
        std::vector<PanelData>& layers = stage.panels[index].listinfo;
        layers.push_back({parts[0] == "#" ? PanelType::Default_Empty : PanelType::Default_Full, -1});
        if (parts[0] == "X") layers.push_back({PanelType::Fixed_Block, -1});
        for (std::size_t part = 1; part < parts.size(); ++part)
            layers.push_back(ReadPanel(parts[part]));
    }
    return WithGoals(stage, {{MissionType::Score, MissionKind::Score, 100'000'000}});
}

}  // namespace

Stage StageFrom(const Picture& picture, const Legend& legend) {
    return StageOf(WordsOf(picture, "."), legend);
}

Stage IslandFrom(const Picture& picture, const Legend& legend) {
    return StageOf(WordsOf(picture, "#"), legend);
}

Stage WithSpawns(Stage stage) {
    stage.defaultSpawnLine.fill(true);
    return stage;
}

// The only drop start is the first cell, which has no source.
Stage WithoutFalling(Stage stage) {
    // The space makes `U!` the word of the first cell; without it the row would be three cells.
    return WithDropDirs(std::move(stage), {"U! ."});
}

Stage WithGoals(Stage stage, std::vector<MissionInfo> goals) {
    const auto uses = [&goals](MissionType type) {
        return std::ranges::count(goals, type, &MissionInfo::type) > 0;
    };
    // Every flag is set anew, so those of the goals being replaced don't linger.
    stage.isOrderNMission = uses(MissionType::OrderN);
    stage.isOrderSMission = uses(MissionType::OrderS);
    stage.isWaferMission = uses(MissionType::Wafer);
    stage.isFoodMission = uses(MissionType::Food);
    stage.isBearMission = uses(MissionType::Bear);
    stage.isIceCreamMission = uses(MissionType::IceCream);
    stage.isJamMission = uses(MissionType::Jam);
    stage.isScoreMission = uses(MissionType::Score);
    if (!goals.empty()) stage.missionType = goals.front().type;
    // The goals are moved out last, because `uses` and the line above still read them.
    stage.missionInfo = std::move(goals);
    return stage;
}

Stage WithDropDirs(Stage stage, const Picture& dirs) {
    stage.isUseGravity = true;
    stage.DropDirs.clear();
    for (const std::string& word : WordsOf(dirs, ".")) {
        // Each cell gets its own list, with one entry for each sign: `UL!` becomes U, L, List. A
        // sign that isn't a DROP_DIR name throws.
        std::vector<DROP_DIR>& cell = stage.DropDirs.emplace_back();
        for (const char sign : word)
            cell.push_back(sign == '!'   ? DROP_DIR::List
                           : sign == '.' ? DROP_DIR::U
                                         : Named<DROP_DIR>({sign}));
    }
    return stage;
}

// `sides` is one letter longer than the belt. `LRR` from (2, 3) lays two cells: (2, 3) as Start
// and (3, 3) as End, both entered from the left and left by the right.
Stage WithBelt(Stage stage, Point start, std::string_view sides, bool closed) {
    const auto sideOf = [](char sign) {
        // The position in `LTRB` is cast straight to ConveyerBeltDir, so the letters must keep the
        // order of that enum.
        return static_cast<ConveyerBeltDir>(std::string_view{"LTRB"}.find(sign));
    };
    ConveyerBeltInfo info{.Dir_In = sideOf(sides[0]), .WaropIndex = IndexOf(start)};
    Point cell = start;
    for (std::size_t index = 1; index < sides.size(); ++index) {
        const char out = sides[index];
        info.Dir_Out = sideOf(out);
        info.Type = ConveyerBeltType::Mid;
        if (!closed && index == 1) info.Type = ConveyerBeltType::Start;
        if (!closed && index == sides.size() - 1) info.Type = ConveyerBeltType::End;
        LayersAt(stage, cell).push_back({PanelType::ConveyerBelt, -1, 0, DataManager::Serialize(info)});

        // Two steps on in the order L, T, R, B is the opposite side: what leaves by the right
        // enters the next cell from its left.
        info.Dir_In = Extensions::Next(Extensions::Next(info.Dir_Out));
        cell = {cell.x + (out == 'R') - (out == 'L'), cell.y + (out == 'B') - (out == 'T')};
    }
    return stage;
}

std::vector<PanelData>& LayersAt(Stage& stage, Point cell) {
    return stage.panels.at(IndexOf(cell)).listinfo;
}

std::string WordFor(const Board& cell) {
    if (!cell.IsItemExist())
        return cell.IsHole() ? "#" : cell.GetPanel(PanelType::Fixed_Block) != nullptr ? "X" : "_";

    const Item& piece = *cell.m_Item;
    // This comes before the colour, so a rainbow is `@` whatever colour it carries.
    if (piece.m_ItemType == ItemType::Rainbow) return "@";
    std::string word;
    // Letters come back in upper case, so an expected picture must use upper case too, even if the
    // stage was drawn in lower case.
    if (piece.m_Color != ColorType::None) word = kColorLetters.substr(static_cast<int>(piece.m_Color) - 1, 1);
    if (piece.m_ItemType == ItemType::Normal) return word;
    for (const auto& [sign, type] : kSpecialSigns) {
        if (type == piece.m_ItemType) return word + sign;
    }
    return word.append(":").append(EnumUtil::NameOf(piece.m_ItemType));
}

}  // namespace snackvolt
