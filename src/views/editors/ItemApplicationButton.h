#pragma once

#include <QAbstractButton>
#include <QString>

namespace quillet {

class HoverAnimation;

// The chooser of a launch item's application, drawn as a field: the
// application's icon and name and a chevron, or the prompt while no
// application is chosen. A name too long for one line wraps and the field
// grows to hold it. A click asks the editor to open the chooser.
class ItemApplicationButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ItemApplicationButton(QString prompt, QWidget* parent = nullptr);

    // An empty identifier shows the prompt; an empty name shows the
    // identifier.
    void setApplication(const QString& bundleIdentifier, const QString& name);
    QString shownText() const;
    // Whether the installed application's icon is drawn (else a symbol).
    bool showsApplicationIcon() const;
    HoverAnimation& hoverAnimation() { return *hover_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text starts from the leading edge, and how wide it may be in
    // a button `width` wide.
    double textLeft() const;
    double textWidth(double width) const;
    double chevronWidth() const;

    QString prompt_;
    QString bundleIdentifier_;
    QString name_;
    HoverAnimation* hover_;
};

}  // namespace quillet
