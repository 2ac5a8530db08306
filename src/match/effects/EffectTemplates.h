/*
 * Holds the recipe for each effect as a Template member that the EffectManager hands to the
 * ObjectPool. Most recipes are lists of emitters, joined by Particles, or by FramedParticles where
 * the caller's frame is to pick the debris. The others name a Build function that puts the
 * components on an object. All members are filled in when the struct is constructed, and the
 * colour lists at the top feed the recipes below them.
 */
#pragma once

#include "match/effects/Comet.h"
#include "match/effects/Emitters.h"
#include "match/effects/ItemEffect.h"
#include "match/effects/LineEffect.h"
#include "match/effects/SignEffect.h"

// In the emitters' namespace, so that the table reads without prefixes.
namespace snackvolt::Emitters {

/// What each of the stage's effects is made of. The EffectManager owns the one instance.
struct EffectTemplates {
    // The colour lists must stay above the templates. Members are initialised in the order of
    // their declaration, and a template that uses a list declared after it would read a vector
    // that isn't constructed yet.
    const std::vector<Color> kGold{Color::Hex(0xffe14d), Color::Hex(0xffc933)};
    const std::vector<Color> kFire{Color::Hex(0xffb02e), Color::Hex(0xff7a1f)};
    // A single shade, like kJam, but still a list, because Coloured is given a list in every
    // recipe.
    const std::vector<Color> kElectric{Color::Hex(0x8fe3ff)};
    const std::vector<Color> kCream{Color::Hex(0xfff6e0), Color::Hex(0xffe6bd)};
    const std::vector<Color> kSoot{Color::Hex(0x6b6480), Color::Hex(0x8d86a3)};
    const std::vector<Color> kJam{Color::Hex(0xff5c9d)};

    // Pieces
    Template PF_DefaultEffect{"PF_DefaultEffect", ItemEffect::Build};
    // The frame is the piece colour's index from ShardFrame, so the shard sheet has to keep the
    // order of the palettes, with RED at 0.
    Template PF_DefaultPiece =
        FramedParticles("PF_DefaultPiece", {Flash(120, 0.22f), Rings(104, 0.3f), Debris(ShardSheet(), 8)});
    // Takes the same frames as PF_DefaultPiece and plays together with the powder for a normal
    // piece.
    Template PF_NormalEffect =
        FramedParticles("PF_NormalEffect", {Rays(110, 0.25f), Debris(ShardSheet(), 12)});
    // LineBombEffect tints the first particle of the running effect. Keep this in mind before
    // changing the order of the list.
    Template PF_LineBombEffect = Particles("PF_LineBombEffect", {Flash(170, 0.35f), Rays(125, 0.28f)});
    Template PF_ItemChangeEffect =
        Particles("PF_ItemChangeEffect", {Coloured(Flash(170, 0.45f), kGold), Rings(140, 0.4f),
                                          Coloured(Stars(8, 70), kGold), Sparkles(6, 60, 0.5f)});
    Template PF_BlockEffect =
        Particles("PF_BlockEffect", {Coloured(Rays(150, 0.4f), kGold), Gather(10, 70, 0.25f)});
    Template PF_SpiralEffect =
        Particles("PF_SpiralEffect", {Rings(104, 0.3f), Debris({"fx_crumb_liquorice"}, 9)});
    Template PF_DonutEffect =
        Particles("PF_DonutEffect", {Rings(104, 0.3f), Confetti(Debris({"fx_dot"}, 10, 9)),
                                     Debris({"fx_crumb_bread", "fx_cream_pink"}, 8)});
    // The first half of the time bomb. It is framed, because its steel shards are chosen by the
    // piece colour's index.
    Template PF_TimeBombEffect =
        FramedParticles("PF_TimeBombEffect", {Puffs(5, 50, 0.5f), Debris(ShardSheet("fx_steel"), 12)});
    // The second half, played at the same position with a tint from kBlast. Its layers have no
    // colour list of their own.
    Template PF_TimeBombEffect2 =
        Particles("PF_TimeBombEffect2", {Flash(190, 0.3f), Rings(170, 0.4f), Sparks(8, 90, 0.35f)});
    // Built by hand and not from emitters, so the manager must fetch it without asking for a
    // ParticleManager.
    Template PF_ChameleonEffect{"PF_ChameleonEffect", BuildChameleonPuff};
    // Each layer but the Flash gets its own colour list, as BigBrustEffect passes no colour.
    Template PF_BigBrustEffect = Particles(
        "PF_BigBrustEffect",
        {Coloured(Puffs(16, 260, 1.1f), kSoot), Coloured(Solid(Rays(720, 0.6f, 2)), kFire), Flash(460, 0.45f),
         Coloured(Rings(1000, 0.7f, 2), kFire), Coloured(Solid(Sparks(22, 380, 0.7f)), kGold)});

    // Abilities and boosters
    Template PF_BombEffect =
        Particles("PF_BombEffect", {Puffs(10, 105, 0.6f), Rays(370, 0.42f), Flash(380, 0.4f),
                                    Flash(220, 0.25f), Rings(330, 0.42f, 2), Sparks(14, 160, 0.45f)});
    // Also played with a tint from kBlast, but only the Flash is without a gold list.
    Template PF_BonusBombEffect = Particles(
        "PF_BonusBombEffect", {Coloured(Rays(300, 0.4f), kGold), Flash(240, 0.3f),
                               Coloured(Rings(290, 0.42f), kGold), Coloured(Stars(10, 140), kGold)});
    Template PF_BombBigEffect = Particles(
        "PF_BombBigEffect", {Coloured(Rings(680, 0.6f, 4), kGold), Coloured(Solid(Rays(680, 0.8f, 2)), kFire),
                             Coloured(Puffs(16, 200, 0.95f), kFire), Coloured(Solid(Rays(440, 0.65f)), kGold),
                             Flash(330, 0.55f), Coloured(Solid(Sparks(20, 310, 0.8f)), kGold)});
    // Played without a tint or a frame, so the recipe alone sets its colours, mostly through
    // Confetti.
    Template PF_RainBowX2Effect =
        Particles("PF_RainBowX2Effect", {Confetti(Rings(1150, 0.7f, 3)), Confetti(Solid(Rays(860, 0.5f, 5))),
                                         Flash(520, 0.7f), Confetti(Solid(Sparks(28, 440, 0.9f))),
                                         Sparkles(18, 400, 0.9f), Confetti(Stars(40, 430))});
    Template PF_BigShotEffect = Particles(
        "PF_BigShotEffect", {Coloured(Rays(380, 0.4f), kGold), Rings(340, 0.4f), Sparks(12, 200, 0.4f)});
    Template PF_CashItemEffect =
        Particles("PF_CashItemEffect",
                  {Coloured(Rays(300, 0.5f), kElectric), Flash(220, 0.35f),
                   Coloured(Rings(260, 0.45f, 2), kElectric), Coloured(Sparks(14, 150, 0.45f), kGold)});
    Template PF_HammerEffect =
        Particles("PF_HammerEffect", {Rings(200, 0.35f), Coloured(Solid(Rays(230, 0.3f)), kGold),
                                      Coloured(Puffs(7, 70, 0.5f), kCream), Coloured(Stars(9, 110), kGold)});
    Template PF_SmokeEffect =
        Particles("PF_SmokeEffect",
                  {Rings(310, 0.4f), Coloured(Puffs(16, 115, 0.75f), kCream), Confetti(Stars(10, 150))});
    // AuraEffect tints this for the piece, hangs it just behind and limits its loop to ten
    // seconds.
    Template PF_AuraEffect = Particles("PF_AuraEffect", {Halo(150)});
    Template PF_RainbowPopEffect = Particles(
        "PF_RainbowPopEffect", {Flash(260, 0.35f), Confetti(Rings(340, 0.5f, 3)), Confetti(Stars(18, 170))});
    // Serves the owl as well as the rainbow, since both go through LaunchComet. The comet gets its
    // tint, way and duration at Launch, so nothing about them is fixed here.
    Template PF_RainbowEffect{"PF_RainbowEffect", Comet::Build};
    // Tinted through GetColor and then hung on the object that it rides on.
    Template PF_ButterflyEffect = Particles("PF_ButterflyEffect", {Glitter(34, 0.8f)});
    // GetLineEffect hands this out unstarted, so the recipe only names the builder.
    Template PF_LineEffect{"PF_LineEffect", LineEffect::Build};
    Template PF_SignEffect{"PF_SignEffect", SignEffect::Build};

    // Panels
    Template PF_WaferEffect = FramedParticles(
        "PF_WaferEffect",
        {Debris({"fx_crumb_vanilla", "fx_crumb_vanilla", "fx_crumb_pink", "fx_crumb_pink"}, 9, 28)});
    // WaferEffect2 passes a frame too, but with a single sprite there is no variant to pick.
    Template PF_WaferEffect2 = Particles("PF_WaferEffect2", {Debris({"fx_crumb_cocoa"}, 9, 28)});
    Template PF_BreadEffect = Particles(
        "PF_BreadEffect", {Coloured(Puffs(5, 48, 0.45f), kCream), Debris({"fx_crumb_bread"}, 11, 30)});
    Template PF_BreadEffect2 =
        Particles("PF_BreadEffect2",
                  {Debris({"fx_crumb_bread", "fx_cream_vanilla", "fx_cream_pink", "fx_cream_cocoa"}, 8)});
    Template PF_LollyCageEffect =
        Particles("PF_LollyCageEffect", {Sparkles(4, 50, 0.4f), Debris({"fx_cane"}, 8, 32)});
    Template PF_LollyCageEffect2 =
        Particles("PF_LollyCageEffect2", {Rings(120, 0.3f), Debris({"fx_cane"}, 4, 24)});
    Template PF_IceCageEffect =
        Particles("PF_IceCageEffect",
                  {Coloured(Flash(130, 0.3f), kElectric), Sparkles(6, 60, 0.5f), Debris({"fx_ice"}, 10, 26)});
    // Six frames for four looks: the mint cream stands at 2 and 3, the cocoa cream at 4 and 5. New
    // sprites belong at the end, or the callers' frames change their meaning.
    Template PF_IceCreamEffect =
        FramedParticles("PF_IceCreamEffect", {Debris({"fx_cream_pink", "fx_crumb_bread", "fx_cream_mint",
                                                      "fx_cream_mint", "fx_cream_cocoa", "fx_cream_cocoa"},
                                                     10, 26)});
    Template PF_CakeEffect =
        Particles("PF_CakeEffect",
                  {Debris({"fx_crumb_cocoa", "fx_cream_pink", "fx_cream_vanilla", "fx_juice_01"}, 11, 26)});
    Template PF_JamEffect =
        Particles("PF_JamEffect", {Coloured(Rings(110, 0.35f), kJam), Debris({"fx_jam"}, 6, 18)});
    // The frame picks from a sheet of bread crumbs here, and not from a list of sprite names.
    Template PF_CrackerEffect =
        FramedParticles("PF_CrackerEffect",
                        {Coloured(Puffs(4, 44, 0.4f), kCream), Debris(ShardSheet("fx_crumb_bread"), 12, 26)});
    // Frame 0 is the padlock, 1 the coin, and 2 and 3 both the glass.
    Template PF_BottleEffect = FramedParticles(
        "PF_BottleEffect",
        {Coloured(Rays(140, 0.3f), kGold), Debris({"fx_padlock", "fx_coin", "fx_glass", "fx_glass"}, 8, 26)});
    Template PF_BottleEffect2 =
        Particles("PF_BottleEffect2",
                  {Coloured(Rays(130, 0.3f), kGold), Sparkles(6, 56, 0.45f), Debris({"fx_padlock"}, 1, 34)});
    Template PF_BottleEffect3 =
        Particles("PF_BottleEffect3",
                  {Coloured(Rings(120, 0.3f), kGold), Sparkles(4, 50, 0.45f), Debris({"fx_padlock"}, 1, 34)});
    // Takes its tint from the colour given to BottleShine, so neither layer is Coloured.
    Template PF_BottleShine = Particles("PF_BottleShine", {Flash(150, 0.7f), Glitter(14, 0.3f)});
    Template PF_MagicColorEffect =
        Particles("PF_MagicColorEffect", {Confetti(Rings(130, 0.4f, 3)), Confetti(Gather(12, 56, 0.35f))});
    // The leaf is named twice and the coin once, so leaves fill two of the three places in the
    // list.
    Template PF_S_TreeEffect =
        Particles("PF_S_TreeEffect", {Sparkles(4, 50, 0.45f), Debris({"fx_leaf", "fx_leaf", "fx_coin"}, 9)});
    Template PF_BaubleTreeEffect = Particles(
        "PF_BaubleTreeEffect",
        {Coloured(Flash(100, 0.4f), kGold), Coloured(Stars(6, 50), kGold), Debris({"fx_leaf"}, 3, 20)});
    Template PF_SteleHideEffect =
        Particles("PF_SteleHideEffect", {Debris({"fx_turf", "fx_leaf", "fx_crumb_cocoa"}, 9)});

    // PF_ChameleonEffect names this function above its declaration, which works because
    // initialisers inside a class see all of its members. It is static, so that it can be called
    // with just the object to fill, before the struct is fully constructed.
    static void BuildChameleonPuff(GameObject& object);
};

}  // namespace snackvolt::Emitters
