#pragma once

#include "views/design/DS.h"

// The measures of the icon picker and of its tiles and buttons, in points;
// those it shares with the other settings views come from the metrics.
namespace quillet::DS::IconPicker {

// The panel.
inline constexpr double width = 480;
inline constexpr double height = 540;
inline constexpr double dividerOpacity = 0.5;

// The header that previews the current icon.
inline constexpr double headerSpacing = Metrics::spacingM;
inline constexpr double headerHorizontalPadding = 12;
inline constexpr double headerVerticalPadding = 8;
inline constexpr double previewBox = 40;
inline constexpr double previewIcon = 28;
inline constexpr double previewCornerRadius = 10;
inline constexpr double previewBorderWidth = Metrics::hairline;
inline constexpr double titleSpacing = Metrics::spacingXXS;

// The tab bar.
inline constexpr double tabSpacing = 2;
inline constexpr double tabBarHorizontalPadding = 8;
inline constexpr double tabBarVerticalPadding = 6;
inline constexpr double tabIconPoints = 12;
inline constexpr double tabLabelPoints = 9;
inline constexpr double tabLabelSpacing = 2;

// Tabs with rows of buttons (application, file, text).
inline constexpr double contentPadding = 12;
inline constexpr double contentSpacing = 12;
inline constexpr double rowSpacing = Metrics::spacingS;
inline constexpr double browseButtonPadding = 10;
inline constexpr double browseButtonCornerRadius = 6;
inline constexpr double browseButtonPressedOpacity = 0.8;
inline constexpr double rowPadding = 12;
inline constexpr double rowCornerRadius = 8;
inline constexpr double selectedRowFillOpacity = 0.1;
inline constexpr double selectedRowBorderOpacity = 0.34;
inline constexpr double selectedRowBorderWidth = 1;
inline constexpr double fileRowFillOpacity = 0.08;
inline constexpr double fileIconBackgroundOpacity = 0.5;
inline constexpr double rowIcon = 32;
inline constexpr double fileIconFrame = 36;
inline constexpr int filePathLines = 2;
inline constexpr double textPreviewIcon = 40;
inline constexpr double textPreviewFrame = 60;
inline constexpr double textPreviewCornerRadius = 12;

// How the tiles and buttons of the picker look: a rounded square filled
// with the accent when selected, else with the label colour as the pointer
// comes, maybe framed and growing under the pointer.
struct ButtonLook {
    double frameWidth;  // 0: the full width offered
    double frameHeight;
    double selectedFillOpacity;  // of the accent
    double hoveredFillOpacity;   // of the label colour
    double borderWidth;          // 0: none
    double selectedBorderOpacity;  // of the accent; clear when not selected
    double hoverScale;           // 1: stays the same size
    double hoverSeconds;
    bool easesOut;  // else eases in and out
};
inline constexpr double buttonCornerRadius = Metrics::smallCornerRadius;
inline constexpr ButtonLook symbolTile{48, 48, 0.15, 0.08, Metrics::hairline, 0.3, 1.12, 0.12, true};
inline constexpr ButtonLook emojiTile{48, 48, 0.15, 0.08, Metrics::hairline, 0.3, 1.15, 0.12, true};
inline constexpr ButtonLook categoryButton{28, 28, 0.12, 0.06, 0, 0, 1.0, 0.1, true};
inline constexpr ButtonLook tabButton{0, 34, 0.1, 0.04, 0, 0, 1.0, 0.1, false};
inline constexpr double tabLabelHoverOpacity = 0.7;
inline constexpr double tabLabelPlainOpacity = 0.6;

// The category column beside a grid.
inline constexpr double categoryColumnWidth = 36;
inline constexpr double categoryButtonSpacing = Metrics::spacingXXS;
inline constexpr double categoryColumnPadding = 4;
inline constexpr double symbolCategoryPoints = 11;
inline constexpr double emojiCategoryPoints = 14;

// The grids of tiles.
inline constexpr int gridColumns = 8;
inline constexpr double tileSpacing = 4;
inline constexpr double gridHorizontalPadding = 10;
inline constexpr double gridTopPadding = 4;
inline constexpr double gridBottomPadding = 10;
inline constexpr double sectionSpacing = 12;
inline constexpr double sectionTitleSpacing = 8;
inline constexpr double sectionTitleTracking = 0.4;

// The search field and the emoji input row.
inline constexpr double inputSpacing = Metrics::spacingXS;
inline constexpr double inputHorizontalPadding = Metrics::fieldInset;
inline constexpr double inputVerticalPadding = 8;
inline constexpr double inputCornerRadius = Metrics::fieldCornerRadius;
inline constexpr double placeholderOpacity = 0.6;  // of the secondary label colour

// The window the picker opens in beside its button.
inline constexpr double popoverBorder = 1;
inline constexpr double popoverGap = 4;

// The list of applications to choose from.
inline constexpr double chooserWidth = 360;
inline constexpr double chooserHeight = 420;
inline constexpr double chooserIcon = 24;
// The text that tells two applications of one name apart, on a selected row:
// the opacity of the selection's text colour it is drawn in.
inline constexpr double chooserSecondaryOnSelectionOpacity = 0.7;

}  // namespace quillet::DS::IconPicker
