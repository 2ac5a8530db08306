#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"

namespace snackvolt {

/// A field for one line of text. A click gives it the keyboard; Enter, a press elsewhere or being disabled
/// takes that away.
class TextInput final : public Button {
public:
    using Listener = std::function<void(const std::string&)>;

    /// The label shows the text, and must live as long as the field.
    TextInput(Vec2 size, Label& label);

    /// In letters; 0 sets no limit.
    std::size_t characterLimit = 0;
    /// If set, says which letters may be typed.
    std::function<bool(char32_t)> accepts;
    /// After each change that the player makes.
    Listener onChanged;
    /// On Enter.
    Listener onSubmit;
    /// Whenever the field loses the keyboard while it is live, before any onSubmit.
    Listener onEndEdit;

    const std::string& Text() const { return m_Text; }
    /// Calls no listener.
    void SetText(std::string text);
    /// Shown faintly while the field is empty and hasn't the keyboard.
    void SetPlaceholder(std::string placeholder);

    void Focus();
    bool HasFocus() const { return m_Focused; }

private:
    void Awake() override;
    void OnDisable() override;

    void Type(const std::string& typed);
    void Press(Key key);
    void Edit(std::u32string_view letters);
    void EndEdit();
    void Show();

    Label& m_Label;
    Color m_TextColor;
    std::string m_Text;
    std::string m_Placeholder;
    bool m_Focused = false;
};

/// A field on a background sprite, with a blinking caret. Tools and tests find it by `name`, like a button.
TextInput& AddTextInput(GameObject& parent, std::string name, Sprite background, Vec2 position, Vec2 size,
                        const TextStyle& style);

}  // namespace snackvolt
