/*
 * Copies the row's current text into the label whenever Refresh runs.
 */
#include "core/kit/TextLocalization.h"

#include "core/tables/LocalText.h"
#include "engine/graphics/Label.h"

namespace snackvolt {

void TextLocalization::Refresh() {
    Text->text = LocalText(TextIndex);
}

}  // namespace snackvolt
