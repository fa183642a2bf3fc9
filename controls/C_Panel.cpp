// C_Panel.cpp
#include "controls/C_Panel.h"

// Both constructors start transparent, so the parent's background shows until a caller changes it.
TtolvernGroupBox::TtolvernGroupBox(QWidget *parent) : QGroupBox(parent)
{
    SetTransparent(true);
}

TtolvernGroupBox::TtolvernGroupBox(const QString &title, QWidget *parent) : QGroupBox(title, parent)
{
    SetTransparent(true);
}
