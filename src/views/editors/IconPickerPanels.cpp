#include "views/editors/IconPickerPanels.h"

#include <QFileDialog>
#include <QImageReader>

#include "extensions/WindowMessages.h"
#include "views/editors/ApplicationChooser.h"

namespace quillet {
namespace {

// ICNS icon files, PNG and PDF where this system can draw them, and SVG, the
// vector format of this desktop's own icons, standing in for PDF, which
// cannot be drawn here.
QString imageFileFilter() {
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const char* format : {"icns", "png", "pdf", "svg"}) {
        if (readable.contains(QByteArray(format))) patterns << QStringLiteral("*.") + QLatin1String(format);
    }
    return patterns.join(QLatin1Char(' '));
}

}  // namespace

IconPickerPanels IconPickerPanels::standard() {
    IconPickerPanels panels;
    panels.chooseApplication = [](QWidget* parent) { return ApplicationChooser::run(parent); };
    panels.chooseImageFile = [](QWidget* parent) {
        auto* dialog = new QFileDialog(parent, QString(), QString(), imageFileFilter());
        dialog->setFileMode(QFileDialog::ExistingFile);
        return WindowMessages::askForFile(dialog);
    };
    return panels;
}

}  // namespace quillet
