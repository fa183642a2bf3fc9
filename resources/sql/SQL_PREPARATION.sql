-- Effect per unit of every product part of the catalogue in every category (determination method 2.2.3,
-- f7, with the processing of its waste, 2.2.4). It depends on the catalogue alone, so it is worked out
-- once per catalogue and kept in the per-user cache, where the calculation of the material lines looks it
-- up by part and category.
-- The catalogue is attached as nmd; every catalogue table is named with its schema so that nothing in a
-- project file can stand in for it.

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

CREATE INDEX res_Product_Part_Waste_Parameters_Part ON res_Product_Part_Waste_Parameters (product_part_id);

-- Per part and category (f7): (1 + the surcharge for unverified data) × (the part's own profile + the
-- transport to the building site + the processing of its waste). A term the catalogue lacks counts as
-- none, so it never wipes out the others.
-- Site transport: the part's own profile, else the product's, over the part's distance, else the
-- product's, times the part's volume transport factor. A transport profile in tkm carries its effect per
-- 1000 kg·km, hence the division.
-- Waste processing (f8): per route that has an effect in the category, the fraction × (the route
-- profile's effect + the waste transport × the route's distance), added up over the routes in the order of
-- the table above; 0 without any. The waste transport is the part's own profile, else the data version's
-- standard lorry profile '900t', times the part's waste volume transport factor.
DROP TABLE IF EXISTS res_Product_Part_Unit_Effect;

CREATE TABLE res_Product_Part_Unit_Effect AS
    SELECT t.product_part_id AS product_part_id,
           t.category_id AS category_id,
           (1 + COALESCE(t.opslag_ongetoetst, 0))
               * (COALESCE(t.effectwaarde, 0)
                  + COALESCE(t.effect_transport * t.transport_distance * t.volume_transport_factor, 0)
                  + COALESCE((SELECT SUM(w.fraction * (re.waarde
                                                       + COALESCE(t.waste_transport * w.transport_distance, 0)))
                                FROM res_Product_Part_Waste_Parameters w
                                CROSS JOIN nmd.Profielmilieueffect re
                                        ON re.profiel_id = w.waste_profile_id
                                       AND re.milieucategorie_id = t.category_id
                               WHERE w.product_part_id = t.product_part_id), 0)) AS effect_per_unit
      FROM (SELECT pp.id AS product_part_id,
                   mc.id AS category_id,
                   pp.opslag_ongetoetst AS opslag_ongetoetst,
                   be.waarde AS effectwaarde,
                   te.waarde / CASE WHEN tp.eenheid IN ('tkm', 't*km') THEN 1000.0 ELSE 1.0 END AS effect_transport,
                   COALESCE(pp.bouwplaatstransportafstand_OH, p.bouwpltransportafstand) AS transport_distance,
                   pp.volumetransportfactor AS volume_transport_factor,
                   wte.waarde / CASE WHEN wtp.eenheid IN ('tkm', 't*km') THEN 1000.0 ELSE 1.0 END
                       * COALESCE(pp.volumetransportfactor_PR_afval, pp.volumetransportfactor_OH_afval,
                                  pp.volumetransportfactor) AS waste_transport
              FROM nmd.Productonderdeel pp
              JOIN nmd.Product p ON p.id = pp.product_id
              JOIN nmd.Milieucategorie mc ON mc.is_indicator = 0
              LEFT JOIN nmd.Profielmilieueffect be
                     ON be.profiel_id = pp.basisprofiel_id AND be.milieucategorie_id = mc.id
              LEFT JOIN nmd.Basisprofiel tp
                     ON tp.id = COALESCE(pp.bouwplaatstransport_OH_id, p.bouwpltransportprofiel_id)
              LEFT JOIN nmd.Profielmilieueffect te
                     ON te.profiel_id = tp.id AND te.milieucategorie_id = mc.id
              LEFT JOIN nmd.Basisprofiel wtp
                     ON wtp.id = COALESCE(pp.afvaltransport_PR_id, pp.afvaltransport_OH_id,
                                          (SELECT b.id FROM nmd.Basisprofiel b
                                            WHERE b.profielcode = '900t' AND b.dataversie = p.dataversie
                                            ORDER BY b.id LIMIT 1))
              LEFT JOIN nmd.Profielmilieueffect wte
                     ON wte.profiel_id = wtp.id AND wte.milieucategorie_id = mc.id) t;

CREATE INDEX res_Product_Part_Unit_Effect_Part_Category
    ON res_Product_Part_Unit_Effect (product_part_id, category_id);
