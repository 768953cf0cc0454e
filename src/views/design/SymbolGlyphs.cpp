/*
 * Turns symbol names into glyphs of an icon font, either as a code point and font for a caller
 * that draws text itself or as a finished icon. Names are found by binary search in a constant
 * table, and an unknown name gives an empty result instead of an error. The font is looked for on
 * first use and the answer is kept until the process ends. Sizes passed around here are in units
 * of 0.75 of a Qt point, so they are converted wherever a QFont is read or set.
 */
#include "views/design/SymbolGlyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace quillet::SymbolGlyphs {
namespace {

// This must be the family name stored in the font itself, as it is what the font database is asked
// for.
constexpr const char* fontFamily = "Material Icons";
// Read only when the family is not already installed.
constexpr const char* fontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Several names may share one code point, as "gearshape" and "gearshape.fill" do, so a code point
// does not lead back to a single name.
struct Glyph {
    // A view without a copy, which holds because the names are string literals and live as long as
    // the program.
    std::u16string_view name;
    char32_t codePoint;
};

// Every symbol name the program draws, sorted by name; the comment names the
// Material icon chosen for it.
constexpr auto glyphs = std::to_array<Glyph>({
        {u"airplane", 0xE539},  // flight
        {u"ant.fill", 0xE868},  // bug_report
        {u"app", 0xE835},  // check_box_outline_blank
        {u"app.badge", 0xE5C3},  // apps
        {u"app.dashed", 0xE3C2},  // crop_free
        {u"app.fill", 0xE047},  // stop
        {u"arrow.clockwise", 0xE5D5},  // refresh
        {u"arrow.down.circle", 0xF181},  // arrow_circle_down
        {u"arrow.down.right.and.arrow.up.left", 0xF1CF},  // close_fullscreen
        {u"arrow.down.to.line.compact", 0xE258},  // vertical_align_bottom
        {u"arrow.left.and.right", 0xE8D4},  // swap_horiz
        {u"arrow.left.arrow.right", 0xE915},  // compare_arrows
        {u"arrow.up.and.down.and.arrow.left.and.right", 0xE89F},  // open_with
        {u"arrow.up.left.and.arrow.down.right", 0xF1CE},  // open_in_full
        {u"arrow.uturn.backward", 0xE166},  // undo
        {u"atom", 0xEA4B},  // science
        {u"backward.fill", 0xE020},  // fast_rewind
        {u"bell.fill", 0xE7F4},  // notifications
        {u"bicycle", 0xE52F},  // directions_bike
        {u"binoculars.fill", 0xE2DB},  // travel_explore
        {u"bolt.fill", 0xEA0B},  // bolt
        {u"book.fill", 0xEA19},  // menu_book
        {u"bookmark", 0xE867},  // bookmark_border
        {u"bookmark.fill", 0xE866},  // bookmark
        {u"camera.fill", 0xE412},  // photo_camera
        {u"car.fill", 0xE531},  // directions_car
        {u"cat.fill", 0xE91D},  // pets
        {u"character.book.closed", 0xE8E2},  // translate
        {u"checkmark", 0xE5CA},  // check
        {u"checkmark.circle.fill", 0xE86C},  // check_circle
        {u"chevron.down", 0xE5CF},  // expand_more
        {u"chevron.left", 0xE5CB},  // chevron_left
        {u"chevron.right", 0xE5CC},  // chevron_right
        {u"chevron.up.chevron.down", 0xE5D7},  // unfold_more
        {u"circle.dashed", 0xE836},  // radio_button_unchecked
        {u"circle.grid.cross", 0xE5C3},  // apps
        {u"circle.grid.cross.fill", 0xE5C3},  // apps
        {u"circle.lefthalf.filled", 0xEB37},  // contrast
        {u"clock", 0xE8B5},  // schedule
        {u"cloud.fill", 0xE2BD},  // cloud
        // A command of an application's menus; the key of that name belongs
        // to another system's keyboards.
        {u"command", 0xE5D2},  // menu
        {u"crown.fill", 0xEA3F},  // military_tech
        {u"cube.fill", 0xE9FE},  // view_in_ar
        {u"cup.and.saucer.fill", 0xE541},  // local_cafe
        {u"die.face.5.fill", 0xEB40},  // casino
        {u"doc.badge.plus", 0xE89C},  // note_add
        {u"doc.fill", 0xE873},  // description
        {u"doc.on.clipboard", 0xE14F},  // content_paste
        {u"doc.on.doc", 0xE14D},  // content_copy
        {u"drop.fill", 0xE798},  // water_drop
        {u"envelope.fill", 0xE0BE},  // email
        {u"exclamationmark.circle.fill", 0xE000},  // error
        {u"exclamationmark.triangle.fill", 0xE002},  // warning
        {u"eye.fill", 0xE8F4},  // visibility
        {u"eye.slash", 0xE8F5},  // visibility_off
        {u"face.smiling", 0xE813},  // sentiment_satisfied
        {u"film.fill", 0xE02C},  // movie
        {u"flag.fill", 0xE153},  // flag
        {u"flame.fill", 0xEF55},  // local_fire_department
        {u"folder", 0xE2C8},  // folder_open
        {u"folder.badge.plus", 0xE2CC},  // create_new_folder
        {u"folder.fill", 0xE2C7},  // folder
        {u"forward.fill", 0xE01F},  // fast_forward
        {u"gamecontroller.fill", 0xEA28},  // sports_esports
        {u"gearshape", 0xE8B8},  // settings
        {u"gearshape.fill", 0xE8B8},  // settings
        {u"gift.fill", 0xE8F6},  // card_giftcard
        {u"globe", 0xE80B},  // public
        {u"graduationcap.fill", 0xE80C},  // school
        {u"guitars.fill", 0xE03D},  // queue_music
        {u"hand.thumbsup.fill", 0xE8DC},  // thumb_up
        {u"hare.fill", 0xE799},  // cruelty_free
        {u"headphones", 0xF01F},  // headphones
        {u"heart.fill", 0xE87D},  // favorite
        {u"house.fill", 0xE88A},  // home
        {u"keyboard", 0xE312},  // keyboard
        {u"ladybug.fill", 0xF0FA},  // pest_control
        {u"leaf.fill", 0xEA35},  // eco
        {u"lightbulb.fill", 0xE0F0},  // lightbulb
        {u"macwindow.badge.plus", 0xE05C},  // add_to_queue
        {u"magnifyingglass", 0xE8B6},  // search
        {u"mappin", 0xE55F},  // place
        {u"menubar.arrow.up.rectangle", 0xE069},  // web_asset
        {u"message.fill", 0xE0CA},  // chat_bubble
        {u"mic.fill", 0xE029},  // mic
        {u"minus.circle", 0xE15D},  // remove_circle_outline
        {u"minus.square", 0xE909},  // indeterminate_check_box
        {u"moon.fill", 0xE51C},  // dark_mode
        {u"mountain.2.fill", 0xE3F7},  // landscape
        {u"music.note", 0xE405},  // music_note
        {u"note.text", 0xF1FC},  // sticky_note_2
        {u"paintbrush.fill", 0xE3AE},  // brush
        {u"paintpalette", 0xE40A},  // palette
        {u"paintpalette.fill", 0xE40A},  // palette
        {u"paperplane.fill", 0xE163},  // send
        {u"pause.fill", 0xE034},  // pause
        {u"pawprint.fill", 0xE91D},  // pets
        {u"pencil", 0xE3C9},  // edit
        {u"phone.fill", 0xE0CD},  // phone
        {u"photo", 0xE3F4},  // image
        {u"photo.fill", 0xE410},  // photo
        {u"photo.on.rectangle.angled", 0xE413},  // photo_library
        {u"pin.fill", 0xF10D},  // push_pin
        {u"play.fill", 0xE037},  // play_arrow
        {u"playpause", 0xE068},  // slow_motion_video
        {u"plus", 0xE145},  // add
        {u"plus.circle", 0xE148},  // add_circle_outline
        {u"plus.square.on.square", 0xE02E},  // library_add
        {u"power", 0xE8AC},  // power_settings_new
        {u"printer", 0xE8AD},  // print
        {u"puzzlepiece.fill", 0xE87B},  // extension
        {u"questionmark.square.dashed", 0xF1C0},  // help_center
        {u"record.circle.fill", 0xE837},  // radio_button_checked
        {u"rectangle.bottomhalf.filled", 0xE015},  // align_vertical_bottom
        {u"rectangle.center.inset.filled", 0xE3DC},  // filter_center_focus
        {u"rectangle.inset.filled", 0xEA10},  // fit_screen
        {u"rectangle.lefthalf.filled", 0xE00D},  // align_horizontal_left
        {u"rectangle.portrait.and.arrow.right", 0xE9BA},  // logout
        {u"rectangle.righthalf.filled", 0xE010},  // align_horizontal_right
        {u"rectangle.tophalf.filled", 0xE00C},  // align_vertical_top
        {u"rosette", 0xEF76},  // verified
        {u"rotate.right", 0xE41A},  // rotate_right
        {u"safari", 0xE87A},  // explore
        {u"sidebar.left", 0xF114},  // view_sidebar
        {u"smallcircle.filled.circle", 0xE39E},  // adjust
        {u"snowflake", 0xEB3B},  // ac_unit
        {u"sparkles", 0xE65F},  // auto_awesome
        {u"sparkles.tv", 0xE639},  // live_tv
        {u"speaker.wave.2.fill", 0xE050},  // volume_up
        {u"square.and.arrow.down", 0xE171},  // save_alt
        {u"square.and.arrow.up", 0xE6B8},  // ios_share
        {u"square.grid.2x2", 0xE9B0},  // grid_view
        {u"square.grid.3x3.fill", 0xE5C3},  // apps
        {u"square.resize", 0xE85B},  // aspect_ratio
        {u"square.stack.3d.up.fill", 0xE53B},  // layers
        {u"star.circle", 0xE8D0},  // stars
        {u"star.fill", 0xE838},  // star
        {u"stop.fill", 0xE047},  // stop
        {u"sun.max.fill", 0xE518},  // light_mode
        {u"sunglasses", 0xE8F5},  // visibility_off
        {u"tag.fill", 0xF05B},  // sell
        {u"terminal", 0xEB8E},  // terminal
        {u"textformat", 0xE262},  // text_fields
        {u"textformat.123", 0xEB8D},  // 123
        {u"textformat.size", 0xE245},  // format_size
        {u"theatermasks.fill", 0xEA66},  // theater_comedy
        {u"tortoise.fill", 0xE91D},  // pets
        {u"tram.fill", 0xE571},  // tram
        {u"trash", 0xE872},  // delete
        {u"video.fill", 0xE04B},  // videocam
        {u"wand.and.stars", 0xE663},  // auto_fix_high
        {u"xmark", 0xE5CD},  // close
        {u"xmark.circle.fill", 0xE5C9},  // cancel
        {u"xmark.square", 0xF230},  // disabled_by_default
});

// The lookup below is a binary search and would miss names in a table out of order, so an entry
// put in the wrong place stops the build. Two equal names side by side would still pass, and the
// search would then find the first of them.
static_assert(std::is_sorted(glyphs.begin(), glyphs.end(),
                             [](const Glyph& a, const Glyph& b) { return a.name < b.name; }));

}  // namespace

// The match is exact, upper and lower case included.
std::optional<char32_t> glyph(QStringView symbolName) {
    // Wraps the caller's characters without copying them, so that they compare by UTF-16 unit, in
    // the same order the table is checked for.
    const std::u16string_view name(symbolName.utf16(), size_t(symbolName.size()));
    const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), name,
                                        [](const Glyph& g, std::u16string_view n) { return g.name < n; });
    // The search gives the first name not less than the one asked for, which need not be equal.
    // "chevron.up" lands on "chevron.up.chevron.down" and is turned down here; a name after
    // "xmark.square" lands on the end, which must be tested before it is read.
    if (found == glyphs.end() || found->name != name) return std::nullopt;
    return found->codePoint;
}

// Lists the names in table order, thus sorted. Each is copied into a string of its own.
QStringList names() {
    QStringList all;
    for (const Glyph& g : glyphs) all << QString::fromUtf16(g.name.data(), qsizetype(g.name.size()));
    return all;
}

bool fontAvailable() {
    // The search runs once and its result is kept, a failure included: a font installed later is
    // not noticed until the program restarts. The first call has to come after the application
    // object exists, as the font database depends on it.
    static const bool available = [] {
        if (QFontDatabase::hasFamily(QLatin1String(fontFamily))) return true;
        // addApplicationFont gives -1 when it cannot load the file. The family is asked for again
        // afterwards, since a file that loads could still carry another name.
        return QFontDatabase::addApplicationFont(QLatin1String(fontFile)) >= 0 &&
               QFontDatabase::hasFamily(QLatin1String(fontFamily));
    }();
    return available;
}

QFont font(double points) {
    // Called for its effect, which is to load the font file if needed. The result is not used:
    // without the family a QFont is still returned, and Qt puts another font in its place.
    fontAvailable();
    QFont f{QString::fromLatin1(fontFamily)};
    // Qt's points are 1/72 inch and the unit here is 1/96 inch, so a size of 16 is set as 12.
    f.setPointSizeF(points * 0.75);
    // Without merging, Qt does not take a character this font lacks from some other font, where
    // the same code point may be a different picture or none.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

// Draws the glyph in one fixed colour, so an icon has to be made anew when the colour is to
// change.
QIcon icon(QStringView symbolName, double points, const QColor& colour) {
    const auto codePoint = glyph(symbolName);
    // An unknown name gives a null icon, which callers can tell by isNull.
    if (!codePoint) return {};
    QIcon result;
    // Rounded up so that a fractional size is not cut off: 13.5 gives a side of 14.
    const int side = int(std::ceil(points));
    // One picture for ordinary screens and one with twice the pixels for dense ones; QIcon chooses
    // between them when it is drawn.
    for (const int scale : {1, 2}) {
        QImage image(side * scale, side * scale, QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the painter works in the same logical square at both scales. For a
        // side of 14 the second image has 28 by 28 pixels, yet the font size and the rectangle
        // below stay as they are. It has to be set before the painter is opened.
        image.setDevicePixelRatio(scale);
        // A new QImage holds uninitialised memory, so it is cleared before anything is drawn.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font(points));
        painter.setPen(colour);
        painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QString::fromUcs4(&*codePoint, 1));
        // Painting has to be finished before the image is turned into a pixmap.
        painter.end();
        result.addPixmap(QPixmap::fromImage(image));
    }
    return result;
}

// The glyph size to use next to text of the given size: 16 gives 20. Both are in the units that
// font takes, not in Qt's points.
double pointsBeside(double textPoints) {
    constexpr double glyphBoxOverSymbol = 1.25;
    return textPoints * glyphBoxOverSymbol;
}

// Undoes the 0.75 before scaling, as font applies it again: text of 12 Qt points is 16 units,
// becomes 20 and ends as a font of 15 Qt points. The text font must be sized in points, because
// pointSizeF is -1 for one sized in pixels.
QFont fontFor(const QFont& textFont) { return font(pointsBeside(textFont.pointSizeF() / 0.75)); }

}  // namespace quillet::SymbolGlyphs
