-- Effect per unit of every product part of the catalogue in every category (determination method 2.2.3,
-- f7, with the processing of its waste, 2.2.4). It depends on the catalogue alone, so it is worked out
-- once per catalogue and kept in the per-user cache, where the calculation of the material lines looks it
-- up by part and category.
-- The catalogue is attached as nmd; every catalogue table is named with its schema so that nothing in a
-- project file can stand in for it.
-- A full catalogue has a hundred thousand parts, so the effects of every part in every category make a
-- million and a half rows: what is the same in every category is worked out once per part, and each value
-- the rows need is found by its key in one search.

-- One row per product part and disposal route: the fraction that goes that way, the route's waste profile
-- and the transport distance to it in km. A part's routes are added up in this table's order, largest
-- fraction first.
DROP TABLE IF EXISTS res_Product_Part_Waste_Parameters;

CREATE TABLE res_Product_Part_Waste_Parameters AS
    SELECT pp.id AS product_part_id, 'dump' AS disposal_method, pp.stort AS fraction,
           a.stortprofiel_id AS waste_profile_id, 100 AS transport_distance
      FROM nmd.Productonderdeel pp
      JOIN nmd.Afval a ON a.afvalcode = pp.afvalcode
    UNION
    SELECT pp.id, 'burn', pp.verbranding, a.verbrandingsprofiel_id, 150
      FROM nmd.Productonderdeel pp
      JOIN nmd.Afval a ON a.afvalcode = pp.afvalcode
    UNION
    -- soil and sand are recycled close by; LIKE without wildcards compares the whole name, ignoring case
    SELECT pp.id, 'recycle', pp.recycling, a.recyclingsprofiel_id,
           CASE WHEN p.productnaam LIKE 'grond' OR p.productnaam LIKE 'zand' THEN 15 ELSE 50 END
      FROM nmd.Productonderdeel pp
      JOIN nmd.Afval a ON a.afvalcode = pp.afvalcode
      JOIN nmd.Product p ON p.id = pp.product_id
    UNION
    SELECT pp.id, 'own', pp.eigen_profiel, a.eigen_profiel_id, pp.transp_afst_eigen_profiel
      FROM nmd.Productonderdeel pp
      JOIN nmd.Afval a ON a.afvalcode = pp.afvalcode
     ORDER BY product_part_id, fraction DESC, disposal_method;

-- The same routes keyed by part and their place in that order, so a part's routes are found in one search
-- and read in that order. A route without a waste profile has an effect in no category and is left out.
DROP TABLE IF EXISTS res_Product_Part_Waste_Routes;

CREATE TABLE res_Product_Part_Waste_Routes (
    product_part_id INT NOT NULL,
    route INTEGER NOT NULL,
    fraction REAL,
    waste_profile_id INT,
    transport_distance,
    PRIMARY KEY (product_part_id, route)
) WITHOUT ROWID;

INSERT INTO res_Product_Part_Waste_Routes (product_part_id, route, fraction, waste_profile_id, transport_distance)
    SELECT product_part_id, rowid, fraction, waste_profile_id, transport_distance
      FROM res_Product_Part_Waste_Parameters
     WHERE product_part_id IS NOT NULL AND waste_profile_id IS NOT NULL
     ORDER BY rowid;

-- The effects of the profiles in every category, keyed by profile and category, each value as the catalogue
-- holds it.
DROP TABLE IF EXISTS res_Profile_Effect;

CREATE TABLE res_Profile_Effect (
    profiel_id INTEGER NOT NULL,
    milieucategorie_id INTEGER NOT NULL,
    waarde,
    PRIMARY KEY (profiel_id, milieucategorie_id)
) WITHOUT ROWID;

INSERT INTO res_Profile_Effect (profiel_id, milieucategorie_id, waarde)
    SELECT profiel_id, milieucategorie_id, waarde
      FROM nmd.Profielmilieueffect
     WHERE profiel_id IS NOT NULL AND milieucategorie_id IS NOT NULL;

-- Per part, what its effect per unit takes from the part and its product in every category alike.
-- Site transport: the part's own profile, else the product's, over the part's distance, else the
-- product's, times the part's volume transport factor. The waste transport is the part's own profile, else
-- the data version's standard lorry profile '900t', times the part's waste volume transport factor. A
-- transport profile in tkm carries its effect per 1000 kg·km, hence the divisors.
DROP TABLE IF EXISTS res_Product_Part_Transport;

CREATE TABLE res_Product_Part_Transport (
    product_part_id INTEGER PRIMARY KEY,
    opslag_ongetoetst,
    basisprofiel_id INTEGER,
    transport_profile_id INTEGER,
    transport_divisor,
    transport_distance,
    volume_transport_factor,
    waste_transport_profile_id INTEGER,
    waste_transport_divisor,
    waste_volume_transport_factor
);

INSERT INTO res_Product_Part_Transport
    SELECT pp.id,
           pp.opslag_ongetoetst,
           pp.basisprofiel_id,
           tp.id,
           CASE WHEN tp.eenheid IN ('tkm', 't*km') THEN 1000.0 ELSE 1.0 END,
           COALESCE(pp.bouwplaatstransportafstand_OH, p.bouwpltransportafstand),
           pp.volumetransportfactor,
           wtp.id,
           CASE WHEN wtp.eenheid IN ('tkm', 't*km') THEN 1000.0 ELSE 1.0 END,
           COALESCE(pp.volumetransportfactor_PR_afval, pp.volumetransportfactor_OH_afval,
                    pp.volumetransportfactor)
      FROM nmd.Productonderdeel pp
      JOIN nmd.Product p ON p.id = pp.product_id
      LEFT JOIN nmd.Basisprofiel tp
             ON tp.id = COALESCE(pp.bouwplaatstransport_OH_id, p.bouwpltransportprofiel_id)
      LEFT JOIN nmd.Basisprofiel wtp
             ON wtp.id = COALESCE(pp.afvaltransport_PR_id, pp.afvaltransport_OH_id,
                                  (SELECT b.id FROM nmd.Basisprofiel b
                                    WHERE b.profielcode = '900t' AND b.dataversie = p.dataversie
                                    ORDER BY b.id LIMIT 1))
     WHERE pp.id IS NOT NULL;

-- Per part and category (f7): (1 + the surcharge for unverified data) × (the part's own profile + the
-- transport to the building site + the processing of its waste). A term the catalogue lacks counts as
-- none, so it never wipes out the others.
-- Waste processing (f8): per route that has an effect in the category, the fraction × (the route
-- profile's effect + the waste transport × the route's distance), added up over the part's routes in their
-- order; 0 without any.
-- The rows come in the order of their key, parts by id and each part's categories by id, so they are
-- written one after the other without a sort (sorting them first cost a third of the time).
DROP TABLE IF EXISTS res_Product_Part_Unit_Effect;

CREATE TABLE res_Product_Part_Unit_Effect (
    product_part_id INTEGER NOT NULL,
    category_id INTEGER NOT NULL,
    effect_per_unit,
    PRIMARY KEY (product_part_id, category_id)
) WITHOUT ROWID;

INSERT INTO res_Product_Part_Unit_Effect (product_part_id, category_id, effect_per_unit)
    SELECT t.product_part_id,
           t.category_id,
           (1 + COALESCE(t.opslag_ongetoetst, 0))
               * (COALESCE(t.effectwaarde, 0)
                  + COALESCE(t.effect_transport * t.transport_distance * t.volume_transport_factor, 0)
                  + COALESCE((SELECT SUM(w.fraction * (re.waarde
                                                       + COALESCE(t.waste_transport * w.transport_distance, 0)))
                                FROM res_Product_Part_Waste_Routes w
                                CROSS JOIN res_Profile_Effect re
                                        ON re.profiel_id = w.waste_profile_id
                                       AND re.milieucategorie_id = t.category_id
                               WHERE w.product_part_id = t.product_part_id), 0))
      FROM (SELECT pt.product_part_id AS product_part_id,
                   mc.id AS category_id,
                   pt.opslag_ongetoetst AS opslag_ongetoetst,
                   be.waarde AS effectwaarde,
                   te.waarde / pt.transport_divisor AS effect_transport,
                   pt.transport_distance AS transport_distance,
                   pt.volume_transport_factor AS volume_transport_factor,
                   wte.waarde / pt.waste_transport_divisor * pt.waste_volume_transport_factor AS waste_transport
              FROM res_Product_Part_Transport pt
              JOIN nmd.Milieucategorie mc ON mc.is_indicator = 0
              LEFT JOIN res_Profile_Effect be
                     ON be.profiel_id = pt.basisprofiel_id AND be.milieucategorie_id = mc.id
              LEFT JOIN res_Profile_Effect te
                     ON te.profiel_id = pt.transport_profile_id AND te.milieucategorie_id = mc.id
              LEFT JOIN res_Profile_Effect wte
                     ON wte.profiel_id = pt.waste_transport_profile_id AND wte.milieucategorie_id = mc.id) t;

-- Only the effects per unit are kept.
DROP TABLE res_Product_Part_Transport;
DROP TABLE res_Profile_Effect;
DROP TABLE res_Product_Part_Waste_Routes;
DROP TABLE res_Product_Part_Waste_Parameters;
