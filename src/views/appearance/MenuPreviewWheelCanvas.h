#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include "platform/Haptics.h"
#include "services/appearance/MenuPreviewCanvasValues.h"
#include "services/appearance/MenuPreviewContent.h"
#include "services/appearance/MenuPreviewContextMenu.h"
#include "services/appearance/MenuPreviewGestures.h"
#include "services/appearance/MenuPreviewHost.h"
#include "views/appearance/MenuPreviewInputs.h"
#include "views/appearance/MenuPreviewServices.h"
#include "views/appearance/MenuPreviewWheelKeys.h"
#include "views/appearance/MenuPreviewWheelMotions.h"
#include "views/appearance/MenuPreviewWheelNames.h"
#include "views/appearance/MenuPreviewWheelPainter.h"

class QMenu;

namespace quillet {

class CatBlink;
class LocalizationStore;
class PieCenterHubPicture;
class PieSegmentPictureCache;

// The wheel of the preview: the menu drawn as the pie draws it, scaled to
// fit, the sector under the pointer lit, and every pointer gesture and the
// context menu of the preview. Its accessible description names the
// selected item.
//
// Its parts: MenuPreviewWheelPainter draws a frame, MenuPreviewWheelMotions
// runs the hover's and the cats' animations, MenuPreviewWheelKeys is the
// keyboard, which reaches what the pointer does (Delete takes an item away as
// the context menu's "Delete item" or "Remove command" does),
// MenuPreviewWheelNames names the sectors and MenuPreviewWheelAccessible
// hands the parts to a screen reader.
class MenuPreviewWheelCanvas final : public QWidget {
    Q_OBJECT
public:
    MenuPreviewWheelCanvas(MenuPreviewInputs inputs, MenuPreviewServices services, LocalizationStore& localizer,
                           QWidget* parent = nullptr);
    ~MenuPreviewWheelCanvas() override;

    // Reads the menu and the selection again.
    void refresh();

    const MenuPreviewContent& content() const { return content_; }
    MenuPreviewCanvasValues canvasValues() const;
    // The middle of a shown position's sector, halfway across the ring,
    // where a click surely lands on it.
    QPointF sectorCentre(int position) const;
    const MenuPreviewGestures& gestures() const { return *gestures_; }
    std::optional<int> hoveredSectorIndex() const { return hoveredSectorIndex_; }
    bool isCenterHovered() const { return isCenterHovered_; }
    std::optional<QPointF> pointerForCatEyes() const { return pointerForCatEyes_; }
    // The context menu while it is open.
    QMenu* contextMenu() const;

    // What a screen reader reaches in the wheel, as a pointer does: the hub
    // where a tap adds an item, then every sector a tap selects or a drag
    // moves, in sector order. Centres are in the canvas.
    struct AccessiblePart {
        QString name;
        QPointF centre;
        double side = 0;
        bool selected = false;
        // -1 for the hub, else the sector's position.
        int position = -1;
        bool keyboardFocus = false;
        // Under a panel laid over the wheel.
        bool covered = false;
        // A tap on it does something: a sector that can only be moved is
        // not pressed.
        bool pressable = true;
    };
    std::vector<AccessiblePart> accessibleParts() const;
    // Does what a tap on the part does; a part that is gone does nothing.
    void pressAccessiblePart(std::size_t index);
    // The part the keyboard is on: -1 for the hub, else a sector's position.
    std::optional<int> keyboardPart() const { return keys_.part(); }
    // Takes the focus onto the sector of `itemId` (onto the ring when it has
    // none).
    void focusSector(const std::optional<QUuid>& itemId);
    // A panel over the wheel: the parts under it are not seen.
    void setCoveredBy(QWidget* panel);
    // What the next paint draws.
    MenuPreviewWheelPainter frame() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // What the wheel at rest is drawn from, beside its size and its
    // animations; items carry no title and only what their sectors show of
    // their actions.
    struct RestingLook {
        OrbikKind kind = OrbikKind::standard;
        OrbikAppearance appearance;
        std::vector<OrbikItem> items;
        bool showsGhosts = false;
        std::optional<QUuid> selectedItemId;
        bool panelVisible = false;
        QString heldApp;

        bool operator==(const RestingLook&) const = default;
    };
    RestingLook restingLook(const Orbik& menu) const;

    MenuPreviewHost makeHost();
    MenuPreviewWheelKeys::Wheel keyedWheel();
    MenuPreviewWheelPainter::Hub hub(const Orbik& menu) const;
    // Where the hub and whatever sits in it are drawn.
    QRect hubBounds() const;
    // Runs the cat's blink while a cat is on screen.
    void followBlink();
    void hoverAt(std::optional<QPointF> point);
    void setHoveredSectorIndex(std::optional<int> position);
    void setCenterHovered(bool hovered);
    // The application the app-commands cat holds; empty for none.
    QString heldApp() const;
    void describeSelection();
    void tick(HapticPattern pattern);
    void openContextMenu(const QPoint& globalPosition, std::optional<int> sector);
    // The context menu of a sector (of the ring where none) opened from the
    // keyboard, over the sector's middle.
    void openContextMenuOver(std::optional<int> sector);
    // A tap on a sector selects its item (else it does nothing there).
    bool tapsSelect() const;
    // Where the keyboard goes on the ring: the selected item's sector, else
    // the first.
    std::optional<int> ringEntry() const;
    bool offersHub() const;
    // Taps the part the keyboard is on, as Return does: a tap on the
    // selected sector would close its editor, so Return leaves open what is
    // open.
    void tapKeyboardPart(int part);
    void deleteItemOf(int sector);
    // Tells a screen reader about the part the keyboard is on.
    void announceKeyboardPart(QAccessible::Event event);
    // What a screen reader calls each shown sector, in position order.
    std::vector<QString> sectorNames() const;
    void paintKeyboardFocus(QPainter& painter) const;

    MenuPreviewInputs inputs_;
    MenuPreviewServices services_;
    LocalizationStore& localizer_;
    MenuPreviewHost host_;
    std::unique_ptr<MenuPreviewGestures> gestures_;
    MenuPreviewContent content_;

    // The look last asked to be drawn; none once something else changed it.
    std::optional<RestingLook> shownLook_;
    std::optional<int> hoveredSectorIndex_;
    bool isCenterHovered_ = false;
    std::optional<QPointF> pointerForCatEyes_;
    std::optional<QPointF> pressStart_;
    QString heldAppId_;
    MenuPreviewWheelNames names_;
    MenuPreviewWheelMotions motions_;
    MenuPreviewWheelKeys keys_;
    std::unique_ptr<CatBlink> blink_;
    std::shared_ptr<PieSegmentPictureCache> pictures_;
    std::unique_ptr<PieCenterHubPicture> hubPicture_;
    QPointer<QMenu> contextMenu_;
    QPointer<QWidget> coveringPanel_;
};

}  // namespace quillet
