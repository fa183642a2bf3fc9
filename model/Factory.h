// Factory.h
#pragma once

#include <memory>

class TDataNode;
class TGebouw;
class TGebouw_UN_UI;
class TGebouw_UO_UI;
class TGebouw_WN_UI;
class TGebouw_WO_UI;
class TProject_UI;
class TWijk_UI;

// The one place that makes a project, a neighbourhood and the four building kinds. A building made with
// a neighbourhood as parent puts its three nodes into the neighbourhood's design scenario, reference
// scenario and result node, and is named after the number of buildings the neighbourhood holds already
// ("0 Woningbouw Nieuwbouw", "1 Utiliteit nieuwbouw", ...). Without parent a building is returned as it
// is made.
class TFactory {
public:
    TFactory() = delete;

    // Installs the factory as the maker of the project's neighbourhoods and of temporary buildings. The
    // factory does it itself when its unit is linked; calling it again does no harm.
    static void Register();

    // A new project with one empty neighbourhood.
    static std::unique_ptr<TProject_UI> CreateProject();
    static std::unique_ptr<TWijk_UI> CreateWijk(TDataNode *parent);
    static std::unique_ptr<TGebouw_WN_UI> CreateGebouwWN(TDataNode *parent);
    static std::unique_ptr<TGebouw_WO_UI> CreateGebouwWO(TDataNode *parent);
    static std::unique_ptr<TGebouw_UN_UI> CreateGebouwUN(TDataNode *parent);
    static std::unique_ptr<TGebouw_UO_UI> CreateGebouwUO(TDataNode *parent);
};
