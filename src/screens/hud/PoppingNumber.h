#pragma once

#include <vector>

#include "engine/Component.h"

namespace snackvolt {

class Label;

/// A number that swells, settles, and only then shows its new value. The score changes dozens of times in a
/// cascade, so this keeps its own time instead of starting tweens.
class PoppingNumber final : public Component {
public:
    struct Shape {
        float scale;
        float swellSeconds;
        float settleSeconds;
    };

    /// Adds the component to the label's object, which it scales.
    static PoppingNumber& AddTo(Label& label, Shape shape);

    PoppingNumber(Label& shown, Shape shape) : label(shown), m_Shape(shape) {}

    Label& label;

    void Pop(int value);
    /// Shows the value at once, and forgets those that were still to come.
    void Show(int value);

private:
    struct Change {
        double begun;
        int value;
    };

    void Animate() override;

    Shape m_Shape;
    std::vector<Change> m_Changes;  ///< Oldest first. The newest sets the scale.
    float m_StartScale = 1;
};

}  // namespace snackvolt
