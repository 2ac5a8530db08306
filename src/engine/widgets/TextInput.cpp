/*
 * Turns the text and keys that Input raises into an edited string, and shows it through a Label.
 * Type and Backspace work on decoded code points and hand them to Edit, which encodes them, stores
 * the result and tells onChanged. A change of text, placeholder or focus ends in Show, which
 * derives the label's text and colour from those three. The caret is a separate Graphic that reads
 * the field and the label when it is drawn.
 */
#include "engine/widgets/TextInput.h"

#include "engine/Time.h"
#include "engine/graphics/Painter.h"
#include "engine/input/Input.h"
#include "engine/widgets/Widgets.h"
#include "platform/Utf8.h"

namespace snackvolt {
namespace {

constexpr float kPlaceholderOpacity = 0.45f;
/// Between the text and the field's sides, as a share of the font size.
constexpr float kPadding = 0.5f;

/// Blinks at the end of a field's text. It finds that end only when it is drawn, as that takes the fonts.
class Caret final : public Graphic {
public:
    // The colour is copied once, so Show's later fading of the label for a placeholder doesn't
    // fade the caret.
    Caret(const TextInput& field, const Label& label) : m_Field(field), m_Label(label) {
        color = label.color;
    }

    void Draw(Painter& painter) const override {
        constexpr int kBlinkFrames = 32;
        constexpr Vec2 kShape{0.08f, 0.95f};
        // Frames 0 to 31 divide to 0 and draw, 32 to 63 divide to 1 and don't, so a whole blink
        // takes 64 frames.
        if (!m_Field.HasFocus() || Time::Frame() / kBlinkFrames % 2 != 0) return;
        const Vec2 size = kShape * m_Label.size * m_Label.FitScale();
        // Centred one caret width past the text, which leaves a gap of half a width.
        painter.Fill({Rect::Centred({m_Label.MeasuredBounds().max.x + size.x, 0}, size), {}, {}});
    }

private:
    const TextInput& m_Field;
    const Label& m_Label;
};

}  // namespace

// Keeps the label's first colour, since Show overwrites label.color and must start from the
// unfaded one.
TextInput::TextInput(Vec2 size, Label& label)
    : Button(size, [this] { Focus(); }), m_Label(label), m_TextColor(label.color) {
    heldScale = 1;
}

void TextInput::SetText(std::string text) {
    m_Text = std::move(text);
    Show();
}

void TextInput::SetPlaceholder(std::string placeholder) {
    m_Placeholder = std::move(placeholder);
    Show();
}

void TextInput::Focus() {
    // On a field that isn't live this clears the focus, without onEndEdit.
    m_Focused = IsLive();
    Show();
}

void TextInput::Awake() {
    Input& input = Input::Current();
    input.onText.Subscribe(*this, [this](const std::string& typed) { Type(typed); });
    input.onKey.Subscribe(*this, [this](Key key) { Press(key); });
    input.onPointerDown.Subscribe(*this, [this](const Pointer& pointer) {
        // Focus takes nothing from other fields; when the player clicks from one to another, this
        // ends the first edit.
        if (m_Focused && Input::Current().AreaAt(pointer.position) != this) EndEdit();
    });
}

void TextInput::OnDisable() {
    Button::OnDisable();
    m_Focused = false;
    Show();
}

void TextInput::Type(const std::string& typed) {
    if (!m_Focused) return;
    std::u32string letters = Utf8::Decode(m_Text);
    for (const char32_t letter : Utf8::Decode(typed)) {
        // Counts code points, not bytes, and anew for each letter: with a limit of 5 and 3 letters
        // present, typing "abcd" adds "ab". Control characters are dropped.
        const bool hasRoom = characterLimit == 0 || letters.size() < characterLimit;
        if (hasRoom && letter >= U' ' && (!accepts || accepts(letter))) letters += letter;
    }
    Edit(letters);
}

void TextInput::Press(Key key) {
    if (!m_Focused) return;
    if (key == Key::Backspace && !m_Text.empty()) {
        std::u32string letters = Utf8::Decode(m_Text);
        letters.pop_back();
        Edit(letters);
    } else if (key == Key::Enter) {
        // The focus is gone before onSubmit runs, so that listener may call Focus to go on typing.
        EndEdit();
        if (onSubmit) onSubmit(std::string{m_Text});
    }
}

// Listeners get a copy, since they may set the text.
void TextInput::Edit(std::u32string_view letters) {
    const std::string edited = Utf8::Encode(letters);
    if (edited == m_Text) return;
    SetText(edited);
    if (onChanged) onChanged(edited);
}

void TextInput::EndEdit() {
    m_Focused = false;
    Show();
    if (onEndEdit) onEndEdit(std::string{m_Text});
}

void TextInput::Show() {
    const bool showsPlaceholder = m_Text.empty() && !m_Focused;
    m_Label.text = showsPlaceholder ? m_Placeholder : m_Text;
    m_Label.color = m_TextColor.WithAlpha(m_TextColor.a * (showsPlaceholder ? kPlaceholderOpacity : 1));
}

TextInput& AddTextInput(GameObject& parent, std::string name, Sprite background, Vec2 position, Vec2 size,
                        const TextStyle& style) {
    GameObject& object = parent.AddChild(std::move(name), position);
    object.Add<SpriteRenderer>(background, size);

    // A field 400 wide with font size 40 leaves 360 for the text; a left-aligned label then stands
    // at x = -180, a right-aligned one at 180.
    const float width = size.x - 2 * kPadding * style.size;
    const float side = style.align == TextAlign::Left ? -1 : style.align == TextAlign::Right ? 1 : 0;
    Label& label = AddLabel(object, "", style, {side * width / 2, 0}, {width, size.y});
    TextInput& field = object.Add<TextInput>(size, label);
    label.Object().Add<Caret>(field, label);
    return field;
}

}  // namespace snackvolt
