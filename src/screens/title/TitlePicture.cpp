/*
 * Builds the title picture from tables of placements and hands back pointers to the parts that
 * callers move or hang things on. The three anchors come first, because the landscape and the name
 * are added beneath them, and the fit to a wide window then moves and scales whole anchors instead
 * of single sprites. The places and scales set here are also the resting values that the intro's
 * tweens read and end at.
 */
#include "screens/title/TitlePicture.h"

#include "engine/Engine.h"
#include "engine/widgets/Widgets.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

constexpr Color kZenith = Color::Hex(0x2f9bf0);
constexpr Color kHorizon = Color::Hex(0xe6fbff);
constexpr float kHorizonY = -120;
constexpr float kBottomLift = 0.14f * kDesignSize.y;

// A window that is wider than 2:3 gets a smaller name and bar, and a little more sky.
constexpr float kWideRatio = 1.5f;
constexpr float kWideLandscapeDrop = 45;
constexpr float kWideScale = 0.8f;
constexpr float kWideTopLift = 0.01f * kDesignSize.y;
constexpr float kWideBottomLift = 0.1f * kDesignSize.y;

// Positions are relative to the parent that is passed to Place, not to the screen.
struct Placement {
    const char* sprite;
    Vec2 position;
    float scale = 1;
    float rotation = 0;
};

constexpr Placement kClouds[] = {
    {"title_cloud", {-270, 590}, 1.1f},
    {"title_cloud", {290, 500}, 0.9f},
    {"title_cloud", {-290, 130}, 0.85f},
    {"title_cloud", {250, 110}, 1.15f},
};

// The order counts: the intro bursts them out in turn, 0.03 seconds apart from 0.84. The eighth
// starts at 1.05 and arrives 0.55 later, at 1.60, so a longer list pushes the end towards the
// scene change at two seconds.
constexpr Placement kFlyingSnacks[] = {
    {"item_01", {-288, -390}, 1.5f, 16},  {"item_03", {290, -400}, 1.45f, -14},
    {"item_06", {-232, -520}, 1.2f, -10}, {"item_rainbow", {196, -526}, 1.3f, 0},
    {"item_02", {60, -74}, 1.15f, -14},   {"item_05", {-96, -70}, 0.95f, 20},
    {"item_04", {-304, -104}, 0.95f, 24}, {"item_butterfly_05", {292, -84}, 1.2f, -22},
};

constexpr Placement kCounterSnacks[] = {
    {"Food_06", {-160, -50}, 0.9f},
    {"Food_01", {-101, -48}, 0.9f},
    {"Food_04", {-44, -48}, 0.9f},
    {"Food_03", {14, -48}, 0.9f},
};

constexpr Vec2 kAxles[] = {{-135, -173}, {137, -173}};

GameObject& Place(GameObject& parent, const Placement& placement) {
    GameObject& object = AddSprite(parent, placement.sprite, placement.position).Object();
    object.SetScale(placement.scale);
    object.localRotation = placement.rotation;
    return object;
}

// The lower corners lie exactly on the horizon and take the pale colour, the upper ones take the
// blue, and blending between the vertices makes the gradient.
void AddSky(GameObject& parent) {
    Mesh& mesh = parent.AddChild("Sky").Add<MeshRenderer>().mesh;
    mesh.AddRect({{-kDesignSize.x / 2, kHorizonY}, kDesignSize * 0.5f});
    for (Mesh::Vertex& vertex : mesh.vertices)
        vertex.color = vertex.position.y > kHorizonY ? kZenith : kHorizon;
}

void AddLandscape(TitlePicture& picture) {
    GameObject& land = *picture.Title_BG;
    for (const Placement& cloud : kClouds)
        Place(land, cloud).opacity = 0.9f;
    AddSprite(land, "title_landscape", {0, -270});

    picture.truck = &land.AddChild("Truck", {-72, -140});
    AddSprite(*picture.truck, "ui_glow", {0, -218}, Vec2{680, 80}).color =
        Color::Hex(0x5b2c10).WithAlpha(0.7f);
    // The counter snacks are children of the body, so they dip with it when the intro brakes the
    // truck. The wheels hang from the truck itself and stay level with the road.
    picture.truckBody = &AddSprite(*picture.truck, "title_truck").Object();
    for (const Placement& snack : kCounterSnacks)
        Place(*picture.truckBody, snack);
    for (const Vec2 axle : kAxles)
        picture.wheels.push_back(&AddSprite(*picture.truck, "title_wheel", axle).Object());

    picture.chef = &Place(land, {"chef_happy", {232, -462}, 0.8f});
    // Pivoted at the middle of his lower edge, he grows upwards from where he stands when the
    // intro pops him in.
    picture.chef->Find<SpriteRenderer>()->pivot = {0.5f, 0};
}

void AddName(TitlePicture& picture) {
    GameObject& top = *picture.Top_Anchor;
    for (const Placement& snack : kFlyingSnacks)
        picture.snacks.push_back(&Place(top, snack));
    picture.snackWord = &Place(top, {"title_word_snack", {0, -214}, 1.25f, 4});
    picture.voltWord = &Place(top, {"title_word_volt", {4, -394}, 1.2f, 4});
    picture.bolt = &Place(top, {"title_bolt", {78, -402}, 1.02f, 8});
}

// Reads the window once, as the picture is built. The ratio is height over width: 900 by 1200
// gives 1.33 and is fitted, 800 by 1200 gives exactly 1.5 and keeps the normal layout.
void FitWideWindow(const TitlePicture& picture) {
    const Vec2 window = Engine::Current().GetScreen().windowSize;
    const float ratio = window.y / window.x;
    Log::Debug("화면 비율 : {}", ratio);
    if (ratio >= kWideRatio) return;

    picture.Title_BG->localPosition.y = -kWideLandscapeDrop;
    picture.Top_Anchor->SetScale(kWideScale);
    picture.Top_Anchor->localPosition.y += kWideTopLift;
    picture.Bottom_Anchor->SetScale(kWideScale);
    picture.Bottom_Anchor->localPosition.y = kWideBottomLift - kViewUnit;
}

}  // namespace

TitlePicture TitlePicture::AddTo(GameObject& parent) {
    TitlePicture picture;
    AddSky(parent);
    SpriteRenderer& rays = AddSprite(parent, "ui_rays", {0, 350}, Vec2{1300, 1300});
    rays.color = Color::Hex(0xfffbd6).WithAlpha(0.6f);
    picture.rays = &rays.Object();

    picture.Title_BG = &parent.AddChild("Title_BG");
    picture.Top_Anchor = &parent.AddChild("Top_Anchor", {0, kViewUnit});
    picture.Bottom_Anchor = &parent.AddChild("Bottom_Anchor", {0, kBottomLift - kViewUnit});
    AddLandscape(picture);
    AddName(picture);
    FitWideWindow(picture);
    return picture;
}

}  // namespace snackvolt
