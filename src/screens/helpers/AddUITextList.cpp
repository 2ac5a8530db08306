/*
 * Takes the label's first text as a paragraph, adds it again on each showing and refits the
 * scrolling content.
 */
#include "screens/helpers/AddUITextList.h"

#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "engine/widgets/ScrollView.h"

namespace snackvolt {

void AddUITextList::Awake() {
    m_Text = std::exchange(m_Label.text, {});
}

void AddUITextList::OnEnable() {
    if (!m_Label.text.empty()) m_Label.text += '\n';
    m_Label.text += m_Text;

    const float height = m_Label.MeasuredSize().y;
    // The label hangs from its middle: at a height of 300 it sits at -150 and its top stays at 0.
    m_Label.Object().localPosition.y = -height / 2;
    m_UITextList.SetContentHeight(height);
    m_UITextList.ScrollToStart();
}

}  // namespace snackvolt
