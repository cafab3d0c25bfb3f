#pragma once

#include "Engine/Drawing/Color.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/CanvasScaler.h"

/// The one look of every screen: colours, type, spacing, shapes and timing, in canvas units of the
/// reference canvas (1284 x 2778, y up). Scenes name these; they write no sizes or colours of their own.
namespace Kavelo::Theme {

// ---- Colours ----
inline constexpr Color FeltCentre = Color::FromHex(0x1C7A6C);
inline constexpr Color FeltEdge = Color::FromHex(0x0E4743);
inline constexpr Color PanelFill = Color::FromHex(0x0A2F2E);
/// The thin lighter rim around a modal card, so that it stands off the dimmed table.
inline constexpr Color PanelRim = Color::FromHex(0x1B5B55);
inline constexpr Color QuietFill = Color::FromHex(0x1B5B55);
inline constexpr Color BoneFaceTop = Color::FromHex(0xFFFBF0);
inline constexpr Color BoneFaceBottom = Color::FromHex(0xF0E6CE);
inline constexpr Color BoneEdge = Color::FromHex(0xBFAE86);
inline constexpr Color BoneDivider = Color::FromHex(0xC9BC9C);
inline constexpr Color Text = Color::FromHex(0xFFFBF0);
inline constexpr Color SecondaryText = Color::FromHex(0xA9CFC6);
inline constexpr Color TextOnGold = Color::FromHex(0x14232B);
inline constexpr Color Accent = Color::FromHex(0xFFC24B);
inline constexpr Color Warning = Color::FromHex(0xFF6B5A);
inline constexpr Color Online = Color::FromHex(0x5FE0B7);
/// The pips of one to six in the coloured set.
inline constexpr Color Pips[6] = {Color::FromHex(0x1E88C7), Color::FromHex(0x2E9E5B),
    Color::FromHex(0xD8402F), Color::FromHex(0x7A4FC4), Color::FromHex(0xE08600), Color::FromHex(0x14232B)};
/// The lip under a raised control: the control's own colour pressed into the felt. A gradient, since
/// the art has no soft shadows.
inline constexpr Color Lip = Color::FromHex(0x061E1D, 0.55f);
inline constexpr Color GoldLip = Color::FromHex(0xC98A1E);
/// The lower end of a gold face: the light comes from above.
inline constexpr Color AccentLow = Color::FromHex(0xF7B336);
/// The table dimmed behind a modal.
inline constexpr Color Scrim = Color::FromHex(0x04100F, 0.62f);
/// Where the felt's light falls: a little above the middle, behind the title.
inline constexpr float FeltLightX = 0.5f;
inline constexpr float FeltLightY = 0.62f;

// ---- Type ----
inline constexpr const char* Black = "Lato-Black";
inline constexpr const char* Bold = "Lato-Bold";
/// No text is smaller than this, whatever the screen.
inline constexpr float MinTextSize = 34;
/// A line's box for a font size: room for ascenders and descenders.
inline constexpr float LineBox = 1.3f;

inline const LabelStyle Display {.Font = Black, .Size = 210, .Fill = Text};
inline const LabelStyle Title {.Font = Black, .Size = 96, .Fill = Accent};
inline const LabelStyle Heading {.Font = Black, .Size = 64, .Fill = Text, .Align = TextAlign::Left};
inline const LabelStyle Body {.Font = Bold, .Size = 48, .Fill = Text};
/// Body text that explains rather than says: notes under a control, empty lists.
inline const LabelStyle QuietBody {.Font = Bold, .Size = 48, .Fill = SecondaryText};
inline const LabelStyle Caption {.Font = Bold, .Size = 40, .Fill = SecondaryText, .Align = TextAlign::Left};
/// Small capitals of the stat pills: BOARD, BONEYARD.
inline const LabelStyle PillName {.Font = Black, .Size = 36, .Fill = SecondaryText};
inline const LabelStyle PillValue {.Font = Black, .Size = 52, .Fill = Text};
inline const LabelStyle Score {.Font = Black, .Size = 150, .Fill = Text};
inline const LabelStyle ScoreName {.Font = Bold, .Size = 48, .Fill = SecondaryText};
inline const LabelStyle ButtonText {.Font = Black, .Size = 54, .Fill = Text};
inline const LabelStyle BadgeText {.Font = Black, .Size = 38, .Fill = Text};

// ---- Spacing ----
inline constexpr float Gap = 48;
inline constexpr float SmallGap = 28;
inline constexpr float TinyGap = 12;
inline constexpr float ScreenMargin = 64;
/// Menus keep to a phone's column, also on a wide window.
inline constexpr float ContentWidth = 1140;
/// The game's name over the fan of bones.
inline constexpr float TitleWidth = 860;
inline constexpr float PanelPadding = 64;
inline constexpr float CardPadding = 40;

// ---- Shapes ----
inline constexpr float TouchTarget = 132;
inline constexpr float ButtonHeight = 152;
inline constexpr float ButtonRadius = 36;
inline constexpr float LipDepth = 12;
inline constexpr float CardHeight = 236;
inline constexpr float CardRadius = 40;
inline constexpr float PanelRadius = 56;
inline constexpr float RimWidth = 5;
inline constexpr float IconButtonSize = 132;
inline constexpr float IconSize = 64;
inline constexpr float ChevronSize = 56;
inline constexpr float ChoiceHeight = 132;
inline constexpr float CheckSize = 44;
inline constexpr float BadgeSize = 64;
inline constexpr float PillHeight = 88;
inline constexpr float PillPadding = 32;
inline constexpr float ToastHeight = 132;
inline constexpr float BannerHeight = 168;
/// A standing bone is twice as tall as it is wide.
inline constexpr float CardBoneWidth = 84;
inline constexpr float HeroBoneWidth = 200;
inline constexpr float HeroFanAngle = 12;
inline constexpr float HeroFanSpread = 190;
inline constexpr float HeroFanDrop = 34;
inline constexpr float AvatarSize = 210;

// ---- Motion ----
inline constexpr double PanelDuration = 0.3;
inline constexpr double BannerDuration = 0.25;
/// A panel grows to its size from this share as it eases in.
inline constexpr float PanelEnterScale = 0.92f;
inline constexpr double ToastShownFor = 2.5;

// ---- Canvas ----
inline const CanvasScaler Scaler {.ReferenceSize = {1284, 2778}, .Match = 0.5f};

/// The same style with its lines aligned another way.
inline LabelStyle Aligned(LabelStyle style, TextAlign align)
{
    style.Align = align;
    return style;
}

} // namespace Kavelo::Theme
