/*
 * Plays tweens and callbacks along one time line, as a node that can itself be looped or nested.
 * The building methods give each child a start and stretch the length, and the pass methods hand
 * each child the sequence's time less its start. Children must be set up before they are added,
 * since their length is read just once, then.
 */
#include <algorithm>

#include "engine/animation/TweenRunner.h"

namespace snackvolt {
namespace {

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(GameObject& owner) : TweenNode(owner, 0) {}

    void Append(std::shared_ptr<TweenNode> node) {
        m_LastAppended = m_Length;
        Join(std::move(node));
    }

    void Join(std::shared_ptr<TweenNode> node) { Insert(m_LastAppended, std::move(node)); }

    void Insert(float start, std::shared_ptr<TweenNode> node) {
        // From here on the runner skips this node and drops it from its list, so that only the
        // sequence drives it.
        node->nested = true;
        m_Length = std::max(m_Length, start + node->TotalSeconds());
        // Among equal starts the new node goes last, so callbacks at one time run in the order
        // they were added.
        const auto later = std::ranges::upper_bound(m_Entries, start, {}, &Entry::start);
        m_Entries.insert(later, {start, std::move(node)});
    }

    void AppendInterval(float seconds) {
        // Marks where the gap begins: at a length of 2, an interval of 1 makes a following Join
        // start at 2 and an Append at 3.
        m_LastAppended = m_Length;
        m_Length += seconds;
    }

    /// A tween that takes no time and only calls back.
    Tween Callback(Action action) const { return DelayedCall(*Owner(), 0, std::move(action)); }

private:
    struct Entry {
        float start;
        std::shared_ptr<TweenNode> node;
    };

    void PlayPass(float time) override {
        for (const Entry& entry : m_Entries) {
            // A child's callback may have killed this sequence or destroyed its owner, and then no
            // later child may play.
            if (IsKilled()) return;
            entry.node->PlayTo(time - entry.start);
        }
    }

    // What lies ahead is undone from last to first, so that what has begun has the last word.
    void ShowPass(float time) override {
        const auto ahead = std::ranges::upper_bound(m_Entries, time, {}, &Entry::start);
        for (auto entry = m_Entries.end(); entry != ahead;)
            (--entry)->node->ShowAt(0);
        for (auto entry = m_Entries.begin(); entry != ahead; ++entry)
            entry->node->ShowAt(time - entry->start);
    }

    // Goes backwards so that, of two children on one property, the earlier one's first value is
    // left standing.
    void RewindPass() override {
        for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry)
            entry->node->Rewind();
    }

    std::vector<Entry> m_Entries;  ///< In order of their starts.
    float m_LastAppended = 0;
};

SequenceNode& AsSequence(TweenNode& node) {
    return static_cast<SequenceNode&>(node);
}

}  // namespace

Sequence::Sequence(GameObject& owner) : Tween(TweenRunner::Make<SequenceNode>(owner)) {}

const Sequence& Sequence::Append(const Tween& tween) const {
    AsSequence(*m_Node).Append(tween.m_Node);
    return *this;
}

const Sequence& Sequence::Join(const Tween& tween) const {
    AsSequence(*m_Node).Join(tween.m_Node);
    return *this;
}

const Sequence& Sequence::Insert(float time, const Tween& tween) const {
    AsSequence(*m_Node).Insert(time, tween.m_Node);
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    AsSequence(*m_Node).AppendInterval(seconds);
    return *this;
}

const Sequence& Sequence::AppendCallback(Action action) const {
    return Append(AsSequence(*m_Node).Callback(std::move(action)));
}

const Sequence& Sequence::InsertCallback(float time, Action action) const {
    return Insert(time, AsSequence(*m_Node).Callback(std::move(action)));
}

}  // namespace snackvolt
