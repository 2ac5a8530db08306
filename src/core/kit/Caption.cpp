/*
 * Puts captions on labels; one that names a row also gets a TextLocalization on the label's
 * object, which is how RefreshTexts finds it again.
 */
#include "core/kit/Caption.h"

#include "core/kit/TextLocalization.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"

namespace snackvolt {

Label& Kit::AddText(GameObject& parent, Caption caption, const TextStyle& style, Vec2 position, Vec2 box) {
    Label& label = AddLabel(parent, std::move(caption.text), style, position, box);
    // Labels without a row get no component, so a refresh leaves their text alone.
    if (caption.row != Caption::kNoRow) label.Object().Add<TextLocalization>(label, caption.row);
    return label;
}

void Kit::RefreshTexts(const GameObject& root) {
    for (TextLocalization* text : root.FindAllInChildren<TextLocalization>())
        text->Refresh();
}

}  // namespace snackvolt
