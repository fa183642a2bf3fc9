// The library's folders stand in floors, and a unit includes only from its own folder and the floors
// below it: core, then engines and controls, then catalogue, then modules and energy, then results, then
// model, then app. Two folders of one floor do not include each other either.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

const QHash<QString, int> &FloorOfFolder()
{
    static const QHash<QString, int> floors{
        {QStringLiteral("core"), 0},      {QStringLiteral("engines"), 1}, {QStringLiteral("controls"), 1},
        {QStringLiteral("catalogue"), 2}, {QStringLiteral("modules"), 3}, {QStringLiteral("energy"), 3},
        {QStringLiteral("results"), 4},   {QStringLiteral("model"), 5},   {QStringLiteral("app"), 6},
    };
    return floors;
}

// The include lines of the files under root that reach a folder above the including file's folder or
// beside it on its floor, as "file:line: include line".
QStringList IncludesAgainstTheFloors(const QString &root)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"/]+)/)"));
    const QHash<QString, int> &floors = FloorOfFolder();
    QStringList offences;
    for (auto it = floors.cbegin(); it != floors.cend(); ++it) {
        const QString &folder = it.key();
        QDirIterator files(QDir(root).filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                offences << QStringLiteral("%1: kan niet gelezen worden").arg(path);
                continue;
            }
            QTextStream lines(&file);
            for (int number = 1; !lines.atEnd(); ++number) {
                const QString line = lines.readLine();
                const QRegularExpressionMatch match = include.match(line);
                if (!match.hasMatch() || !floors.contains(match.captured(1)))
                    continue;
                const QString target = match.captured(1);
                const bool above = floors.value(target) > it.value();
                const bool beside = floors.value(target) == it.value() && target != folder;
                if (above || beside)
                    offences << QStringLiteral("%1:%2: %3")
                                    .arg(QDir(root).relativeFilePath(path))
                                    .arg(number)
                                    .arg(line.trimmed());
            }
        }
    }
    offences.sort();
    return offences;
}

} // namespace

TEST(Layering, NoFolderIncludesAFolderAboveOrBesideIt)
{
    const QString root = QStringLiteral(VD_SOURCE_DIR);
    ASSERT_TRUE(QDir(root).exists(QStringLiteral("core"))) << root.toStdString();
    const QStringList offences = IncludesAgainstTheFloors(root);
    EXPECT_TRUE(offences.isEmpty()) << offences.join(QLatin1Char('\n')).toStdString();
}

// The check itself: a small tree with one include of each kind.
TEST(Layering, TheCheckNamesFileAndLineOfEachOffence)
{
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    const auto write = [&](const QString &name, const QByteArray &text) {
        QDir(tree.path()).mkpath(QFileInfo(name).path());
        QFile file(QDir(tree.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("core/A.cpp"), "#include \"core/B.h\"\n#include \"controls/C.h\"\n");
    write(QStringLiteral("energy/D.cpp"), "// energy\n#include \"modules/VdFWatAlgemeen.h\"\n");
    write(QStringLiteral("model/E.cpp"), "#include \"results/F.h\"\n#include <QString>\n");
    write(QStringLiteral("engines/utility/G.cpp"), "#include \"core/H.h\"\n  #  include \"controls/I.h\"\n");
    EXPECT_EQ(IncludesAgainstTheFloors(tree.path()),
              (QStringList{QStringLiteral("core/A.cpp:2: #include \"controls/C.h\""),
                           QStringLiteral("energy/D.cpp:2: #include \"modules/VdFWatAlgemeen.h\""),
                           QStringLiteral("engines/utility/G.cpp:2: #  include \"controls/I.h\"")}));
}
