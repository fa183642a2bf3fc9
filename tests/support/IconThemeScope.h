// IconThemeScope.h
#pragma once

#include <QIcon>
#include <QString>

// Sets the icon theme for the length of a test, as a desktop or the user would have chosen it, and puts
// the one before back. A name no theme has is a machine without an icon theme.
class TIconThemeScope {
public:
    explicit TIconThemeScope(const QString &theme) : FSaved(QIcon::themeName())
    {
        QIcon::setThemeName(theme);
    }
    ~TIconThemeScope() { QIcon::setThemeName(FSaved); }
    TIconThemeScope(const TIconThemeScope &) = delete;
    TIconThemeScope &operator=(const TIconThemeScope &) = delete;

private:
    QString FSaved;
};
