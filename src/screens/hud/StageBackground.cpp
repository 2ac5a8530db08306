/*
 * Draws the landscape as one sprite, named after the skin number. Creation and SelectSkin both go
 * through SkinSprite, which checks the requested drawing but not the default it falls back to, so
 * the drawing of kDefaultSkin must exist.
 */
#include "screens/hud/StageBackground.h"

#include "engine/graphics/Layer.h"
#include "engine/graphics/SpriteCatalog.h"
#include "engine/widgets/Widgets.h"
#include "screens/hud/HudLayout.h"

namespace snackvolt {
namespace {

std::string DrawingOf(int skin) {
    return "stage_skin_" + std::to_string(skin);
}

}  // namespace

StageBackground& StageBackground::AddTo(GameObject& parent) {
    SpriteRenderer& picture = AddSprite(parent, SkinSprite(kDefaultSkin));
    picture.Object().Add<Layer>(HudLayout::kBackgroundDepth);
    return picture.Object().Add<StageBackground>(picture);
}

Sprite StageBackground::SkinSprite(int skin) {
    return DrawingOf(SpriteCatalog::Find(DrawingOf(skin)) != nullptr ? skin : kDefaultSkin);
}

void StageBackground::SelectSkin(int skin) {
    m_Picture.sprite = SkinSprite(skin);
}

}  // namespace snackvolt
