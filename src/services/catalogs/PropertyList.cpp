/*
 * Turns an XML property list into nested QVariants in one forward pass. Opening a dict or array
 * pushes a frame on an explicit stack and its closing tag pops it; finished values, scalar or
 * container, go through one placing step that stores them in the enclosing frame or as the root. A
 * value or key that does not fit ends the parse with no result, so a caller never gets a partial
 * tree.
 */
#include "services/catalogs/PropertyList.h"

#include <vector>

#include <QDateTime>
#include <QXmlStreamReader>

namespace quillet::PropertyList {
namespace {

// A dictionary or an array still being read. Nesting is kept on this stack
// rather than the call stack, so a deep file cannot exhaust it.
struct Open {
    // Decides which of the two containers below is filled; the other stays empty.
    bool isDictionary = false;
    QVariantMap dictionary;
    QVariantList array;
    // Set from a key element until the value after it is placed, so at most one key waits per
    // dictionary.
    std::optional<QString> pendingKey;

    // Moves the content out, so the frame is spent and has to be popped afterwards.
    QVariant take() { return isDictionary ? QVariant(std::move(dictionary)) : QVariant(std::move(array)); }
};

// None for an unknown element and for a number or date that does not convert, empty text included.
// A string keeps its whitespace and may be empty.
std::optional<QVariant> scalar(QStringView element, const QString& text) {
    if (element == u"string") return QVariant(text);
    if (element == u"integer") {
        bool ok = false;
        const qint64 value = text.trimmed().toLongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
    }
    if (element == u"real") {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
    }
    if (element == u"true") return QVariant(true);
    if (element == u"false") return QVariant(false);
    // By default fromBase64 skips characters outside its alphabet, so line breaks within the data
    // do not matter.
    if (element == u"data") return QVariant(QByteArray::fromBase64(text.toLatin1()));
    if (element == u"date") {
        const QDateTime value = QDateTime::fromString(text.trimmed(), Qt::ISODate);
        return value.isValid() ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QVariant> parse(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    std::vector<Open> open;
    std::optional<QVariant> root;
    bool inPlist = false;

    // Places a finished value in the container being read, or as the root.
    auto place = [&](QVariant value) {
        if (open.empty()) {
            // A second value at the top level is refused rather than replacing the first.
            if (root) return false;
            root = std::move(value);
            return true;
        }
        Open& top = open.back();
        if (!top.isDictionary) {
            top.array.append(std::move(value));
            return true;
        }
        if (!top.pendingKey) return false;
        // insert() replaces, so the last value of a repeated key wins.
        top.dictionary.insert(*top.pendingKey, std::move(value));
        top.pendingKey.reset();
        return true;
    };

    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            if (!inPlist) {
                if (name != u"plist") return std::nullopt;
                inPlist = true;
            } else if (name == u"dict" || name == u"array") {
                open.push_back(Open{name == u"dict", {}, {}, std::nullopt});
            } else if (name == u"key") {
                if (open.empty() || !open.back().isDictionary || open.back().pendingKey) return std::nullopt;
                // readElementText also consumes the closing tag, and reports an error when the
                // element holds child elements.
                open.back().pendingKey = reader.readElementText();
                if (reader.hasError()) return std::nullopt;
            } else {
                // The name is copied because the reader's view of it does not outlast the next
                // read.
                const QString element = name.toString();
                const QString text = reader.readElementText();
                if (reader.hasError()) return std::nullopt;
                auto value = scalar(element, text);
                if (!value || !place(std::move(*value))) return std::nullopt;
            }
        } else if (token == QXmlStreamReader::EndElement && (reader.name() == u"dict" || reader.name() == u"array")) {
            // A key still waiting here had no value before the dictionary closed.
            if (open.empty() || open.back().pendingKey) return std::nullopt;
            QVariant finished = open.back().take();
            // Popped before placing, so that place() sees the parent on top: an array that is the
            // value of "k" lands under the "k" still pending there.
            open.pop_back();
            if (!place(std::move(finished))) return std::nullopt;
        }
    }
    // Truncated text ends the loop too, with the reader's error set. A plist element without a
    // value gets past this test, and `root` is still none.
    if (reader.hasError() || !open.empty()) return std::nullopt;
    return root;
}

}  // namespace quillet::PropertyList
