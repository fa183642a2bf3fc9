// VdImages.cpp
#include "core/VdImages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

#include <optional>

namespace {

// The theme Debian's desktops fall back on; it holds the freedesktop action icons in colour.
const QString kDesktopTheme = QStringLiteral("Adwaita");

struct TImageSource {
    const char *ThemeName; // the freedesktop icon name
    std::optional<QStyle::StandardPixmap> Standard;
};

// The freedesktop names cover the commands. A neighbourhood, a building, a building part and a result have
// no name of their own there: they take the icon whose picture shows them (a folder of homes, a house,
// construction tools, a sheet of figures).
TImageSource SourceOf(TImageMeaning meaning)
{
    switch (meaning) {
    case TImageMeaning::New:
        return {"document-new", QStyle::SP_FileIcon};
    case TImageMeaning::Open:
        return {"document-open", QStyle::SP_DialogOpenButton};
    case TImageMeaning::Save:
        return {"document-save", QStyle::SP_DialogSaveButton};
    case TImageMeaning::Cut:
        return {"edit-cut", std::nullopt};
    case TImageMeaning::Copy:
        return {"edit-copy", std::nullopt};
    case TImageMeaning::Paste:
        return {"edit-paste", std::nullopt};
    case TImageMeaning::Delete:
        return {"edit-delete", QStyle::SP_TrashIcon};
    case TImageMeaning::Print:
        return {"document-print", std::nullopt};
    case TImageMeaning::Help:
        return {"help-contents", QStyle::SP_DialogHelpButton};
    case TImageMeaning::Search:
        return {"edit-find", std::nullopt};
    case TImageMeaning::Wizard:
        return {"system-run", std::nullopt};
    case TImageMeaning::Neighbourhood:
        return {"user-home", QStyle::SP_DirHomeIcon};
    case TImageMeaning::Building:
        return {"go-home", std::nullopt};
    case TImageMeaning::BuildingPart:
        return {"applications-engineering", std::nullopt};
    case TImageMeaning::Result:
        return {"x-office-spreadsheet", std::nullopt};
    case TImageMeaning::None:
        break;
    }
    return {nullptr, std::nullopt};
}

} // namespace

TImageMeaning ActionImageMeaning(int imageIndex)
{
    switch (imageIndex) {
    case 8:
        return TImageMeaning::Cut;
    case 10:
        return TImageMeaning::Copy;
    case 12:
        return TImageMeaning::Paste;
    case 29:
        return TImageMeaning::Wizard;
    case 30: // "Nieuwe wijk"
        return TImageMeaning::New;
    default:
        return TImageMeaning::None;
    }
}

TImageMeaning TreeImageMeaning(int imageId)
{
    switch (imageId) {
    case 1:  // a neighbourhood's design
    case 7:  // its reference
    case 19: // the neighbourhood itself
        return TImageMeaning::Neighbourhood;
    case 2:  // a building's design
    case 8:  // its reference
    case 37: // either, once the building has a reference
        return TImageMeaning::Building;
    case 35: // the image of a node that sets none: the building parts
        return TImageMeaning::BuildingPart;
    case 20: // a neighbourhood's results
    case 21: // a building's results
    case 27: // water
    case 28: // energy
    case 29: // materials
    case 30: // mobility
        return TImageMeaning::Result;
    default:
        return TImageMeaning::None;
    }
}

QIcon MeaningImage(TImageMeaning meaning)
{
    const TImageSource source = SourceOf(meaning);
    if (!source.ThemeName)
        return QIcon();
    const QString name = QString::fromLatin1(source.ThemeName);
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    if (source.Standard && qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QApplication::style()->standardIcon(*source.Standard);
    return QIcon();
}

QIcon ActionImage(int imageIndex)
{
    return MeaningImage(ActionImageMeaning(imageIndex));
}

QIcon TreeImage(int imageId)
{
    return MeaningImage(TreeImageMeaning(imageId));
}

void UseDesktopIconTheme()
{
    // "hicolor" is the base every theme builds on; it holds application icons only.
    const QString chosen = QIcon::themeName();
    if (!chosen.isEmpty() && chosen != QIcon::fallbackThemeName() && chosen != QLatin1String("hicolor"))
        return;
    for (const QString &folder : QIcon::themeSearchPaths()) {
        if (QFileInfo::exists(QDir(folder).filePath(kDesktopTheme + QStringLiteral("/index.theme")))) {
            QIcon::setThemeName(kDesktopTheme);
            return;
        }
    }
}
