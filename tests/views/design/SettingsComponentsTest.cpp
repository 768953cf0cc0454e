/*
 * Checks the building blocks of the settings panels: text field, rows, labels, headers, round
 * glyph buttons, card, switch and plain button. Widgets are made directly, given a size or shown
 * in a small window, then driven with simulated focus, keys and clicks. What they hold is read
 * back through bindings to local variables, through accessible interfaces, or as pixels of a
 * grabbed image. Label tests compare a label with an independent reference: a freshly made label,
 * or the same text laid out and painted by Qt.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QVBoxLayout>

#include "DesignTestSupport.h"
#include "extensions/SystemColors.h"
#include "extensions/WithoutAnimation.h"
#include "services/l10n/LocalizationStore.h"
#include "views/design/DS.h"
#include "views/design/DSLabel.h"
#include "views/design/DSPlainButton.h"
#include "views/design/DSSectionHeader.h"
#include "views/design/FieldClearButton.h"
#include "views/design/FocusTrackingTextField.h"
#include "views/design/HoverAnimation.h"
#include "views/design/ModernTextField.h"
#include "views/design/PanelCloseButton.h"
#include "views/design/PanelHeader.h"
#include "views/design/SettingsCard.h"
#include "views/design/SettingsRow.h"
#include "views/design/SettingsRowDivider.h"
#include "views/design/SettingsSwitch.h"
#include "views/design/TextLines.h"

namespace quillet {
namespace {

using testing::blend;
using testing::lightPalette;
using testing::near;

// Puts the field above a second button in one window, so that a test can move the focus out of the
// field by clicking the other. The field is bound to bound, which plays the owner's value: what a
// test finds there is what the field has committed, as opposed to what it shows.
class ModernTextFieldTest : public ::testing::Test {
protected:
    LocalizationStore localizer{AppLanguage::english};
    QWidget window;
    // The button has no parent until build() puts it in the window's layout, which makes the
    // window its owner; so does the field. Each test therefore calls build() first.
    QPushButton* other = new QPushButton(QStringLiteral("Other"));
    QString bound;
    ModernTextField* field = nullptr;

    // The focus goes to the other button last, so a test starts with the field at rest. The window
    // is made active first because a widget gains the keyboard focus only in the active window.
    void build(ModernTextField::UpdateMode mode) {
        field = new ModernTextField(localizer, QStringLiteral("Search"), Binding<QString>::to(bound), mode);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.setPalette(lightPalette());
        window.resize(300, 100);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus(Qt::OtherFocusReason);
    }
};

TEST_F(ModernTextFieldTest, ShowsThePlaceholderUntilFocusedAndTheClearButtonOnlyForText) {
    build(ModernTextField::UpdateMode::continuous);
    EXPECT_EQ(field->height(), 32);
    EXPECT_EQ(field->textField()->placeholderText(), QStringLiteral("Search"));
    // isVisibleTo asks whether the button would show whenever the field does, so the answer does
    // not depend on the window having reached the screen.
    EXPECT_FALSE(field->clearButton()->isVisibleTo(field));
    field->textField()->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->textField()->placeholderText(), QString());
    QTest::keyClicks(field->textField(), QStringLiteral("a"));
    EXPECT_EQ(bound, QStringLiteral("a"));
    EXPECT_TRUE(field->clearButton()->isVisibleTo(field)) << "from the first typed character";
}

TEST_F(ModernTextFieldTest, InOnBlurModeTheClearButtonCommitsThenEmpties) {
    build(ModernTextField::UpdateMode::onBlur);
    field->textField()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field->textField(), QStringLiteral("abc"));
    // The same typing reaches bound at once in continuous mode; here the text stays in the field
    // until the focus leaves it.
    EXPECT_EQ(bound, QString());
    EXPECT_FALSE(field->clearButton()->isVisibleTo(field)) << "nothing committed yet";

    // The click takes the focus to the other button, and this loss of focus is what commits "abc".
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(bound, QStringLiteral("abc"));
    ASSERT_TRUE(field->clearButton()->isVisibleTo(field));

    // The field is focused again so that the clear button is clicked during an edit. It has to
    // empty both the owner's value and the shown text, and end the edit: a text left in the field
    // would be committed again on the next loss of focus.
    field->textField()->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    EXPECT_EQ(bound, QString());
    EXPECT_EQ(field->textField()->text(), QString());
    EXPECT_FALSE(field->isFocused());
}

TEST_F(ModernTextFieldTest, TheFocusedChromeShowsTheAccentBorder) {
    build(ModernTextField::UpdateMode::continuous);
    // Row 0 is the field's top edge, and x = 100 lies well away from the corners of a field in a
    // window 300 wide, so this pixel belongs to the border.
    const QColor resting = field->grab().toImage().pixelColor(100, 0);
    field->textField()->setFocus(Qt::MouseFocusReason);
    const QColor focused = field->grab().toImage().pixelColor(100, 0);
    // The accent is taken to be a blue, with its blue channel far above its red, while a neutral
    // grey has the two nearly equal. Comparing the channels leaves the exact shade free.
    EXPECT_GT(focused.blue() - focused.red(), 100) << focused.name().toStdString();
    EXPECT_LT(std::abs(resting.blue() - resting.red()), 10);
}

TEST(SettingsRowTest, IsAtLeast32HighAndGrowsWithAWrappingSubtitle) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Holds the window at the layout's size hint, so each row gets the height it asks for instead
    // of a share of spare room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* bare = new SettingsRow(QStringLiteral("Haptics"), std::nullopt, new QWidget);
    auto* emptySubtitle = new SettingsRow(QStringLiteral("Haptics"), QString(), new QWidget);
    auto* longSubtitle = new SettingsRow(
        QStringLiteral("Menu configuration"),
        QStringLiteral("All menus and settings in a single JSON file, written whenever anything changes, "
                       "with every menu, item, hotkey and appearance setting."),
        new QWidget);
    for (auto* row : {bare, emptySubtitle, longSubtitle}) {
        // The narrow width is what makes the long subtitle wrap; the two other rows show that it
        // does not add height by itself.
        row->setFixedWidth(240);
        layout->addWidget(row);
    }
    window.show();
    EXPECT_EQ(bare->height(), 32);
    EXPECT_GT(emptySubtitle->findChildren<DSLabel*>().size(), bare->findChildren<DSLabel*>().size())
        << "a present but empty subtitle still adds its text";
    EXPECT_GT(longSubtitle->height(), 48) << "several lines";
}

TEST(DSLabelTest, AWrappedNoteUnderAFieldGetsAllItsLines) {
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* field = new QWidget;
    field->setFixedHeight(32);
    auto* note = new DSLabel(QStringLiteral("A letter A–Z or a digit 0–9. Empty — auto by position."),
                             DS::Typography::caption(), &SystemColors::secondaryLabel);
    note->setWordWrap(true);
    layout->addWidget(field);
    layout->addWidget(note);
    // The column gets exactly the height the layout asks for at 120 wide: the field's 32, the
    // spacing and the note's lines. A note that reported one line there would leave the column too
    // short for its text.
    column.resize(120, layout->totalHeightForWidth(120));
    column.show();
    // Places the widgets now rather than when a posted layout request is handled, so the sizes
    // read below are final.
    layout->activate();
    const int oneLine = QFontMetrics(note->font()).height();
    // Shows first that the text does wrap at this width; otherwise the next check would also pass
    // for a label that knows nothing of wrapping.
    EXPECT_GT(note->heightForWidth(note->width()), oneLine);
    EXPECT_EQ(note->height(), note->heightForWidth(note->width()));
}

// A wrapping label given the width it asks for shows its text on one line,
// and at its narrowest width in no more than its lines, every word whole:
// a screen title beside its button in every script.
TEST(DSLabelTest, TakesOneLineAtItsWidthAndItsLinesAtItsNarrowest) {
    // The scripts break differently: the Chinese name has a single space and can break between
    // characters, while the others depend on their spaces.
    const QString names[] = {QStringLiteral("Commands: org.example.Editor"), QStringLiteral("Команды: Mousepad"),
                             QStringLiteral("命令：Mousepad 文本编辑器"), QStringLiteral("الأوامر: Mousepad")};
    // Drops whitespace from both sides of the comparison, since a space at a line break may be
    // gone from the lines. What remains must match character for character, so nothing is cut or
    // repeated.
    const auto words = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        DSLabel label(name, DS::Typography::screenTitle(), &SystemColors::primaryLabel);
        label.setWordWrap(true);
        label.setMaximumLines(2);
        EXPECT_EQ(textLines(name, label.font(), label.sizeHint().width()), QStringList{name});
        const QStringList narrowest = textLines(name, label.font(), label.narrowestWidth());
        EXPECT_LE(narrowest.size(), 2);
        EXPECT_EQ(words(narrowest.join(QString())), words(name)) << narrowest.join(u'|').toStdString();
        EXPECT_GE(label.narrowestWidth(), widestWord(name, label.font()));
    }
}

// A label measures its text once for each text, font and width, and
// measures it again after any of them changes: after each change, every
// size a layout asks it is what a label made with the new text, font and
// lines answers, and each change is one such a label answers differently.
TEST(DSLabelTest, ItsSizesFollowEveryChangeOfItsTextFontAndLines) {
    // The whole state a label's sizes depend on here. A fresh label is made from it to answer what
    // the changed label should.
    struct Shown {
        QString text;
        QFont font;
        bool upperCase = false;
        int maximumLines = 0;
    };
    QFont larger = DS::Typography::label();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    QFont bold = larger;
    bold.setBold(true);
    const QString sentence = QStringLiteral("A notice long enough to wrap over several lines in a narrow column");
    const QString arabic = QStringLiteral("لا يمكن رؤية أيقونة Quillet في لوحة سطح المكتب");
    // One change to the label that lives through the whole test, with the state it leads to. The
    // states add up: "at most two lines" still has the sentence, the bold font and the upper case
    // of the steps before it.
    struct Step {
        const char* change;
        std::function<void(DSLabel&)> apply;
        Shown shown;
    };
    const Step steps[] = {
        {"a longer text", [&](DSLabel& label) { label.setText(sentence); }, {sentence, DS::Typography::label()}},
        {"a larger font", [&](DSLabel& label) { label.setFont(larger); }, {sentence, larger}},
        {"a bold font", [&](DSLabel& label) { label.setFont(bold); }, {sentence, bold}},
        {"upper case", [](DSLabel& label) { label.setUpperCase(true); }, {sentence, bold, true}},
        {"at most two lines", [](DSLabel& label) { label.setMaximumLines(2); }, {sentence, bold, true, 2}},
        {"a text in another script", [&](DSLabel& label) { label.setText(arabic); }, {arabic, bold, true, 2}},
        {"the first font again", [](DSLabel& label) { label.setFont(DS::Typography::label()); },
         {arabic, DS::Typography::label(), true, 2}},
    };
    // 140 comes twice with 300 between, so an answer kept from one width is caught if it is given
    // for another, and going back to an earlier width is tried too.
    const int widths[] = {60, 140, 300, 140};
    struct Sizes {
        QSize hint;
        QSize minimum;
        int narrowest;
        std::vector<int> heights;
        std::vector<QRectF> drawn;
        // Compares every member, the vectors element by element, so one wrong height or text
        // rectangle at one width is enough to make two results differ.
        bool operator==(const Sizes&) const = default;
    };
    const auto sizesOf = [&](const DSLabel& label) {
        Sizes sizes{label.sizeHint(), label.minimumSizeHint(), label.narrowestWidth(), {}, {}};
        for (const int width : widths) {
            sizes.heights.push_back(label.heightForWidth(width));
            // The rectangle is asked for at the height the label has just given for this width, as
            // a layout would size it.
            sizes.drawn.push_back(label.textRect(QSize(width, label.heightForWidth(width))));
        }
        return sizes;
    };
    const auto made = [](const Shown& shown) {
        auto label = std::make_unique<DSLabel>(shown.text, shown.font, &SystemColors::primaryLabel);
        label->setWordWrap(true);
        label->setUpperCase(shown.upperCase);
        label->setMaximumLines(shown.maximumLines);
        return label;
    };
    DSLabel label(QStringLiteral("Short"), DS::Typography::label(), &SystemColors::primaryLabel);
    label.setWordWrap(true);
    Sizes before = sizesOf(label);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply(label);
        const Sizes expected = sizesOf(*made(step.shown));
        // Guards the test itself: if a step left the sizes as they were, a label that kept its old
        // measurements would pass the next check.
        EXPECT_FALSE(expected == before) << "the change changes no size";
        EXPECT_TRUE(sizesOf(label) == expected);
        before = expected;
    }
}

// Each wrapped line is as high as the fonts it is drawn in make it, and all
// of it shows: Arabic's and Urdu's lines are taller than most desktop fonts'
// own, and the painter's clip took the strokes of their letters where the
// label gave them the desktop font's line height, leaving only the dots.
TEST(DSLabelTest, EachWrappedLineShowsAllOfItsLettersInTheFontsItIsDrawnIn) {
    // Sums the alpha of the pixels, which measures how much of the letters is drawn. Strokes lost
    // to clipping lower the sum, wherever in the image they were.
    const auto ink = [](const QImage& image) {
        long total = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) total += qAlpha(image.pixel(x, y));
        return total;
    };
    constexpr int width = 300;
    for (const AppLanguage language : {AppLanguage::urdu, AppLanguage::arabic, AppLanguage::hindi, AppLanguage::english}) {
        SCOPED_TRACE(toRaw(language).toStdString());
        const QString text = LocalizationStore::text(L10nKey::onboardingIntro, language);
        DSLabel label(text, DS::Typography::label(), [](const QPalette&) { return QColor(Qt::black); });
        label.setWordWrap(true);
        // The label gets no more height than it asks for, so letters reaching beyond that are
        // clipped and missing from the sum.
        label.resize(width, label.heightForWidth(width));
        QImage drawn(label.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        // Empty flags leave out the window background, which would otherwise fill the transparent
        // image and count as ink.
        label.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());

        // The same lines, each with all the room it could take.
        const QStringList lines = textLines(text, label.font(), width);
        double linesHigh = 0;
        for (const QString& line : lines) {
            QTextLayout layout(line, label.font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            // A laid out line takes its height from the fonts its characters are really drawn in,
            // which may be fallbacks taller than the label's own font.
            linesHigh += layout.lineAt(0).height();
        }
        EXPECT_GE(label.height(), linesHigh);
        // Three line heights for each line, with the text centred in them, leave a whole line
        // height above and below for tall strokes.
        const int room = 3 * QFontMetrics(label.font()).height();
        QImage whole(width, int(lines.size()) * room, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        QPainter painter(&whole);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter.drawText(QRectF(0, double(i * room), width, room), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                             lines[i]);
        painter.end();
        // The two drawings may place letters at different fractions of a pixel, so 1% less ink is
        // allowed: of 100000 units, 99000 must be there.
        EXPECT_GE(ink(drawn), 0.99 * ink(whole));
    }
}

// A label lays a right-to-left text out as a right-to-left line, whatever
// the painter's own direction: the hint "Reorder: drag, or Alt + ←/→" in
// Arabic and Urdu reads from the right, its keys in the keyboard's order at
// its end, exactly as Qt lays out a line forced right to left.
TEST(DSLabelTest, ARightToLeftTextIsDrawnAsARightToLeftLine) {
    for (const AppLanguage language : {AppLanguage::arabic, AppLanguage::urdu}) {
        SCOPED_TRACE(toRaw(language).toStdString());
        const QString hint = LocalizationStore::text(L10nKey::dragToReorder, language);
        DSLabel label(hint, DS::Typography::caption(), [](const QPalette&) { return QColor(Qt::black); });
        label.setLayoutDirection(Qt::RightToLeft);
        label.setPalette(testing::lightPalette());
        label.setAutoFillBackground(true);
        label.resize(420, 30);
        const QImage drawn = label.grab().toImage().convertToFormat(QImage::Format_RGB32);

        QImage expected(drawn.size(), QImage::Format_RGB32);
        // Set before painting, so that the label's logical rectangle covers the same device pixels
        // in both images.
        expected.setDevicePixelRatio(drawn.devicePixelRatio());
        expected.fill(testing::lightPalette().color(QPalette::Window));
        QPainter painter(&expected);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        // In a right-to-left layout Qt mirrors AlignRight to the left unless AlignAbsolute is
        // given with it.
        painter.drawText(QRectF(label.rect()),
                         Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine |
                             Qt::TextForceRightToLeft,
                         hint);
        painter.end();
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += std::abs(qGray(drawn.pixel(x, y)) - qGray(expected.pixel(x, y))) > 64 ? 1 : 0;
        EXPECT_LE(differing, 4);
    }
}

TEST(PanelHeaderTest, ShowsTheCloseButtonOnlyWithACloseActionNamedInItsWindowsLanguage) {
    LocalizationStore localizer(AppLanguage::english);
    PanelHeader plain(QStringLiteral("Appearance"), localizer);
    // Without a close action there is no button at all, not a hidden one, so callers have to
    // expect null.
    EXPECT_EQ(plain.closeButton(), nullptr);
    EXPECT_EQ(plain.height(), 52);

    int closed = 0;
    PanelHeader closable(QStringLiteral("Appearance"), localizer, [&] { ++closed; });
    ASSERT_NE(closable.closeButton(), nullptr);
    EXPECT_EQ(closable.closeButton()->toolTip(), "Close");
    EXPECT_EQ(closable.closeButton()->accessibleName(), "Close");
    // The language changes after the header is made, so a name set once in the constructor would
    // fail here.
    localizer.setLanguage(AppLanguage::arabic);
    EXPECT_EQ(closable.closeButton()->accessibleName(), LocalizationStore::text(L10nKey::close, AppLanguage::arabic));
    closable.resize(300, 52);
    QTest::mouseClick(closable.closeButton(), Qt::LeftButton);
    EXPECT_EQ(closed, 1);
}

QColor centreOf(GlyphButton& button, bool hovered) {
    button.setPalette(lightPalette());
    button.resize(button.sizeHint());
    // The hover state changes with animation off, so the grab shows its final colour and not the
    // first moment of a fade.
    withoutAnimation([&] { button.hoverAnimation().setHovered(hovered); });
    // Just inside the circle, away from the glyph.
    return button.grab().toImage().pixelColor(button.width() / 2, 2);
}

TEST(GlyphButtonTest, CloseAndClearButtonsDarkenUnderThePointer) {
    const QColor window = lightPalette().color(QPalette::Window);
    LocalizationStore localizer(AppLanguage::english);
    PanelCloseButton close(localizer, [] {});
    EXPECT_EQ(close.sizeHint(), QSize(24, 24));
    // With blending taken as a linear mix, 8% black brings a channel of 240 to about 221 and 14%
    // to about 206, so a tolerance of 3 still tells resting from hovered.
    EXPECT_TRUE(near(centreOf(close, false), blend(window, Qt::black, 0.08), 3));
    EXPECT_TRUE(near(centreOf(close, true), blend(window, Qt::black, 0.14), 3));

    FieldClearButton clear(localizer, [] {});
    EXPECT_EQ(clear.sizeHint(), QSize(18, 18));
    EXPECT_EQ(clear.toolTip(), QString());
    // Asks the accessible interface anew at each call, as a screen reader would, so it hears the
    // name as it is at that moment.
    const auto heard = [&] { return QAccessible::queryAccessibleInterface(&clear)->text(QAccessible::Name); };
    EXPECT_EQ(heard(), QStringLiteral("Reset"));
    // With the field it clears, it names that field: two clear buttons are told apart.
    QLineEdit field;
    field.setAccessibleName(QStringLiteral("URL"));
    clear.setField(&field);
    EXPECT_EQ(heard(), QStringLiteral("Reset URL"));
    // In the window's language, not the process's.
    localizer.setLanguage(AppLanguage::german);
    // German puts the field's name first, so the name cannot be made by adding it after a
    // translated "Reset".
    EXPECT_EQ(heard(), QStringLiteral("URL zurücksetzen"));
    localizer.setLanguage(AppLanguage::english);
    EXPECT_TRUE(near(centreOf(clear, false), blend(window, Qt::black, 0.12), 3));
    // Animation is left on here on purpose: the amount must be at its end straight after the call,
    // with no time passing.
    clear.hoverAnimation().setHovered(false);
    clear.hoverAnimation().setHovered(true);
    EXPECT_DOUBLE_EQ(clear.hoverAnimation().amount(), 1.0) << "the clear button changes at once";
}

TEST(SettingsCardTest, DrawsItsBorderWithOrWithoutAFill) {
    const QColor window = lightPalette().color(QPalette::Window);
    for (bool filled : {false, true}) {
        SettingsCard card(new QWidget, filled);
        card.setPalette(lightPalette());
        card.resize(100, 60);
        const QImage image = card.grab().toImage();
        EXPECT_TRUE(near(image.pixelColor(50, 30), filled ? blend(window, Qt::black, 0.04) : window, 2)) << filled;
        // The top edge is compared with this card's own centre, so the border has to stand out
        // against the fill as well as against the bare window.
        EXPECT_LT(image.pixelColor(50, 0).red(), image.pixelColor(50, 30).red()) << "the border";
        EXPECT_TRUE(near(image.pixelColor(0, 0), window, 0)) << "rounded corner";
    }
}

TEST(SettingsSwitchTest, WritesTheOppositeOfTheBoundValue) {
    bool on = false;
    SettingsSwitch toggle(Binding<bool>::to(on));
    toggle.resize(toggle.sizeHint());
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_TRUE(on);
    // Changed without telling the switch. A switch toggling a copy of its own would still hold
    // true from the first click and write false now.
    on = false;
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_TRUE(on) << "reads the owner's value, not its own copy";
}

TEST(SettingsSwitchTest, AScreenReaderHearsACheckBoxCheckedWhileTheValueIsOn) {
    bool on = false;
    SettingsSwitch toggle(Binding<bool>::to(on));
    toggle.setAccessibleName(QStringLiteral("Show paw"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&toggle);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Show paw");
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_FALSE(accessible->state().checked);
    // Nothing notifies the switch of this assignment, so the state must be read through the
    // binding whenever it is asked for.
    on = true;
    EXPECT_TRUE(accessible->state().checked) << "the owner's value, whoever changed it";
    // The action has to go through to the owner's value as a click does; changing what is reported
    // alone would leave on true.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(on);
    EXPECT_FALSE(accessible->state().checked);
}

TEST(SectionHeaderTest, UpperCasesItsTitleBelowTheInset) {
    DSSectionHeader header(QStringLiteral("General"), 20);
    auto* label = header.findChild<DSLabel*>();
    ASSERT_NE(label, nullptr);
    // The label's position means something only once the header has a size and its layout has run,
    // which showing it brings about.
    header.resize(200, header.sizeHint().height());
    header.show();
    EXPECT_EQ(label->y(), 20);
    EXPECT_EQ(label->font().letterSpacing(), 0.5);
}

TEST(PlainButtonTest, ClicksOnTheLabelReachTheButton) {
    DSPlainButton button(new DSLabel(QStringLiteral("Skip"), DS::Typography::body(), &SystemColors::primaryLabel));
    button.resize(button.sizeHint());
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    // childAt passes over children that are transparent for mouse events, so null here means that
    // a press on the label lands on the button. The click below cannot show this, because it is
    // sent straight to the button.
    EXPECT_EQ(button.childAt(button.rect().center()), nullptr) << "the label lets clicks through";
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
}  // namespace quillet
