/*
 * Ties a glyph button to a click action and to a spoken name put together on request. The
 * accessible object passes a request for the name back to the button, which joins the localizer's
 * text with the field's accessible name. The localizer is held by reference and must outlive the
 * button.
 */
#include "views/design/FieldClearButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"

namespace quillet {

namespace {

// Named afresh whenever asked: the field may be named, or renamed by a
// change of language, after the button was made.
class ClearButtonAccessible final : public QAccessibleWidget {
public:
    explicit ClearButtonAccessible(FieldClearButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const FieldClearButton*>(widget())->accessibleText();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // A click made in code emits the same signal as the pointer's, so the constructor's action
        // runs; a disabled button ignores it.
        if (name == pressAction()) static_cast<FieldClearButton*>(widget())->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* clearButtonAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(FieldClearButton::staticMetaObject.className())) return nullptr;
    return new ClearButtonAccessible(static_cast<FieldClearButton*>(object));
}

}  // namespace

FieldClearButton::FieldClearButton(LocalizationStore& localizer, std::function<void()> action, QWidget* parent)
    : GlyphButton(Look{"xmark", DS::Metrics::fieldClearButtonSide, 8, 0.45, 0.45, 0.12, 0.18, 0.0}, parent),
      localizer_(localizer) {
    // A static is initialised once, so later buttons don't install the factory again.
    static const bool accessibleInstalled = (QAccessible::installFactory(&clearButtonAccessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        // Calling an empty std::function would throw.
        if (action) action();
    });
}

QString FieldClearButton::accessibleText() const {
    // The pointer turns null once the field is destroyed; the name then falls back to the plain
    // text.
    const QString field = field_ ? field_->accessibleName() : QString();
    if (field.isEmpty()) return localizer_.text(L10nKey::reset);
    return LocalizationStore::format(localizer_.text(L10nKey::resetFormat), field);
}

}  // namespace quillet
