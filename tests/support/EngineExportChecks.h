// EngineExportChecks.h
// What every export of an energy engine's tree does, checked the same way for each building kind: the
// save dialog the scenario asks through, the file that replaces an old one, and the old file that a failed
// export leaves as it was.
#pragma once

#include "core/VdDialogs.h"
#include "core/VdMessages.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnModule.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// An export to a file of that name.
using TExportToFile = std::function<void(const QString &fileName)>;
// A scenario's export, which asks for the file starting in a folder.
using TExportFromFolder = std::function<void(const QString &initDir)>;

// Exports over a large old file of the name in a fresh folder; the folder holds the new file alone
// afterwards. Answers what the export wrote.
inline QByteArray ExportOverAnOldFile(const QString &name, const TExportToFile &exportTo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    {
        QFile oud(file);
        EXPECT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write(QByteArray(100000, 'x'));
    }
    exportTo(file);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

// Runs an export to the file of the name, in a fresh folder that holds an old file of that name, while
// the stream can write no more than 64 bytes; the old file is there as it was afterwards, alone.
inline void ExpectTheOldFileAfterAFailedExport(
    const QString &name, const std::function<void(const QString &folder, const QString &fileName)> &exportTo)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(name);
    {
        QFile oud(file);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("oud");
    }
    {
        const TFileSizeLimit limit(64);
        exportTo(dir.path(), file);
    }
    QFile oud(file);
    ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
    EXPECT_EQ(oud.readAll(), QByteArray("oud"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

// The export's write onto a full disk (the system's device that is always full) says that the disk is
// full, naming the folder, instead of the stream's bare failure.
inline void ExpectAFullDiskNamedAsSuch(const std::function<void(QIODevice &)> &write)
{
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    try {
        WriteEngineStream(full, write);
        ADD_FAILURE() << "the write onto a full disk went through";
    } catch (const EStreamError &e) {
        EXPECT_EQ(e.Message(), kReasonDiskFull.arg(QStringLiteral("/dev")));
    }
}

// A scenario's export through the save dialog: it asks in the folder it is given, with the extension and
// filter, before overwriting; cancelling writes nothing, a file in a folder that does not exist writes
// nothing and says nothing, and a chosen file is written without a word. Answers what the export wrote.
inline QByteArray ExportThroughTheSaveDialog(const QString &extension, const QString &filter,
                                             const TExportFromFolder &exportFrom)
{
    QTemporaryDir dir;
    const QDir map(dir.path());
    {
        TScriptedDialogs dialogs;
        dialogs.CancelFile();
        exportFrom(dir.path());
        EXPECT_EQ(dialogs.AskedFiles().size(), 1);
        if (!dialogs.AskedFiles().isEmpty()) {
            const TFileDialogRequest &vraag = dialogs.AskedFiles().front();
            EXPECT_EQ(vraag.Kind, TFileDialogKind::SaveFile);
            EXPECT_EQ(vraag.Directory, dir.path());
            EXPECT_EQ(vraag.DefaultExtension, extension);
            EXPECT_EQ(vraag.Filter, filter);
            EXPECT_TRUE(vraag.OverwritePrompt);
        }
    }
    EXPECT_TRUE(map.entryList(QDir::Files).isEmpty());
    {
        TScriptedDialogs dialogs;
        dialogs.ChooseFile(map.filePath(QStringLiteral("weg/ontwerp.") + extension));
        exportFrom(dir.path());
        EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
    }
    EXPECT_TRUE(map.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    const QString file = map.filePath(QStringLiteral("ontwerp.") + extension);
    {
        TScriptedDialogs dialogs;
        dialogs.ChooseFile(file);
        exportFrom(dir.path());
        EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
    }
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

// A scenario's export that fails halfway is reported as an error, and the old file stays.
inline void ExpectAFailedExportReported(const QString &extension, const TExportFromFolder &exportFrom)
{
    ExpectTheOldFileAfterAFailedExport(QStringLiteral("ontwerp.") + extension, [&](const QString &folder,
                                                                                   const QString &file) {
        TScriptedDialogs dialogs;
        dialogs.ChooseFile(file).PressEnter();
        exportFrom(folder);
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        EXPECT_EQ(dialogs.AskedMessages().front().MessageType, TMessageType::MtError);
        EXPECT_TRUE(dialogs.AskedMessages().front().Body.startsWith(QStringLiteral("Het exporteren naar ")));
    });
}
