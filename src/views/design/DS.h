#pragma once

#include <array>

#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QPalette>
#include <QSize>

#include "views/design/Spring.h"

// The design tokens every view draws with. Sizes are in points, and a point is
// one device-independent pixel. Colours take the palette they are drawn with,
// so light and dark variants follow a palette change at the next paint.
namespace quillet::DS {

// The desktop's general font at `points` (a 13-point font is 13 pixels high
// at 96 dpi) and `weight`.
QFont systemFont(double points, QFont::Weight weight = QFont::Normal);

// The size of a font in the layout's points, whatever font it is.
double points(const QFont& font);

namespace Typography {
const QFont& screenTitle();        // 15, semibold
const QFont& label();              // 11, medium
const QFont& section();            // 11, medium
const QFont& body();               // 13, regular
const QFont& bodyEmphasized();     // 13, medium
const QFont& bodyCompact();        // 12, regular
const QFont& control();            // 12, medium
const QFont& panelHeading();       // 12, medium
const QFont& caption();            // 10, medium
const QFont& hotkeyCaption();      // 12, semibold: key combinations in captions and recorders
const QFont& emptyTitle();         // the title-3 text style, semibold
const QFont& emptyStateGlyph();    // 46, ultra-light
const QFont& footerLeadingIcon();  // 16, medium
const QFont& symbolTile();         // 21, medium
const QFont& emojiTile();          // 26, regular
const QFont& menuShortcut();       // 11, semibold: a menu command's key equivalent in a list
const QFont& steppedValue();       // 11, semibold: the number in a slider row's value box
const QFont& swatchGlyph();        // 11, bold: the check mark or plus on a colour swatch
}  // namespace Typography

namespace Colors {
// Backgrounds that differ between light and dark.
QColor canvasTop(const QPalette& palette);
QColor panelTop(const QPalette& palette);
QColor panelBottom(const QPalette& palette);
QColor field(const QPalette& palette);
// Fills and strokes derived from the desktop's colours.
QColor tertiaryFill(const QPalette& palette);
QColor elevatedFill(const QPalette& palette);
QColor stroke(const QPalette& palette);
QColor blueAccent(const QPalette& palette);
QColor sidebarMenuSelectedStroke(const QPalette& palette);
QColor sidebarRowSelectedFill(const QPalette& palette);
QColor fieldHoverStroke(const QPalette& palette);
// The ring around the control the keyboard is on: the accent, half seen.
QColor focusRing(const QPalette& palette);
// A warning box: the warning orange, faint behind and stronger around it.
QColor warningFill(const QPalette& palette);
QColor warningStroke(const QPalette& palette);
// The spectrum on the custom colour swatch: red, yellow, green, cyan, blue,
// purple and red again, the desktop's standard hues.
const std::array<QColor, 7>& customColorSpectrum();
}  // namespace Colors

// The sizes of the per-application command-set editor, in points.
namespace CommandSetEditor {
inline constexpr int appIconSide = 40;          // the application's icon in the header
inline constexpr int footerHeight = 40;         // the footer of the entry selected on the wheel
inline constexpr double footerIconPoints = 18;  // the entry's icon on its button in the footer
inline constexpr int rowIconFrame = 20;         // the square an available command's icon sits in
inline constexpr double rowIconPoints = 15;
inline constexpr int rowVerticalPadding = 5;    // above and below an available command's row
inline constexpr int rowTextSpacing = 1;        // between a row's title and the menus above it
inline constexpr int sectionTopInset = 12;      // above a section of available commands
inline constexpr double reloadSymbolPoints = 18;  // the reload symbol, as large as beside the control font
inline constexpr int columnMinimumWidth = 240;       // below it the two columns go one above the other
inline constexpr int leastRowsShown = 3;             // of the commands to add, however short the window
}  // namespace CommandSetEditor

// The small spinning activity indicator.
namespace Activity {
inline constexpr int side = 16;
inline constexpr double turnSeconds = 0.8;  // one full turn of its spokes
}  // namespace Activity

namespace Pie {
// The salmon red of destructive commands, the same in light and dark.
QColor destructiveSubSectorIcon();
}  // namespace Pie

namespace Motion {
// The spring of the panel that slides into the settings window.
const Spring& slidePanelSpring();

// The standard ease-in-out timing curve, cubic Bézier (0.42, 0) (0.58, 1);
// Qt's own in-out presets follow other curves.
QEasingCurve easeInOut();

// The standard ease-out timing curve, cubic Bézier (0, 0) (0.58, 1).
QEasingCurve easeOut();

// How long a field, a field button or a pop-up picker takes to ease between
// resting and hovered.
inline constexpr double fieldHoverSeconds = 0.12;
// The same for the rows and bars of the settings sidebar.
inline constexpr double sidebarHoverSeconds = 0.15;
// How long a toolbar button of the wheel preview takes to ease between its
// looks.
inline constexpr double toolbarButtonSeconds = 0.15;

// How long a swatch takes to show that it became the chosen one.
inline constexpr double selectionSeconds = 0.15;
}  // namespace Motion

// The sizes of the shared layout, in points. Settings views, editors and
// panels take their heights, insets, gaps and corners from here, so that a
// row of mixed controls lines up.
namespace Metrics {
// Heights. controlHeight is that of a field, a field button and a pop-up
// picker, and the least height of a settings row.
inline constexpr int controlHeight = 32;
inline constexpr int panelHeaderHeight = 52;  // the title bar of a panel
inline constexpr int pullDownHeight = 46;     // the transparent pull-down menu

// Line widths.
inline constexpr double hairline = 0.8;          // resting borders of fields and cards, dividers, a panel header's rule
inline constexpr double focusBorderWidth = 1.1;  // the border of a focused field
inline constexpr double focusRingWidth = 3.0;    // the ring around the control the keyboard is on

// Corner radii.
inline constexpr double smallCornerRadius = 6.0;  // small tiles and badges behind an icon
inline constexpr double fieldCornerRadius = 8.0;  // fields, field buttons and their hit area
inline constexpr double cardCornerRadius = 12.0;  // a settings card

// Insets from an edge to the content.
inline constexpr int fieldInset = 10;          // the text and chevron of a field or pop-up picker, from its sides
inline constexpr int fieldButtonPadding = 12;  // the label of a field button, from its sides
inline constexpr int cardPadding = 12;         // the content of a settings card, on every side
inline constexpr int panelInset = 16;          // the title and buttons of a panel header, from its sides
inline constexpr int windowPadding = 20;       // the content of a window or sheet, from its edges

// Gaps between neighbours in a stack, smallest to largest.
inline constexpr int spacingXXS = 2;  // a title and its subtitle
inline constexpr int spacingXS = 4;   // a field's text and its clear button
inline constexpr int spacingS = 8;    // a header's title and its buttons; the rows of a card
inline constexpr int spacingM = 12;   // an icon and the texts beside it
inline constexpr int spacingL = 16;   // a settings row's texts and its control; the blocks of a window
inline constexpr int spacingXL = 20;  // groups of blocks

// Sizes of the small controls.
inline constexpr QSize switchRegular{38, 22};
inline constexpr QSize switchSmall{32, 18};
inline constexpr QSize switchMini{26, 15};
inline constexpr int panelCloseButtonSide = 24;  // the round close button of a panel header
inline constexpr int fieldClearButtonSide = 18;  // the round clear button inside a field

// The settings window: sidebar, detail column, and the appearance drawer that
// slides in over the sidebar.
inline constexpr double settingsMinimumWidth = 640;
inline constexpr double settingsMinimumHeight = 520;
inline constexpr double settingsSidebarWidth = 360;
inline constexpr int columnDividerWidth = 1;  // the line between the columns and beside the drawer
inline constexpr double appearanceDrawerWidth = 362;
// The empty detail column: a halo behind the glyph, then title and button.
inline constexpr double emptyStateSpacing = 20;
inline constexpr double emptyStateHaloDiameter = 140;
// The settings sidebar: rows of menus and applications behind 28-point icon
// tiles, a scrolling list of them, and two bars at its foot.
inline constexpr int sidebarRowHeight = 46;  // the least height of a row; the side of the delete button
inline constexpr int sidebarRowInset = 12;   // a row's content from its sides
inline constexpr int sidebarIconTileSide = 28;
inline constexpr double sidebarIconTileSymbolPoints = 14;
inline constexpr double sidebarChevronPoints = 11;  // the chevron of the "Add app" row
inline constexpr int sidebarListTopInset = 8;
inline constexpr int sidebarListBottomInset = 12;
inline constexpr int sidebarSectionTopInset = 12;  // above each section's title
// The on/off switch of a built-in menu stands in a column at the row's end;
// the row's texts stop this far from the end.
inline constexpr QSize sidebarSwitchColumn{52, 32};
inline constexpr int sidebarSwitchColumnReserve = 60;
// The sheet reporting an export or import.
inline constexpr double resultSheetWidth = 420;
inline constexpr double resultSheetPadding = windowPadding;
inline constexpr double resultSheetRowSpacing = 16;
inline constexpr double resultSheetSymbolSpacing = 12;
inline constexpr double resultSheetTextSpacing = 4;
inline constexpr double resultSheetSymbolPoints = 32;
// The status symbol of a permission's row, and the height of its frame.
inline constexpr double permissionSymbolPoints = 16;
inline constexpr int permissionSymbolFrameHeight = 17;
// Narrower than this beside its Allow button, a permission's texts take the
// row's width with the button below them.
inline constexpr int permissionTextMinimumWidth = 200;
// The preferences pane: the language picker and the export and import buttons.
inline constexpr double languagePickerWidth = 220;
inline constexpr double backupButtonMinWidth = 106;
// The warning over the detail column while the status icon cannot be seen.
inline constexpr double warningBannerCornerRadius = 8;
inline constexpr double warningBannerSymbolPoints = 16;
// Narrower than this beside its button, the banner's text takes the full
// width with the button below it.
inline constexpr int warningBannerTextMinimumWidth = 240;
// The wheel preview of a menu: the least height of its wheel, and how much
// its toolbar buttons grow under the pointer.
inline constexpr int wheelPreviewMinimumHeight = 120;
inline constexpr double toolbarButtonHoverScale = 1.05;
// The chevron labelling a pull-down: in an application row of the sidebar,
// and beside a field.
inline constexpr QSize sidebarRowChevronFrame{30, 30};
inline constexpr QSize fieldChevronFrame{24, 26};
// The appearance panel: rows of a symbol, a label and a value box over a
// slider, and rows of a symbol, a label and a control.
inline constexpr int appearanceRowSymbolWidth = 14;
inline constexpr int appearanceValueBoxWidth = 82;
inline constexpr int appearanceValueBoxPaddingH = 6;
inline constexpr int appearanceValueBoxPaddingV = 2;
inline constexpr int appearanceValueUnitSpacing = 3;  // the number and its unit
inline constexpr int appearanceControlRowMinHeight = 22;
inline constexpr double appearanceDisabledOpacity = 0.45;  // rows that another setting switches off
inline constexpr QSize colorWellSize{38, 22};
// The sector colour picker: a grid of square swatches.
inline constexpr int sectorSwatchSide = 28;
inline constexpr int sectorSwatchSpacing = 6;
inline constexpr int sectorSwatchColumns = 6;
inline constexpr double sectorSwatchSelectedBorder = 2.0;
inline constexpr double sectorSwatchSelectedScale = 1.1;
inline constexpr double sectorSwatchHoveredScale = 1.05;
inline constexpr double sectorSwatchShadowRadius = 6;
inline constexpr double sectorSwatchShadowOffset = 2;
// The appearance panel floating beside a window instead of in the drawer.
inline constexpr double detachedAppearancePanelWidth = 280;
inline constexpr double detachedAppearancePanelGap = 14;
inline constexpr double detachedAppearancePanelShowOffset = 20;
// The menu editor, its item inspector and their sheets and fields.
inline constexpr int sectionHeaderTopInset = 12;  // space above the title of a section of an editor
inline constexpr int settingsControlWidth = 220;  // the trailing control of a menu editor's row
inline constexpr int listIconSide = 20;           // an application's icon in a list row or chooser
inline constexpr double inspectorWidthFraction = 0.46;  // of the preview area
inline constexpr int inspectorMinimumWidth = 260;
inline constexpr int inspectorMaximumWidth = 340;
// A wheel preview's section, in the menu editor and the command-set editor;
// below it the page scrolls.
inline constexpr int menuPreviewMinimumHeight = 340;
inline constexpr int inspectorMargin = 12;         // around the inspector, outside its border
inline constexpr int itemIconPoints = 16;          // the icon on the item editor's icon button
inline constexpr QSize editorSheetMinimumSize{400, 400};
inline constexpr int checkRowMinimumHeight = 24;   // a row of check boxes in a sheet
inline constexpr int snippetEditorMinimumHeight = 96;
inline constexpr int snippetEditorMarginH = 6;     // from the field's edge to its text view
inline constexpr int snippetEditorMarginV = 4;
inline constexpr int snippetTextInset = 4;         // from the text view's edge to its text
}  // namespace Metrics

}  // namespace quillet::DS
