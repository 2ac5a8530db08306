#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"

namespace snackvolt {

/// Hides its object a second after each time that it is shown.
class CashTimer final : public Component {
public:
    static constexpr float kSeconds = 1;

    void closePopup() { Object().SetActive(false); }

private:
    void OnEnable() override {
        After(kSeconds, [this] { closePopup(); });
    }
};

/// Copies a balance onto a card each time that the card is shown.
class MessageCotroller final : public Component {
public:
    MessageCotroller(const Label& main, Label& card) : mainBalance(main), cardBalance(card) {}

private:
    void OnEnable() override { cardBalance.text = mainBalance.text; }

    const Label& mainBalance;
    Label& cardBalance;
};

/// The handler of a button that shows an object.
class optionpopup final : public Component {
public:
    explicit optionpopup(GameObject& shown) : option(shown) {}

    void OnClick() { option.SetActive(true); }

private:
    GameObject& option;
};

}  // namespace snackvolt
