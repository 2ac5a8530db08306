/*
 * Builds one pooled recipe for each row of the kind table, then creates panels from the recipe
 * that matches their type.
 */
#include "match/panels/PanelManager.h"

#include "core/ObjectPool.h"
#include "match/panels/Panel.h"

namespace snackvolt {

PanelManager::PanelManager() {
    for (const PanelKind& kind : PanelKind::All()) {
        List_Panel.push_back({std::string{EnumUtil::NameOf(kind.type)},
                              [&kind](GameObject& object) { kind.add(object, kind).Build(); }});
    }
}

Panel* PanelManager::CreatePanel(PanelType type, GameObject& parentBoard) {
    const PanelKind* kind = PanelKind::Find(type);
    if (kind == nullptr) return nullptr;
    // List_Panel was filled in table order and must stay so: the third row uses recipe 2.
    const Template& recipe = List_Panel[kind - PanelKind::All().data()];
    return ObjectPool::Instance().GetObject(recipe, parentBoard).Find<Panel>();
}

}  // namespace snackvolt
