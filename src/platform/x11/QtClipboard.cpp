/*
 * Passes clipboard reads and writes to Qt's application-wide clipboard; nothing is cached, so each
 * read sees the content of that moment.
 */
#include "platform/x11/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quillet {

void QtClipboard::setData(const QString& mimeType, const QByteArray& data) {
    // The clipboard takes ownership of this object, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setData(mimeType, data);
    // Replaces the whole content: after two calls with different types only the second type is
    // left.
    QGuiApplication::clipboard()->setMimeData(mime);
}

std::optional<QByteArray> QtClipboard::data(const QString& mimeType) const {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // No value means the format is absent; a format present without bytes gives an empty array.
    if (!mime || !mime->hasFormat(mimeType)) return std::nullopt;
    return mime->data(mimeType);
}

void QtClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

std::optional<QString> QtClipboard::text() const {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText()) return std::nullopt;
    return mime->text();
}

}  // namespace quillet
