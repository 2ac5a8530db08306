#pragma once

#include <string>

#include "core/tables/TableRows.h"
#include "engine/Action.h"
#include "engine/Component.h"

namespace snackvolt {

class Label;
class ParticleSystem;

/// One row of a package popup, for one row of the package table. A package that has been bought looks closed,
/// but may be bought again.
class PackageOffer : public Component {
public:
    /// How many offers a package popup has.
    static constexpr int kPerPopup = 4;

    /// Null if the table or the save has no place for that package.
    static const Packageitem* RowOf(int packageindex);
    static void MarkBought(int packageindex);

    Label* itemsetcnt = nullptr;
    Label* oktxt = nullptr;
    Label* price = nullptr;
    GameObject* closebg = nullptr;
    Label* closebutton = nullptr;
    ParticleSystem* sparkles = nullptr;
    /// Pays the package, once the store has sold it.
    Action onBought;

    void SpecialbuyClick();

protected:
    /// Shows the price and whether it has been bought. Hides the offer, and returns null, if it has no row.
    const Packageitem* ShowPackage(int packageindex);

    /// What the store calls it.
    std::string m_ProductTitle;

private:
    int m_PackageIndex = 0;
};

}  // namespace snackvolt
