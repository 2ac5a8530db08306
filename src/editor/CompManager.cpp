/*
 * Runs the palette: it collects the entries of each box, shows one of them on the box and hands
 * the chosen one to the EditorManager. SetTotalComp comes first, because it registers the box and
 * gives the entries the images that SetShowComp copies. The boxes share the entry lists and the
 * list of boxes, which is how choosing in one box dims the others and how the static lookups
 * search the whole palette.
 */
#include "editor/CompManager.h"

#include <algorithm>

#include "core/kit/Theme.h"
#include "editor/Comp.h"
#include "editor/EditorManager.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"

namespace snackvolt {
namespace {

template <class T>
void Gather(GameObject& extension, std::vector<T*>& list) {
    // Init runs before the entry is listed, so an entry found through the lists has already looked
    // for its image.
    for (T* comp : extension.FindAllInChildren<T>()) {
        comp->Init();
        list.push_back(comp);
    }
}

template <class T, class Matches>
T* First(const std::vector<T*>& list, Matches matches) {
    const auto found = std::ranges::find_if(list, matches);
    // A null result means that the palette has no such entry. Among equal entries the one gathered
    // first wins.
    return found != list.end() ? *found : nullptr;
}

}  // namespace

void CompManager::SetTotalComp() {
    // Each call appends to the shared lists, so it belongs once to each box; a second call would
    // list the entries twice.
    s_Boxes->push_back(this);
    Gather(*m_Extension, *m_ListItemComp);
    Gather(*m_Extension, *m_ListPanelComp);
    Gather(*m_Extension, *m_ListEtcComp);
    Gather(*m_Extension, *m_ListDropComp);
    // Counting by the base class takes in all four kinds at once.
    Ext_Cnt = static_cast<int>(m_Extension->FindAllInChildren<Comp>().size());
}

void CompManager::SetFirstComp() {
    const std::vector<Comp*> entries = m_Extension->FindAllInChildren<Comp>();
    if (!entries.empty()) SetShowComp(entries.front());
}

void CompManager::SetShowComp(Comp* comp) {
    // This only changes what the box shows; painting changes through SetSelectComp.
    ShowComp = comp;
    const SpriteRenderer* image = comp->m_Image;
    m_ToggleImage->sprite = image->sprite;
    m_ToggleImage->color = image->color;
    const GameObject& look = image->Object();
    const SpriteRenderer* badge =
        look.FindChild("Badge") ? look.FindChild("Badge")->Find<SpriteRenderer>() : nullptr;
    // The badge must be switched on in the entry itself: having a "Badge" child that is off is not
    // enough.
    m_ToggleBadge->Object().SetActive(badge != nullptr && badge->Object().IsActiveSelf());
    const GameObject* number = look.FindChild("Number");
    m_ToggleNumber->text = number != nullptr ? number->Find<Label>()->text : std::string{};
}

void CompManager::SetSelectComp(Comp* comp) {
    // The EditorManager holds the selection. The loop below only makes the boxes reflect it, with
    // this one lit.
    EditorManager::Instance().SetSelectComp(comp);
    for (CompManager* box : *s_Boxes)
        box->m_Toggle->sprite = box == this ? "ui_card" : "ui_well";
}

void CompManager::SetShowExtension(bool show) {
    // The calls on other boxes pass false and so skip the loop, which keeps the recursion one
    // level deep.
    m_ShowExtention = show;
    m_Extension->SetActive(show);
    // One extension at a time, or they would cover each other.
    if (show)
        for (CompManager* box : *s_Boxes)
            if (box != this && box->m_ShowExtention) box->SetShowExtension(false);
}

void CompManager::OnClick() {
    const PointerButton button = Input::Current().GetPointer().button;
    if (button == PointerButton::Primary) {
        if (ShowComp != nullptr) SetSelectComp(ShowComp);
    } else if (button == PointerButton::Secondary && Ext_Cnt >= 2) {
        // With fewer than two entries there is nothing else to choose, so the extension stays as
        // it is.
        SetShowExtension(!m_ShowExtention);
    }
}

ItemComp* CompManager::GetItemComp(ItemType type, ColorType color) {
    return First(*m_ListItemComp, [&](const ItemComp* comp) {
        return comp->m_ItemType == type && comp->m_ColorType == color;
    });
}

PanelComp* CompManager::GetPanelComp(PanelType type, int defence) {
    return First(*m_ListPanelComp, [&](const PanelComp* comp) {
        return comp->m_PanelType == type && comp->Defence == defence;
    });
}

EtcComp* CompManager::GetEtcComp(EtcType type) {
    return First(*m_ListEtcComp, [&](const EtcComp* comp) { return comp->m_EtcType == type; });
}

DropComp* CompManager::GetDropComp(DROP_DIR direction) {
    return First(*m_ListDropComp, [&](const DropComp* comp) { return comp->m_DropDir == direction; });
}

void CompManager::Destory_Comp() {
    // Only the pointers go; the entries and boxes belong to the scene.
    m_ListItemComp->clear();
    m_ListPanelComp->clear();
    m_ListEtcComp->clear();
    m_ListDropComp->clear();
    s_Boxes->clear();
}

}  // namespace snackvolt
