// The pictures of actions and tree nodes: an image index of a clear meaning shows the desktop theme's icon
// of that meaning, or Qt's own where the theme has none; the others show nothing.
#include "support/IconThemeScope.h"
#include "support/NodeTestTree.h"

#include "core/VdActions.h"
#include "core/VdImages.h"
#include "core/VdTreeView.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const QString kNoTheme = QStringLiteral("geen-pictogrammen");

// Where Qt looks for icon themes in an X session: the icon folders of the XDG data folders. The offscreen
// platform of the tests names none.
class TXSessionIconFolders {
public:
    TXSessionIconFolders() : FSaved(QIcon::themeSearchPaths())
    {
        QIcon::setThemeSearchPaths(QStandardPaths::locateAll(
            QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory));
    }
    ~TXSessionIconFolders() { QIcon::setThemeSearchPaths(FSaved); }
    TXSessionIconFolders(const TXSessionIconFolders &) = delete;
    TXSessionIconFolders &operator=(const TXSessionIconFolders &) = delete;

    bool Holds(const QString &theme) const
    {
        for (const QString &folder : QIcon::themeSearchPaths())
            if (QFileInfo::exists(QDir(folder).filePath(theme + QStringLiteral("/index.theme"))))
                return true;
        return false;
    }

private:
    QStringList FSaved;
};

// One node per image index, shown in a tree on a machine without an icon theme.
struct TImageCase {
    const char *Name;
    int ImageId;
    bool Shown;
};

class TreeImage : public ::testing::TestWithParam<TImageCase> {};

TEST_P(TreeImage, ATreeNodeShowsThePictureOfItsImageIndexOrNone)
{
    const TIconThemeScope noTheme(kNoTheme);
    TNodeTreeWidget tree;
    TTestNode project(nullptr, QStringLiteral("P"));
    TTestNode *node = project.AddKid(QStringLiteral("K"));
    node->SetImageId(GetParam().ImageId);
    project.SetTreeView(&tree);
    project.FillTreeView(&tree);
    ASSERT_NE(node->GetTreeNode(), nullptr);
    EXPECT_EQ(!node->GetTreeNode()->icon(0).isNull(), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    WithoutTheme, TreeImage,
    ::testing::Values(TImageCase{"Neighbourhood", 19, true}, TImageCase{"NeighbourhoodDesign", 1, true},
                      // Qt has no picture of a building of its own: only a theme gives one.
                      TImageCase{"Building", 2, false},
                      // A module's index has no clear meaning.
                      TImageCase{"MaterialsModule", 22, false}, TImageCase{"Project", 36, false}),
    [](const ::testing::TestParamInfo<TImageCase> &info) { return std::string(info.param.Name); });

TEST(ActionImage, AnActionShowsThePictureOfItsImageIndexOrNone)
{
    const TIconThemeScope noTheme(kNoTheme);
    TTreeActionList actions(nullptr);
    const int nieuweWijk = actions.AddNewAction(QStringLiteral("Nieuwe wijk"), {}, 1, QString(), 30);
    const int verwijderen = actions.AddNewAction(QStringLiteral("Verwijderen"), {}, 5);
    EXPECT_FALSE(actions.LogActions(nieuweWijk)->icon().isNull());
    EXPECT_TRUE(actions.LogActions(verwijderen)->icon().isNull());
}

TEST(DesktopIconTheme, WithoutAThemeOfItsOwnTheProgramTakesTheDesktopDefaultAndKeepsAChosenOne)
{
    const TXSessionIconFolders folders;
    {
        const TIconThemeScope chosen(kNoTheme);
        UseDesktopIconTheme();
        EXPECT_EQ(QIcon::themeName(), kNoTheme);
    }
    ASSERT_TRUE(folders.Holds(QStringLiteral("Adwaita"))) << "the desktop's default icon theme is missing";
    // What Qt picks where no desktop environment names a theme: only its bare fallback.
    const TIconThemeScope bare(QStringLiteral("hicolor"));
    UseDesktopIconTheme();
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("Adwaita"));
    // The theme gives the pictures Qt has none of.
    for (TImageMeaning meaning :
         {TImageMeaning::Cut, TImageMeaning::Copy, TImageMeaning::Paste, TImageMeaning::Print,
          TImageMeaning::Search, TImageMeaning::Building, TImageMeaning::BuildingPart, TImageMeaning::Result})
        EXPECT_FALSE(MeaningImage(meaning).isNull()) << int(meaning);
    EXPECT_TRUE(MeaningImage(TImageMeaning::None).isNull());
}

} // namespace
