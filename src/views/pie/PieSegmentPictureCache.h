#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <vector>

#include <QHash>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRegion>

#include "views/pie/PieSegmentView.h"

namespace quillet {

// Pictures of sectors at rest, kept from one opening of the pie to the next:
// a menu's sectors look the same every time it opens, and drawing their
// outlines, text and icons anew is most of the work of the pie's first frame.
// The answers of the icon resolver are kept for the life of the process too,
// so a kept picture never shows an icon other than the one drawn live.
class PieSegmentPictureCache final {
public:
    struct Picture {
        // Only the pixels the sector covers; null for an outline.
        QImage image;
        // Where the image's top-left corner lies in the sector's frame.
        QPoint offset;
        QSize size;

        // Worked out on the first call to coverage(); at once for an outline.
        mutable std::optional<QRegion> drawn;

        // The pixels that are more than faintly drawn, in the sector's frame:
        // what a window that cannot be translucent must keep of the sector.
        const QRegion& coverage() const;
        QRect rect() const { return QRect(offset, size); }
    };

    // How many pictures the shared cache keeps: two layers of a dozen
    // sectors, at rest and hovered, for a few menus.
    static constexpr std::size_t sharedCapacity = 128;

    // A cache that `keepsCanvas` keeps the frame-sized image it draws on
    // from one picture to the next: a new one costs the page faults of its
    // fresh memory, most of the drawing of a small picture. The pie's shared
    // cache draws a few pictures now and then and keeps none while it rests;
    // the preview's draws a menu's at a time.
    explicit PieSegmentPictureCache(std::size_t capacity, bool keepsCanvas = false);

    static PieSegmentPictureCache& shared();

    // The sector drawn `hoverAmount` of the way to hovered in its frame
    // (PieSegmentView::frameFor), one pixel per point; drawn once, then served
    // until newer pictures push it out.
    const Picture& picture(const PieSegmentView::Fields& fields, const PieSegmentView::Environment& environment,
                           double hoverAmount, const QPalette& palette);
    // The same for a sector drawn with a look of the caller's own.
    const Picture& picture(const PieSegmentView::Fields& fields, const PieSegmentView::Environment& environment,
                           const PieSegmentView::Look& look, const QPalette& palette);
    // Where that picture lies and what it covers, without its pixels. A kept
    // picture serves as its own outline.
    const Picture& outline(const PieSegmentView::Fields& fields, const PieSegmentView::Environment& environment,
                           double hoverAmount, const QPalette& palette);
    // The sector drawn hovered. Only the latest few keep their pixels: a
    // hovered sector is on screen for moments (and drawn live while its
    // spring moves), and kept for every sector of every menu they held half
    // of the pictures' memory while the pie rested; the few serve a pie that
    // opens with a sector highlighted and the last sectors hovered.
    const Picture& hovered(const PieSegmentView::Fields& fields, const PieSegmentView::Environment& environment,
                           const QPalette& palette);

    // Hovered pictures that keep their pixels at most.
    static constexpr std::size_t hoveredWithPixels = 8;

    std::size_t size() const { return entries_.size(); }
    // Keeps only the `kept` pictures used last, and no canvas.
    void trim(std::size_t kept);

private:
    struct Entry {
        PieSegmentView::Fields fields;
        PieSegmentView::Environment environment;
        PieSegmentView::Look look;
        std::size_t palette = 0;
        Picture picture;
        enum class Pixels { kept, keptForAWhile, none } pixels = Pixels::kept;
    };

    const Picture& find(const PieSegmentView::Fields& fields, const PieSegmentView::Environment& environment,
                        const PieSegmentView::Look& look, const QPalette& palette, Entry::Pixels pixels);
    // The place of `palette` among the distinct palettes drawn with.
    std::size_t paletteIndex(const QPalette& palette);
    // Drops the pixels of all but the latest few hovered pictures.
    void forgetOlderHoveredPixels();
    Picture draw(const PieSegmentView::Fields& fields, const PieSegmentView::Environment& environment,
                 const PieSegmentView::Look& look, const QPalette& palette);

    std::size_t capacity_;
    bool keepsCanvas_;
    // The kept canvas, transparent but for `canvasDrawn_`.
    QImage canvas_;
    QRect canvasDrawn_;
    // Most recently used first.
    std::list<Entry> entries_;
    // Every sector widget holds a copy of its own of the same palette, and
    // telling two copies equal brush by brush cost more than the rest of a
    // lookup: a copy is compared once, then known by its key.
    std::vector<QPalette> palettes_;
    QHash<qint64, std::size_t> paletteKeys_;
};

}  // namespace quillet
