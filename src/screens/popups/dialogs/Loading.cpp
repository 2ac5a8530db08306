/*
 * Builds the busy indicator and switches it on and off. The component sits on an outer object and
 * toggles the inner root, which holds the shade, the input blocker, the back key catcher and both
 * pictures.
 */
#include "screens/popups/dialogs/Loading.h"

#include "engine/graphics/Layer.h"
#include "screens/helpers/BackKeyCatcher.h"
#include "screens/helpers/Rotate.h"
#include "screens/kit/Kit.h"

namespace snackvolt {

namespace {
constexpr int kLoadingDepth = 850;
}

Loading& Loading::AddTo(GameObject& parent) {
    GameObject& object = parent.AddChild("Loading");
    Loading& loading = object.Add<Loading>();
    GameObject& root = object.AddInactiveChild("Root");
    root.Add<Layer>(kLoadingDepth);
    AddShade(root, Kit::kBackdrop.WithAlpha(0.5f));
    AddBlocker(root);
    root.Add<BackKeyCatcher>([&loading] {
        // The type has no effect when hiding. The event is raised here and not in SetShow, so
        // hiding the indicator from code does not count as a dismissal.
        loading.SetShow(false, LoadingType::Circle);
        loading.OnDismissed.Raise();
    });
    loading.root = &root;
    loading.loading1 = &AddSprite(root, "ui_spinner").Object();
    loading.loading1->Add<Rotate>().Speed = -360;
    loading.loading2 = &Kit::AddChef(root, Kit::Mood::Cheering, {0, -100}, 0.5f);
    return loading;
}

void Loading::Start() {
    // Applies a SetShow that came before Start instead of overriding it.
    root->SetActive(m_isShow);
}

void Loading::SetShow(bool v, LoadingType type) {
    m_isShow = v;
    root->SetActive(v);
    if (!v) return;
    loading1->SetActive(type == LoadingType::Circle);
    loading2->SetActive(type == LoadingType::Icon);
}

}  // namespace snackvolt
