#pragma once

#include "Engine/Graphics/Label.h"
#include "Scenes/Theme/Theme.h"
#include "UI/Game/GameLayout.h"

/// The table's own measures, in canvas units, beside the theme that every screen shares. The bones'
/// sizes come from the table's metrics; these place the panels around them.
namespace Kavelo::TableLook {

// ---- Panels, from the top of the safe area down ----
/// Between a panel and the edge of the safe area, and between stacked parts.
inline constexpr float Edge = 24;
inline constexpr float PanelRadius = Theme::PanelRadius;
inline constexpr float PanelInset = 28;
inline constexpr float NavRowHeight = Theme::IconButtonSize;
inline constexpr float HudAvatarSize = 176;
inline constexpr float PlayersRowHeight = 196;
inline constexpr float TopPanelHeight = PanelInset + NavRowHeight + PlayersRowHeight + PanelInset;
/// The opponent's face-down bones: one row, as wide as seven side by side; a longer hand closes up.
inline constexpr float OpponentHandWidth =
    7 * (GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::BadGuyHand) + 9) + 40;
inline constexpr float OpponentHandHeight =
    2 * GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::BadGuyHand) + 64;
/// The player's bones standing in the bottom panel, with room above and below them.
inline constexpr float HandBoneHeight =
    2 * GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::GoodGuyHand);
inline constexpr float HandPanelHeight = HandBoneHeight + 2 * 36;
/// The mark over the stack of bones beyond an edge of a long hand, with how many lie there.
inline constexpr float HandMarkWidth = 104;
inline constexpr float HandMarkHeight = 64;
inline constexpr float StatsRowHeight = Theme::IconButtonSize;
/// The online dot on the opponent's picture.
inline constexpr float OnlineDotSize = 48;
inline constexpr float RingWidth = 8;
inline constexpr float SpinnerSize = 72;

// ---- Boneyard ----
inline constexpr float BoneyardTitleHeight = 72;
inline constexpr float BoneyardRim = 6;

// ---- Motion ----
/// The score banner: it pops up by the scorer, holds, and flies into the score.
inline constexpr double BannerTime = 0.9;
inline constexpr double BannerHalfway = 0.45;
inline constexpr double BadgeTime = 0.25;

// ---- Type ----
inline const LabelStyle Description {.Font = Theme::Black, .Size = 54, .Fill = Theme::Accent};
inline const LabelStyle HudName {
    .Font = Theme::Bold, .Size = 42, .Fill = Theme::SecondaryText, .Align = TextAlign::Left};
inline const LabelStyle HudScore {
    .Font = Theme::Black, .Size = 104, .Fill = Theme::Text, .Align = TextAlign::Left};
inline const LabelStyle ScoreBanner {.Font = Theme::Black, .Size = 96, .Fill = Theme::Accent};
inline const LabelStyle ScoreBannerShadow {.Font = Theme::Black, .Size = 96, .Fill = Theme::Lip};
inline const LabelStyle HandMark {.Font = Theme::Black, .Size = 40, .Fill = Theme::TextOnGold};
inline const LabelStyle BoneyardTitle {.Font = Theme::Black, .Size = 56, .Fill = Theme::Text};

/// The same style aligned to the other side, for the opponent's corner.
inline LabelStyle Mirrored(LabelStyle style)
{
    style.Align = TextAlign::Right;
    return style;
}

} // namespace Kavelo::TableLook
