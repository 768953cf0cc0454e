#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace quillet {

// The general clipboard. Writing replaces everything on it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setData(const QString& mimeType, const QByteArray& data) = 0;
    virtual std::optional<QByteArray> data(const QString& mimeType) const = 0;
    virtual void setText(const QString& text) = 0;
    virtual std::optional<QString> text() const = 0;
};

}  // namespace quillet
