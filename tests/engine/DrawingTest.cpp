/*
 * Draws small scenes on a 200 by 200 software canvas and checks single pixels, the bounds of what
 * was inked, or the renderer's statistics. Coordinates have their origin in the centre, with y
 * upwards, and the plain test sprites are 20 pixels square. The later tests watch how little the
 * renderer draws anew: they change a scene between calls to DrawFrame, then compare the result
 * with a complete drawing, made either after Invalidate or by a second renderer on its own canvas.
 * Such tests depend on the order of calls, because each drawing is the starting point of the next.
 */
#include <gmock/gmock.h>

#include "PictureTest.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/graphics/Layer.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/ParticleSystem.h"
#include "platform/Files.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using DrawingTest = PictureTest;

// Each step overturns the one before: green wins as the later child, red by its smaller z, and
// green again by its higher layer, although its z is still the larger.
TEST_F(DrawingTest, OrdersByDepthThenZThenHierarchy) {
    GameObject& red = AddSprite(Root(), "test_red").Object();
    GameObject& green = AddSprite(Root(), "test_green").Object();
    EXPECT_EQ(At({}), kGreenPixel);
    red.localPosition.z = -1;
    EXPECT_EQ(At({}), kRedPixel);
    green.Add<Layer>(1);
    EXPECT_EQ(At({}), kGreenPixel);
}

TEST_F(DrawingTest, ACameraScalesPlacesAndMeshesButNotSprites) {
    GameObject& world = Root().AddChild("World");
    world.Add<Layer>(0, &Root().AddChild("Camera", {1, 0}).Add<Camera>(10));
    GameObject& sprite = AddSprite(world, "test_red", {4, 2}).Object();
    // The camera stands at x = 1 and scales by 10, so the sprite's centre lands at ((4 - 1) * 10,
    // 2 * 10) = (30, 20), while its size stays at 20 pixels.
    EXPECT_EQ(Inked(), (Rect{{20, 10}, {40, 30}}));

    sprite.SetActive(false);
    world.Add<MeshRenderer>().mesh.AddRect({{0, 0}, {3, 1}});
    // A mesh is scaled as a whole: from 0 to 3 across becomes (0 - 1) * 10 = -10 to (3 - 1) * 10 =
    // 20.
    EXPECT_EQ(Inked(), (Rect{{-10, 0}, {20, 10}}));
}

TEST_F(DrawingTest, AClipCutsTurnedSpritesAndCullsWhatIsOutside) {
    GameObject& window = Root().AddChild("Window", {10, 0});
    window.Add<Layer>(Rect{{-20, -10}, {20, 30}});
    AddSprite(window, "test_red", {}, Vec2{150, 150}).Object().localRotation = 30;
    AddSprite(window, "test_green", {60, 0});
    // The clip is given relative to the window at x = 10, hence -10 to 30 across. The green sprite
    // is centred at 70, beyond that edge, and so may not cost a draw call.
    EXPECT_EQ(Inked(), (Rect{{-10, -10}, {30, 30}}));
    EXPECT_EQ(renderer.GetStatistics().drawCalls, 1);
}

TEST_F(DrawingTest, ARoundSpriteIsDrawnAsAnOctagonThatReachesLessFarWhenTurned) {
    SpriteRenderer& sprite = AddSprite(Root(), "test_green");
    sprite.round = true;
    EXPECT_EQ(At({0, 9.5f}), kGreenPixel);
    EXPECT_EQ(At({9.5f, -9.5f}), kBlackPixel);
    sprite.Object().localRotation = 45;
    // A square of 20 turned by 45 degrees is 20 * 1.41 = 28.3 wide, whereas the octagon has no
    // corners that reach so far.
    EXPECT_LE(Inked().Size().x, 24);
    sprite.round = false;
    EXPECT_GE(Inked().Size().x, 28);
}

TEST_F(DrawingTest, ANineSliceKeepsItsBordersUntilTheyNoLongerFit) {
    SpriteRenderer& frame = AddSprite(Root(), "test_frame", {}, Vec2{160, 100});
    EXPECT_EQ(At({-77.5f, 47.5f}), kBluePixel);
    EXPECT_EQ(At({-77.5f, -47.5f}), kRedPixel);
    EXPECT_EQ(At({76.5f, 0}), kRedPixel);
    EXPECT_EQ(At({66, 38}), kGreenPixel);

    // Four pixels of height can't hold the upper and lower borders at full size. They must shrink,
    // with the corner still at the left end, and the frame must not grow past the size asked for.
    frame.size = {160, 4};
    EXPECT_EQ(Inked(), (Rect{{-80, -2}, {80, 2}}));
    EXPECT_EQ(At({-79.5f, 1.5f}), kBluePixel);
    EXPECT_EQ(At({-60, 1.5f}), kRedPixel);
}

TEST_F(DrawingTest, SizingsAndFillsCoverTheirShare) {
    using enum SpriteRenderer::Sizing;
    using enum SpriteRenderer::Fill;
    // The bar is 100 by 40 and its sprite is square, so Fit gives 40 by 40. A quarter from the
    // left inks 25 pixels of the width, and a quarter from the bottom 10 of the height. Amounts
    // outside 0 to 1 count as the nearer end: 7 fills the bar and -1 leaves it empty.
    const struct {
        SpriteRenderer::Sizing sizing;
        SpriteRenderer::Fill fill;
        float amount;
        Rect inked;
    } kCases[] = {
        {Fit, FromLeft, 1, {{-20, -20}, {20, 20}}},
        {Tile, FromLeft, 7, {{-50, -20}, {50, 20}}},
        {Stretch, FromLeft, 0.25f, {{-50, -20}, {-25, 20}}},
        {Tile, FromBottom, 0.25f, {{-50, -20}, {50, -10}}},
        {Stretch, Clockwise, 0.25f, {{0, 0}, {50, 20}}},
        {Stretch, Clockwise, 0.5f, {{0, -20}, {50, 20}}},
        {Stretch, FromLeft, -1, {}},
    };
    SpriteRenderer& bar = AddSprite(Root(), "test_red", {}, Vec2{100, 40});
    for (const auto& one : kCases) {
        bar.sizing = one.sizing;
        bar.fill = one.fill;
        bar.fillAmount = one.amount;
        // The case's number comes from its address, so the loop has to go over the table by
        // reference.
        EXPECT_EQ(Inked(), one.inked) << "case " << &one - kCases;
    }
    // Sizing is still Stretch from the last case. Three quarters clockwise from the top cover all
    // but the upper left quarter.
    bar.fill = Clockwise;
    bar.fillAmount = 0.75f;
    EXPECT_EQ(At({-10, -10}), kRedPixel);
    EXPECT_EQ(At({-10, 10}), kBlackPixel);
}

TEST_F(DrawingTest, FadedShapesCoverEachPixelOnceAndAdditiveOnesAddLight) {
    GameObject& faded = AddSprite(Root(), "test_red", {0.3f, 0.3f}, Vec2{90, 90}).Object();
    faded.opacity = 0.5f;
    faded.localRotation = 45;
    // The turn by 45 degrees lays the square's diagonals along the axes, so these walks follow the
    // seam between its two triangles whichever way it was split. Half of 255 gives 128; a pixel
    // covered twice would come to about 191, and one missed to 0.
    for (float along = -25; along < 25; ++along) {
        EXPECT_EQ(At({along, 0}), (Pixel{128, 0, 0, 255}));
        EXPECT_EQ(At({0, along}), (Pixel{128, 0, 0, 255}));
    }
    AddSprite(Root(), "test_green").blend = Blend::Additive;
    // Additive green leaves the faded red beneath it as it was.
    EXPECT_EQ(At({}), (Pixel{128, 255, 0, 255}));
}

TEST_F(DrawingTest, EdgesAreSmoothBetweenPixelsAndHaveNoDarkFringe) {
    AddSprite(Root(), "test_dot", {0.5f, 0});
    // Half a pixel of offset puts the dot's edge in the middle of this pixel, which therefore gets
    // half the light.
    EXPECT_NEAR(At({6.5f, 0}).r, 128, 1);

    // The larger z puts the white shade behind the dot. White over white must stay plain white
    // right across the edge, so any darkening there would break the comparison.
    AddShade(Root(), kWhite).Object().localPosition.z = 1;
    EXPECT_EQ(Picture(), (Image{200, 200, kWhitePixel}));
}

TEST_F(DrawingTest, BatchingSavesDrawCallsAndNeverChangesThePicture) {
    constexpr int kCount = 150;
    const std::vector<Sprite> sprites{"test_red", "test_green", "test_frame"};
    // The fixed seed gives the same scene in each run.
    Random random{5};
    for (int index = 0; index < kCount; ++index) {
        SpriteRenderer& one =
            AddSprite(Root(), random.Pick(sprites), {random.Range(-99, 99), random.Range(-99, 99)});
        one.Object().localRotation = random.Range(0.0f, 90.0f);
        one.color.a = random.Range(0.5f, 1.0f);
        one.blend = index % 5 == 0 ? Blend::Additive : Blend::Normal;
    }
    // Kept as a copy, because the same canvas is drawn over below.
    const Image batched = Picture();
    // 150 sprites in fewer than 30 calls: neighbours must share calls although the three sprites
    // are mixed at random and every fifth one adds its light.
    EXPECT_LT(renderer.GetStatistics().drawCalls, kCount / 5);

    std::vector<Placement> placements;
    CollectPlacements(Root(), Component::Role::Graphic, engine.GetScreen().DesignArea(), placements);
    TextureCache textures{canvas};
    GlyphAtlas glyphs;
    canvas.BeginFrame();
    canvas.StartArea({{0, 0}, glm::ivec2{kSize}});
    // The reference picture gives each sprite a draw list of its own, so nothing can be merged
    // across sprites or moved out of order. The two pictures must then agree in each pixel.
    for (const Placement& placement : placements) {
        DrawList alone;
        Painter{alone, glyphs, engine.GetScreen()}.Paint(static_cast<Graphic&>(*placement.component),
                                                         placement);
        for (const DrawList::Batch& batch : alone.Batches())
            canvas.DrawTriangles(textures.Use(*batch.page, 1), batch.vertices);
    }
    EXPECT_TRUE(canvas.Picture() == batched);
}

TEST_F(DrawingTest, NothingBehindAnOpaqueSpriteOverTheWholeViewIsDrawn) {
    // A cover hides what is behind it only if it is said to be opaque, is neither faded nor
    // turned, fills the view, and ends on whole pixels. The cases after the first two each break
    // one of these.
    const struct {
        const char* name;
        Vec2 window;
        void (*change)(SpriteRenderer&);
        bool hides;
    } kCases[] = {
        {"whole", kSize, [](SpriteRenderer&) {}, true},
        {"a larger window", 2.0f * kSize, [](SpriteRenderer&) {}, true},
        {"faded", kSize, [](SpriteRenderer& cover) { cover.Object().opacity = 0.99f; }, false},
        {"smaller", kSize, [](SpriteRenderer& cover) { cover.size = kSize - 1.0f; }, false},
        {"turned", kSize, [](SpriteRenderer& cover) { cover.Object().localRotation = 1; }, false},
        {"not said to be opaque", kSize, [](SpriteRenderer& cover) { cover.opaque = false; }, false},
        {"edges between pixels", {150, 151}, [](SpriteRenderer&) {}, false},
    };
    for (const auto& one : kCases) {
        SCOPED_TRACE(one.name);
        canvas.Resize(one.window);
        GameObject& scene = Root().AddChild("Scene");
        Label& label = AddLabel(scene, "Hidden", {.size = 40});
        SpriteRenderer& sprite = AddSprite(scene, "test_green");
        SpriteRenderer& cover = AddSprite(scene, "test_red", {}, kSize);
        cover.opaque = true;
        one.change(cover);
        Picture();
        // The count is taken with the label and the sprite in place and again without them. If the
        // cover hides them the counts agree, since neither was drawn the first time. The picture
        // couldn't tell, as a full cover looks the same either way.
        const int vertices = renderer.GetStatistics().vertices;

        label.SetEnabled(false);
        sprite.SetEnabled(false);
        Picture();
        EXPECT_EQ(renderer.GetStatistics().vertices == vertices, one.hides);
        // Leaves the root without visible graphics for the next case.
        scene.SetActive(false);
    }
}

TEST_F(DrawingTest, AFrameAtRestIsNotDrawnAgain) {
    SpriteRenderer& sprite = AddSprite(Root(), "test_red");
    AddLabel(Root(), "Rest", {});
    EXPECT_TRUE(renderer.DrawFrame());
    // A frame passes in the engine, yet nothing visible changes, so there is nothing to draw.
    engine.RunFrame();
    EXPECT_FALSE(renderer.DrawFrame());

    sprite.sprite = "test_green";
    EXPECT_TRUE(renderer.DrawFrame());
    // Forces one drawing without any change; the call after it finds the frame at rest again.
    renderer.Invalidate();
    EXPECT_TRUE(renderer.DrawFrame());
    EXPECT_FALSE(renderer.DrawFrame());
}

// The design area is 200 x 200 pixels, with its centre at (100, 100).
TEST_F(DrawingTest, AFrameDrawsAgainOnlyWhereSomethingChanged) {
    // The pixel counts are exact. A sprite of 20 by 20 moved by 4 touches its old and its new
    // place together, 24 * 20 = 480 pixels; the other changes touch one sprite's area, 400.
    const struct {
        const char* name;
        void (*change)(GameObject& scene, SpriteRenderer& moved);
        long long pixels;
    } kCases[] = {
        {"moved", [](GameObject&, SpriteRenderer& moved) { moved.Object().localPosition.x += 4; }, 24 * 20},
        {"recoloured", [](GameObject&, SpriteRenderer& moved) { moved.color = Color::Hex(0x808080); },
         20 * 20},
        {"added under the label",
         [](GameObject& scene, SpriteRenderer&) {
             AddSprite(scene, "test_red", {-70, -70});
         },
         20 * 20},
        {"gone", [](GameObject&, SpriteRenderer& moved) { moved.SetEnabled(false); }, 20 * 20},
    };
    for (const auto& one : kCases) {
        SCOPED_TRACE(one.name);
        GameObject& scene = Root().AddChild("Scene");
        for (const Vec2 place : {Vec2{-40, 40}, Vec2{40, 40}, Vec2{40, -40}})
            AddSprite(scene, "test_green", place);
        SpriteRenderer& moved = AddSprite(scene, "test_red");
        // With z at -1 the label stays last in drawing order, so a sprite added later is put into
        // the middle of the list rather than at its end.
        AddLabel(scene, "Over", {}).Object().localPosition = {0, 80, -1};
        renderer.DrawFrame();

        one.change(scene, moved);
        EXPECT_TRUE(renderer.DrawFrame());
        EXPECT_EQ(renderer.GetStatistics().pixelsDrawn, one.pixels);
        // The partial drawing has to match the complete one, or something was left stale outside
        // the area drawn.
        const Image partial = canvas.Picture();
        renderer.Invalidate();
        EXPECT_TRUE(Picture() == partial);
        // The next case's first DrawFrame clears this scene away, so its removal doesn't count
        // among the pixels measured there.
        scene.SetActive(false);
    }
}

// As in a cascade: sixty pieces in two rows at the top all move at once, too many changes to count one by
// one, and one of them may also go or come. A large sprite that lies among them in the list, and stays, must
// not be drawn again.
TEST_F(DrawingTest, WhenManyThingsMoveAtOnceOnlyWhereTheyWereAndAreIsDrawnAgain) {
    constexpr int kPieces = 60;
    constexpr int kChanging = 10;
    const struct {
        const char* name;
        bool shownBefore;
        bool shownAfter;
    } kCases[] = {
        {"every one moved", true, true},
        {"one gone besides", true, false},
        {"one come besides", false, true},
    };
    for (const auto& one : kCases) {
        SCOPED_TRACE(one.name);
        GameObject& scene = Root().AddChild("Scene");
        std::vector<GameObject*> pieces;
        for (int index = 0; index < kPieces; ++index) {
            // Added halfway through the pieces, so it stands between them in the list, but it
            // reaches only up to y = 20, well below the rows at 80 and 90.
            if (index == kPieces / 2) AddSprite(scene, "test_red", {0, -40}, Vec2{200, 120});
            const Vec2 place{-87.0f + 6 * (index % 30), index < 30 ? 90.0f : 80.0f};
            pieces.push_back(&AddSprite(scene, "test_red", place, Vec2{4, 4}).Object());
        }
        pieces[kChanging]->SetActive(one.shownBefore);
        renderer.DrawFrame();

        // The hidden piece is moved too, so when it comes it appears at a new place, like the
        // rest.
        for (GameObject* piece : pieces)
            piece->localPosition.x += 1;
        pieces[kChanging]->SetActive(one.shownAfter);
        EXPECT_TRUE(renderer.DrawFrame());
        // The limit is 200 * 200 / 8 = 5000 pixels. The strip with both rows is about 180 by 14,
        // some 2500, while the large sprite alone would add 24000.
        EXPECT_LT(renderer.GetStatistics().pixelsDrawn, kSize.x * kSize.y / 8);
        const Image partial = canvas.Picture();
        renderer.Invalidate();
        EXPECT_TRUE(Picture() == partial);
        scene.SetActive(false);
    }
}

// The landscape and a piece that lies still make the backdrop, while another piece keeps moving. When the
// still one moves too, the landscape alone makes the backdrop at once, rather than none for a while, and once
// the piece has lain still again for a while, the backdrop takes it in again. The still one reaches past the
// landscape's edge, where the backdrop must turn black again.
TEST_F(DrawingTest, WhenAPartOfTheBackdropChangesWhatLiesBehindItMakesItAtOnce) {
    AddSprite(Root(), "test_green", {}, Vec2{160, 160});
    GameObject& still = AddSprite(Root(), "test_red", {-80, 80}).Object();
    GameObject& mover = AddSprite(Root(), "test_red", {50, -50}).Object();
    // A second renderer draws the same scene in full for each frame, as the measure for the one
    // under test.
    SoftwareCanvas wholeCanvas{kSize};
    Renderer whole{wholeCanvas, {"test_green", "test_red"}};
    // A fatal assertion inside a lambda leaves only the lambda, so each call is wrapped in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    const auto drawBoth = [&] {
        ASSERT_TRUE(renderer.DrawFrame());
        whole.Invalidate();
        whole.DrawFrame();
        ASSERT_TRUE(canvas.Picture() == wholeCanvas.Picture());
    };
    renderer.DrawFrame();
    for (int frame = 1; frame <= Time::kFramesPerSecond; ++frame) {
        // Alternates between 51 and 50, so there is something to draw in each frame while the
        // other two sprites lie still.
        mover.localPosition.x = 50.0f + frame % 2;
        ASSERT_NO_FATAL_FAILURE(drawBoth());
    }
    // Later counts are measured from here, as it is only certain that at least one backdrop was
    // made by now.
    const int backdrops = renderer.GetStatistics().backdropsDrawn;
    ASSERT_GE(backdrops, 1);

    still.localPosition.y -= 1;
    mover.localPosition.x += 2;
    ASSERT_NO_FATAL_FAILURE(drawBoth());
    EXPECT_EQ(renderer.GetStatistics().backdropsDrawn, backdrops + 1);
    for (int frame = 1; frame <= 10; ++frame) {
        mover.localPosition.x = 50.0f + frame % 2;
        ASSERT_NO_FATAL_FAILURE(drawBoth());
    }
    // Ten frames are too few for the piece to count as lying still, so no further backdrop may be
    // made yet.
    EXPECT_EQ(renderer.GetStatistics().backdropsDrawn, backdrops + 1);
    for (int frame = 1; frame <= Time::kFramesPerSecond; ++frame) {
        mover.localPosition.x = 50.0f + frame % 2;
        ASSERT_NO_FATAL_FAILURE(drawBoth());
    }
    EXPECT_EQ(renderer.GetStatistics().backdropsDrawn, backdrops + 2);
}

TEST_F(DrawingTest, WhatMovesOnlyForLooksIsDrawnTenTimesASecond) {
    GameObject& idle = AddSprite(Root(), "test_red").Object();
    idle.ambient = true;
    GameObject& other = AddSprite(Root(), "test_green", {50, 0}).Object();
    renderer.DrawFrame();
    int drawn = 0;
    for (int frame = 1; frame <= Time::kFramesPerSecond; ++frame) {
        // Takes the places 1, 2, 3, 0 in turn, so the sprite differs from the frame before each
        // time and only the renderer's own pacing holds drawings back.
        idle.localPosition.x = static_cast<float>(frame % 4);
        drawn += renderer.DrawFrame();
    }
    // With 60 frames a second and one ambient drawing in six frames, that makes 10.
    EXPECT_EQ(drawn, Time::kFramesPerSecond / Renderer::kFramesPerAmbientDrawing);

    idle.localPosition.x += 1;
    other.localPosition.y += 1;
    // A change to an ordinary object is drawn at once and takes the waiting ambient change along,
    // which the comparison with a full drawing confirms.
    EXPECT_TRUE(renderer.DrawFrame());
    const Image partial = canvas.Picture();
    renderer.Invalidate();
    EXPECT_TRUE(Picture() == partial);
}

// At rest, what stands still is drawn once into the backdrop, but not what lies over something that moves:
// the areas draw over the backdrop. A sprite that moves under one that the backdrop holds must let go of it.
TEST_F(DrawingTest, AtRestTheBackdropHoldsWhatStandsStillAndNothingOverWhatMoves) {
    AddSprite(Root(), "test_green", {}, Vec2{160, 160});
    GameObject& mover = AddSprite(Root(), "test_red", {-70, 0}).Object();
    mover.ambient = true;
    AddSprite(Root(), "test_frame", {40, 0}, Vec2{30, 30});
    SoftwareCanvas wholeCanvas{kSize};
    Renderer whole{wholeCanvas, {"test_green", "test_red"}};
    renderer.DrawFrame();
    int drawn = 0;
    // The mover goes one pixel every five frames, from -70 to 89. The frame spans 25 to 55, so the
    // mover, 10 pixels to each side of its centre, lies under it from about 15 to 65.
    for (int frame = 0; frame < 160 * 5; ++frame) {
        mover.localPosition.x = -70 + frame / 5;
        // When nothing was drawn, the canvas may lag behind the scene on purpose, so the pictures
        // are compared only after a drawing.
        if (!renderer.DrawFrame()) continue;
        ++drawn;
        whole.Invalidate();
        whole.DrawFrame();
        ASSERT_TRUE(canvas.Picture() == wholeCanvas.Picture()) << "drawing " << drawn;
    }
    // One when it stood far from the frame, one when it had passed it.
    EXPECT_GE(renderer.GetStatistics().backdropsDrawn, 2);
}

TEST_F(DrawingTest, AFrameMayBeSkippedOnlyWhileWhatMovesForLooksWaitsForItsDrawing) {
    GameObject& idle = AddSprite(Root(), "test_red").Object();
    idle.ambient = true;
    GameObject& other = AddSprite(Root(), "test_green", {50, 0}).Object();
    renderer.DrawFrame();
    // Nothing is waiting to be drawn, so the next frame has to be looked at.
    EXPECT_FALSE(renderer.MaySkipFrame());

    idle.localPosition.x = 1;
    // This call is itself the first of the five frames that wait, which leaves 6 - 2 = 4 to skip.
    EXPECT_FALSE(renderer.DrawFrame());
    int skipped = 0;
    for (; renderer.MaySkipFrame(); ++skipped)
        renderer.SkipFrame();
    // The sixth frame draws, as it would have without skipping.
    EXPECT_EQ(skipped, Renderer::kFramesPerAmbientDrawing - 2);
    EXPECT_TRUE(renderer.DrawFrame());
    // So the window may sleep through the five after a drawing at once.
    EXPECT_EQ(renderer.FramesThatMaySkip(), Renderer::kFramesPerAmbientDrawing - 1);
    // Skipping several frames in one call must count like skipping them one by one: the next
    // change for looks is drawn straight away.
    renderer.SkipFrame(Renderer::kFramesPerAmbientDrawing - 1);
    EXPECT_FALSE(renderer.MaySkipFrame());
    idle.localPosition.x = 2;
    EXPECT_TRUE(renderer.DrawFrame());

    other.localPosition.y = 1;
    EXPECT_TRUE(renderer.DrawFrame());
    // After a drawing caused by an ordinary object, skipping is not allowed until a DrawFrame has
    // found that only an ambient change is waiting.
    EXPECT_FALSE(renderer.MaySkipFrame());
    idle.localPosition.x = 3;
    EXPECT_FALSE(renderer.DrawFrame());
    EXPECT_TRUE(renderer.MaySkipFrame());
    // A forced drawing is due at once and ends the permission to skip.
    renderer.Invalidate();
    EXPECT_FALSE(renderer.MaySkipFrame());
}

TEST_F(DrawingTest, AWindowDrawsWhatDriftsAtEveryOtherDrawingOfWhatMovesForLooks) {
    // Without this call the test would not be about a slower pace: drifting objects are to be
    // drawn less often than ambient ones only after it.
    renderer.SlowDrift();
    GameObject& cloud = AddSprite(Root(), "test_green", {-60, 0}).Object();
    cloud.drifts = true;
    GameObject& idle = AddSprite(Root(), "test_red", {0, 60}).Object();
    idle.ambient = true;
    GameObject& other = AddSprite(Root(), "test_red", {0, -60}).Object();
    renderer.DrawFrame();
    const auto drawingsInASecond = [&](bool idleMoves) {
        int drawn = 0;
        for (int frame = 1; frame <= Time::kFramesPerSecond; ++frame) {
            // Half a pixel a frame moves the cloud by 30 in each second measured, so the two
            // rounds take it from -60 to 0, where the check at the centre expects it.
            cloud.localPosition.x += 0.5f;
            if (idleMoves) idle.localPosition.x = static_cast<float>(frame % 4);
            drawn += renderer.DrawFrame();
        }
        return drawn;
    };
    EXPECT_EQ(drawingsInASecond(false), Time::kFramesPerSecond / Renderer::kFramesPerDrift);
    // When an ambient object moves as well, the drawings follow its faster pace; the drifting
    // cloud adds none of its own.
    EXPECT_EQ(drawingsInASecond(true), Time::kFramesPerSecond / Renderer::kFramesPerAmbientDrawing);

    // Anything else is drawn at once, and what drifts with it where it was held.
    cloud.localPosition.x = 60;
    other.localPosition.x = 1;
    EXPECT_EQ(At({0, 0}), kGreenPixel);
    EXPECT_NE(At({60, 0}), kGreenPixel);
    // Each call to At draws a frame, so the empty body still lets time pass. The bound ends the
    // loop if the cloud never reaches its new place.
    for (int frame = 0; frame < Renderer::kFramesPerDrift && At({60, 0}) != kGreenPixel; ++frame) {
    }
    EXPECT_EQ(At({60, 0}), kGreenPixel);
    // A fresh renderer has held nothing back, so its picture shows where everything really stands.
    SoftwareCanvas wholeCanvas{kSize};
    Renderer whole{wholeCanvas, {"test_green", "test_red"}};
    whole.DrawFrame();
    EXPECT_TRUE(canvas.Picture() == wholeCanvas.Picture());
}

TEST_F(DrawingTest, ATextureIsLetGoOnlyWhenLongOutOfSight) {
    AddSprite(Root(), "test_green", {50, 0});
    SpriteRenderer& red = AddSprite(Root(), "test_red");
    renderer.DrawFrame();
    const std::size_t both = renderer.GetStatistics().textureBytes;

    red.SetEnabled(false);
    renderer.DrawFrame();
    EXPECT_EQ(renderer.GetStatistics().textureBytes, both);
    // Ninety seconds' worth of DrawFrame calls, without running the engine: the renderer measures
    // disuse by its own frames.
    for (int frame = 0; frame < 90 * Time::kFramesPerSecond; ++frame)
        renderer.DrawFrame();
    // The two sprites' textures are equally large, so half the bytes remain when one is let go.
    // Showing the sprite again must bring its texture back.
    EXPECT_EQ(renderer.GetStatistics().textureBytes, both / 2);
    red.SetEnabled(true);
    EXPECT_EQ(At({}), kRedPixel);
}

TEST_F(DrawingTest, WhatACoverHidesKeepsItsTexture) {
    AddSprite(Root(), "test_red");
    SpriteRenderer& cover = AddSprite(Root(), "test_green", {}, kSize);
    cover.opaque = true;
    renderer.DrawFrame();
    const std::size_t both = renderer.GetStatistics().textureBytes;
    // The same ninety seconds that cost the switched-off sprite its texture in the test above;
    // being merely covered must not count as being out of sight.
    for (int frame = 0; frame < 90 * Time::kFramesPerSecond; ++frame)
        renderer.DrawFrame();
    EXPECT_EQ(renderer.GetStatistics().textureBytes, both);
}

TEST_F(DrawingTest, AWindowOfAnotherShapeShowsTheSurroundBesideTheGame) {
    // Five times its size, the blue shade would cover the whole window if it weren't cut at the
    // edge of the game's area.
    AddShade(Root(), Color::Hex(0x0000ff)).Object().SetScale(5);
    for (const Vec2 outward : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        // Small enough for the pages to be halved.
        canvas.Resize(outward.x != 0 ? Vec2{200, 80} : Vec2{80, 200});
        // In a window of 200 by 80 the game's 200 units fit the height, so a pixel is 2.5 units
        // and the window reaches 250 to either side. The game ends at 100; 110 lies just outside
        // it and 240 near the window's edge.
        EXPECT_EQ(At(outward * 98.0f), kBluePixel);
        EXPECT_EQ(At(outward * 110.0f), kRedPixel);
        EXPECT_EQ(At(outward * 240.0f), kGreenPixel);
    }
}

TEST_F(DrawingTest, ParticlesAreAFunctionOfTheirAge) {
    auto& particles = Root().Add<ParticleSystem>(ParticleSettings{.sheet = {"test_red", "test_green"},
                                                                  .count = 1,
                                                                  .lifetime = 1,
                                                                  .angle = 0,
                                                                  .speed = 60,
                                                                  .gravity = {0, -80}});
    // Holds the particle at the middle of a sheet of two sprites, which is where the second, green
    // one begins.
    particles.SetFrameRange(0.5f, 0.5f);
    EXPECT_EQ(Inked(), Rect{});

    particles.Play();
    Player::Wait(0.5);
    // After 0.5 s the particle has gone 60 * 0.5 = 30 across and 80 * 0.5 * 0.5 / 2 = 10 down.
    EXPECT_EQ(Inked(), Rect::Centred({30, -10}, {20, 20}));
    EXPECT_EQ(At({30, -10}), kGreenPixel);
    Player::Wait(0.3);
    // At 0.8 s the centre is at (48, -25.6), so this point is well inside the sprite, and the half
    // value comes from fading rather than from an edge.
    EXPECT_NEAR(At({48, -25}).g, 128, 1);
    Player::Wait(0.2);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(Inked(), Rect{});
}

TEST_F(DrawingTest, LoopingParticlesKeepTheirNumberAndDrawingUsesNoRandomNumbers) {
    Root().Add<ParticleSystem>(ParticleSettings{.sheet = {"test_red"},
                                                .count = 5,
                                                .duration = 0.5f,
                                                .loop = true,
                                                .playOnEnable = true,
                                                .lifetime = 1.2f,
                                                .speed = {10, 40}});
    // A copy of the generator as it stands now. If playing or drawing the particles took numbers
    // from the shared one, the two would give different values at the end.
    Random looks = Random::Looks();
    Player::Wait(30.05);
    // Five particles in 0.5 s is one every 0.1 s, and each lives 1.2 s, so 12 are alive, with six
    // vertices for the two triangles of each. The odd 0.05 s keeps the count away from the moment
    // of a birth.
    EXPECT_EQ(renderer.BuildDrawList().VertexCount(), 12 * 6);
    EXPECT_EQ(Random::Looks().Next(), looks.Next());
}

TEST_F(DrawingTest, AnUnknownSpriteIsReportedAndDrawsNothing) {
    AddSprite(Root(), "no_such_sprite", {}, kSize);
    AddSprite(Root(), "", {}, kSize);
    EXPECT_EQ(Inked(), Rect{});
    // Exactly one report is expected, and it must name the sprite.
    EXPECT_THAT(log.TakeMissing(), ElementsAre(HasSubstr("no_such_sprite")));
}

TEST_F(DrawingTest, AMalformedIndexIsRefusedWhole) {
    const TemporaryFolder folder;
    // The new folder holds no index yet, which must also end in a FileError.
    EXPECT_THROW(SpriteCatalog::Load(folder.Path()), FileError);
    // Two sound lines, so that the bad one added below is always the third, as the message has to
    // say.
    const std::string good = "page\tp.png\t8\t8\nsprite\thalf_read\tp.png\t0\t0\t4\t4\t4\t4\t0\t0\t0\t0\n";
    // In turn: a sprite with too few fields, a page that was not declared, a page with impossible
    // measures, and an unknown word.
    for (const char* bad :
         {"sprite\tshort\tp.png\t0\t0", "white\tother.png\t1\t1", "page\tq.png\t0\tx", "what"}) {
        Files::WriteWhole(folder / "sprites.txt", good + bad);
        EXPECT_THAT([&] { SpriteCatalog::Load(folder.Path()); },
                    testing::ThrowsMessage<FileError>(HasSubstr("sprites.txt: line 3")));
    }
    // The sprite on the second line was sound, but nothing of a refused index may reach the
    // catalogue.
    EXPECT_EQ(SpriteCatalog::Find("half_read"), nullptr);
}

}  // namespace
}  // namespace snackvolt
