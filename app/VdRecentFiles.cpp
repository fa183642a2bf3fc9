// VdRecentFiles.cpp
#include "app/VdRecentFiles.h"

#include "core/VdProgramIdentity.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <memory>

namespace {

const QString kOrganisation = QStringLiteral("Tolvern");
const QString kIniSection = QStringLiteral("Recent");

QString ValueName(int n)
{
    return QStringLiteral("Bestand%1").arg(n);
}

// A menu caption shows "&" as a mnemonic marker; a file name's own ampersands must stay visible.
QString MenuCaption(int index, const QString &fileName)
{
    return QStringLiteral("&%1 ").arg(index) +
           QString(fileName).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

TTolvernRecentFiles::TTolvernRecentFiles(QObject *AOwner) : QObject(AOwner) {}

void TTolvernRecentFiles::Clear()
{
    for (QString &entry : FRecentFiles)
        entry.clear();
    FFirstIndex = 0;
    FLastIndex = 0;
}

int TTolvernRecentFiles::Count() const
{
    if (FFirstIndex == 0)
        return 0;
    return FLastIndex >= FFirstIndex ? FLastIndex - FFirstIndex + 1
                                     : FLastIndex + kCapacity - FFirstIndex + 1;
}

void TTolvernRecentFiles::AddFile(const QString &AFilename)
{
    // An empty entry would end the stored list early and hide a menu item.
    if (AFilename.isEmpty())
        return;

    int existing = 0;
    for (int position = 1; position <= kCapacity && existing == 0; ++position) {
        if (At(position) == AFilename)
            existing = position;
    }

    if (existing != 0) {
        // Compact the others into 1, 2, ... from oldest to newest and put the file behind them.
        std::array<QString, kCapacity> compacted;
        int count = 0;
        for (int i = 0, position = FFirstIndex; i < Count(); ++i, position = Next(position)) {
            if (position != existing && !At(position).isEmpty())
                compacted[std::size_t(count++)] = At(position);
        }
        compacted[std::size_t(count++)] = AFilename;
        FRecentFiles = compacted;
        FFirstIndex = 1;
        FLastIndex = count;
    } else if (FFirstIndex == 0) {
        At(1) = AFilename;
        FFirstIndex = 1;
        FLastIndex = 1;
    } else {
        FLastIndex = Next(FLastIndex);
        if (FLastIndex == FFirstIndex)
            FFirstIndex = Next(FFirstIndex); // the ring was full: the oldest entry was overwritten
        At(FLastIndex) = AFilename;
    }
    UpdateRecentFiles();
}

void TTolvernRecentFiles::AddFileIfSucceeded(const QString &AFilename, bool succeeded)
{
    if (succeeded)
        AddFile(AFilename);
}

QString TTolvernRecentFiles::GetFile(int Index) const
{
    if (Index < 1 || Index > Count())
        return QString();
    int position = FLastIndex;
    for (int i = 1; i < Index; ++i)
        position = Previous(position);
    return At(position);
}

namespace {

// The settings of a storage location; nullptr when the location has nowhere to keep anything.
std::unique_ptr<QSettings> OpenStorage(TTolvernRecentFiles::TStorageLocation location,
                                       const QString &iniFilename)
{
    std::unique_ptr<QSettings> settings;
    switch (location) {
    case TTolvernRecentFiles::slUserRegistry:
        settings = std::make_unique<QSettings>(QSettings::UserScope, kOrganisation, ProgramBaseName());
        break;
    case TTolvernRecentFiles::slGlobalRegistry:
        settings = std::make_unique<QSettings>(QSettings::SystemScope, kOrganisation, ProgramBaseName());
        break;
    case TTolvernRecentFiles::slInifile:
        if (iniFilename.isEmpty())
            return nullptr;
        settings = std::make_unique<QSettings>(iniFilename, QSettings::IniFormat);
        settings->beginGroup(kIniSection);
        break;
    }
    return settings;
}

} // namespace

void TTolvernRecentFiles::Load()
{
    Clear();
    const std::unique_ptr<QSettings> settings = OpenStorage(FStorageLocation, FIniFilename);
    if (settings) {
        int count = 0;
        for (int n = 1; n <= kCapacity; ++n) {
            const QString value = settings->value(ValueName(n)).toString();
            if (value.isEmpty())
                break;
            At(n) = value;
            count = n;
        }
        if (count > 0) {
            FFirstIndex = 1;
            FLastIndex = count;
        }
    }
    UpdateRecentFiles();
}

void TTolvernRecentFiles::Save() const
{
    const int count = Count();
    if (count == 0)
        return;
    const std::unique_ptr<QSettings> settings = OpenStorage(FStorageLocation, FIniFilename);
    if (!settings)
        return;
    int position = FFirstIndex;
    for (int n = 1; n <= kCapacity; ++n) {
        if (n <= count) {
            settings->setValue(ValueName(n), At(position));
            position = Next(position);
        } else if (FStorageLocation == slInifile) {
            settings->setValue(ValueName(n), QString());
        } else {
            // A value left behind by a longer list would come back as an entry on the next load.
            settings->remove(ValueName(n));
        }
    }
    // Storage that cannot be written leaves the list unsaved, without a message.
    settings->sync();
}

void TTolvernRecentFiles::BindMenu(QMenu *menu, QAction *before, TOpenFileEvent onOpen)
{
    FOnOpen = std::move(onOpen);
    for (int i = 0; i < kMenuItemCount; ++i) {
        auto *item = new QAction(menu);
        item->setObjectName(QStringLiteral("mnuRecentFiles%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, item] {
            // The file the item showed when it was clicked, not whatever the list holds by now.
            const QString fileName = item->data().toString();
            if (!fileName.isEmpty() && FOnOpen)
                FOnOpen(fileName);
        });
        menu->insertAction(before, item);
        FMenuItems[std::size_t(i)] = item;
    }
    UpdateRecentFiles();
}

void TTolvernRecentFiles::UpdateRecentFiles()
{
    for (int i = 1; i <= kMenuItemCount; ++i) {
        QAction *item = FMenuItems[std::size_t(i - 1)];
        if (!item)
            continue;
        const QString fileName = GetFile(i);
        item->setText(MenuCaption(i, fileName));
        item->setData(fileName);
        item->setVisible(!fileName.isEmpty());
    }
}

QAction *TTolvernRecentFiles::MenuItem(int Index) const
{
    if (Index < 1 || Index > kMenuItemCount)
        return nullptr;
    return FMenuItems[std::size_t(Index - 1)];
}
