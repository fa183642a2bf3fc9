// VdImages.h
#pragma once

#include <QIcon>

// What a picture of the toolbar, the menus and the trees shows. Actions and tree nodes carry image
// indexes; each index of a clear meaning stands for one of these, the others for none.
enum class TImageMeaning {
    None,
    New,
    Open,
    Save,
    Cut,
    Copy,
    Paste,
    Delete,
    Print,
    Help,
    Search,
    Wizard,
    Neighbourhood,
    Building,
    BuildingPart,
    Result
};

// The meaning of an image index of the actions (toolbar, menus) and of the tree nodes; the two lists
// number their pictures apart.
TImageMeaning ActionImageMeaning(int imageIndex);
TImageMeaning TreeImageMeaning(int imageId);

// The picture of a meaning: the desktop theme's icon of that meaning, else Qt's standard icon of it, else
// none (a null icon) when the theme lacks it and Qt has no standard icon of that meaning.
QIcon MeaningImage(TImageMeaning meaning);
QIcon ActionImage(int imageIndex);
QIcon TreeImage(int imageId);

// Without a desktop environment Qt picks no icon theme (only the bare fallback, which holds no action
// icons); the program then takes the freedesktop default theme, when it is installed. A theme the desktop
// or the user chose is kept.
void UseDesktopIconTheme();
