#pragma once

#include <vector>

namespace snackvolt {

class GameObject;

/// The picture that the intro puts together and that the logo scene and the title then show at rest, so that
/// the three run into each other without a cut. The scene owns its objects.
struct TitlePicture {
    /// Builds it under `parent`, laid out for the shape of the window.
    static TitlePicture AddTo(GameObject& parent);

    GameObject* Title_BG = nullptr;       ///< The landscape and all that stands in it.
    GameObject* Top_Anchor = nullptr;     ///< Hangs from the top edge, and holds the game's name.
    GameObject* Bottom_Anchor = nullptr;  ///< Just above the bottom edge, for the loading bar.

    GameObject* rays = nullptr;
    GameObject* snackWord = nullptr;
    GameObject* voltWord = nullptr;
    GameObject* bolt = nullptr;
    GameObject* truck = nullptr;
    GameObject* truckBody = nullptr;
    GameObject* chef = nullptr;
    std::vector<GameObject*> wheels;
    std::vector<GameObject*> snacks;  ///< Those that fly round the name.
};

}  // namespace snackvolt
