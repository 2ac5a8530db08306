/*
 * Reads each asset folder's tab-separated index into lists of pages and sprites, and finds sprites
 * by name across all folders loaded. Load hands each line to ReadRow, which picks a reader by the
 * row's first field. A page's row must come before the rows that name it, because they look it up
 * among the pages read so far.
 */
#include "engine/graphics/SpriteCatalog.h"

#include <algorithm>
#include <list>
#include <sstream>
#include <unordered_map>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "platform/Files.h"

namespace snackvolt::SpriteCatalog {
namespace {

/// What one asset folder holds. Lists, because their elements never move.
struct Index {
    std::string folder;
    std::list<AtlasPage> pages;
    std::list<SpriteInfo> sprites;
};

struct Catalog {
    std::list<Index> indexes;
    // The keys are views of the names inside the sprites of `indexes`, so those must be neither
    // removed nor renamed.
    std::unordered_map<std::string_view, const SpriteInfo*> byName;
};

Catalog& TheCatalog() {
    static Catalog catalog;
    return catalog;
}

std::string ReadText(std::istream& row) {
    std::string text;
    std::getline(row, text, '\t');
    return text;
}

// Skips the tab before a number but leaves the one after the pair unread, so a row's texts must
// all come before its numbers.
Vec2 ReadPair(std::istream& row) {
    Vec2 pair{};
    row >> pair.x >> pair.y;
    return pair;
}

/// Reads a file name, and gives the page of that name, or null.
AtlasPage* ReadPageName(std::istream& row, Index& index) {
    const auto page = std::ranges::find(index.pages, index.folder + "/" + ReadText(row), &AtlasPage::path);
    return page == index.pages.end() ? nullptr : &*page;
}

bool ReadPage(std::istream& row, Index& index) {
    AtlasPage& page = index.pages.emplace_back();
    page.path = index.folder + "/" + ReadText(row);
    // A width of 513 becomes 257 * 2 = 514.
    page.size = glm::ceil(ReadPair(row) / 2.0f) * 2.0f;
    return row && page.size.x > 0 && page.size.y > 0;
}

bool ReadWhite(std::istream& row, Index& index) {
    AtlasPage* page = ReadPageName(row, index);
    // The size is above zero here, as a page row without one has already ended the load.
    if (page != nullptr) page->white = ReadPair(row) / page->size;
    return row && page != nullptr;
}

bool ReadSprite(std::istream& row, Index& index) {
    SpriteInfo& sprite = index.sprites.emplace_back();
    sprite.name = ReadText(row);
    AtlasPage* page = ReadPageName(row, index);
    const Vec2 topLeft = ReadPair(row);
    const Vec2 texels = ReadPair(row);
    sprite.size = ReadPair(row);
    const Vec2 leftTop = ReadPair(row);
    const Vec2 rightBottom = ReadPair(row);
    // One check serves for all the reads above, since a stream that has failed stays failed.
    if (!row || page == nullptr || sprite.size.x <= 0 || sprite.size.y <= 0) return false;

    sprite.page = page;
    // Texel rows count downwards, so the bottom is the top plus the height: on a 100 by 100 page,
    // a drawing at (10, 20) of 30 by 40 texels runs from (0.1, 0.6) to (0.4, 0.2).
    sprite.uvBottomLeft = (topLeft + Vec2{0, texels.y}) / page->size;
    sprite.uvTopRight = (topLeft + Vec2{texels.x, 0}) / page->size;
    sprite.borderLeftBottom = {leftTop.x, rightBottom.y};
    sprite.borderRightTop = {rightBottom.x, leftTop.y};
    // Each sprite row sets this again, so the last one of a page decides.
    page->texelsPerUnit = texels.x / sprite.size.x;
    return true;
}

bool ReadRow(const std::string& line, Index& index) {
    std::istringstream row{line};
    const std::string kind = ReadText(row);
    if (kind == "sprite") return ReadSprite(row, index);
    if (kind == "page") return ReadPage(row, index);
    if (kind == "white") return ReadWhite(row, index);
    // Empty lines pass, while an unknown kind makes the row malformed.
    return line.empty();
}

}  // namespace

void Load(const std::string& assetFolder) {
    Catalog& catalog = TheCatalog();
    if (std::ranges::find(catalog.indexes, assetFolder, &Index::folder) != catalog.indexes.end()) return;

    const std::string path = assetFolder + "/sprites.txt";
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw FileError("Cannot read the sprite index " + path);

    // Filled apart from the catalog, so that a bad line throws before anything is added.
    Index index{assetFolder};
    std::istringstream lines{*text};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!ReadRow(line, index)) throw FileError(fmt::format("{}: line {} is malformed", path, number));
    }
    // Moving the lists keeps their elements in place, so the page pointers set while reading still
    // hold. The names are entered only after the move, from the sprites' final home.
    for (const SpriteInfo& sprite : catalog.indexes.emplace_back(std::move(index)).sprites)
        catalog.byName.emplace(sprite.name, &sprite);
}

const SpriteInfo* Find(std::string_view name) {
    const auto& byName = TheCatalog().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

}  // namespace snackvolt::SpriteCatalog
