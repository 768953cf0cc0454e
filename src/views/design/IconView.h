#pragma once

#include <optional>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

namespace quillet {

class AppIconResolver;

// Draws an icon string within a square of side `size`, centred in the view:
//   "app:<id>"      the application's icon
//   "file:<path>"   the image in that file (a cached favicon a little smaller)
//   "text:<text>"   the text, tinted with `color`
//   ""              a faint placeholder
//   all ASCII       a symbol name, tinted with `color`
//   anything else   the text itself, typically one emoji, untinted
// A resolvable `appId` shows that application's icon in place of every
// form but "app:". Nothing is cached here: files are read at every paint and
// application icons come from the shared icon cache.
class IconView final : public QWidget {
    Q_OBJECT
public:
    IconView(QString icon, double size, QColor color, std::optional<QString> appId = std::nullopt,
             QWidget* parent = nullptr);

    const QString& icon() const { return icon_; }
    double iconSize() const { return size_; }
    const QColor& color() const { return color_; }
    const std::optional<QString>& appId() const { return appId_; }

    void setIcon(const QString& icon);
    void setIconSize(double size);
    void setColor(const QColor& color);
    void setAppId(const std::optional<QString>& appId);

    QSize sizeHint() const override;

    // What an icon string shows, decided in this order of precedence.
    struct Rendering {
        enum class Kind {
            applicationIcon,   // `applicationIcon` in a size × size square
            text,              // `text` in a size × size square
            image,             // `image` in a `frame` × `frame` square
            emptyPlaceholder,  // the dashed question-mark placeholder
            photoPlaceholder,  // the picture placeholder: unresolved app or file
            symbol,            // the symbol named `text`
            emoji,             // `text` as it is, at the full size
        };
        Kind kind = Kind::emptyPlaceholder;
        QIcon applicationIcon;
        QImage image;
        QString text;
        double frame = 0;
    };

    static Rendering resolve(const QString& icon, double size, const std::optional<QString>& appId,
                             AppIconResolver& resolver);

    // Paints an icon string centred on `centre`, for views that draw icons
    // among their own artwork.
    static void draw(QPainter& painter, const QPointF& centre, const QString& icon, double size,
                     const QColor& color, const std::optional<QString>& appId, const QPalette& palette,
                     AppIconResolver& resolver);
    static void draw(QPainter& painter, const QPointF& centre, const Rendering& rendering, double size,
                     const QColor& color, const QPalette& palette);

    // A symbol name at `points`, or the placeholder where the icon font has
    // no glyph for it; and a text such as an emoji in the colour emoji font
    // at `points`. Both centred on `centre`, for controls that show symbols
    // and emoji outside an icon string.
    static void drawSymbol(QPainter& painter, const QPointF& centre, const QString& name, double points,
                           const QColor& color, const QPalette& palette);
    static void drawEmoji(QPainter& painter, const QPointF& centre, const QString& text, double points);

    // The point size of a "text:" icon's font.
    static double textFontSize(double size);
    // The size of an icon whose symbol is drawn at `points`.
    static double sizeShowingSymbolAt(double points) { return points / symbolScale; }
    // How much of an icon's square its symbol fills.
    static constexpr double symbolScale = 0.82;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    double size_;
    QColor color_;
    std::optional<QString> appId_;
};

}  // namespace quillet
