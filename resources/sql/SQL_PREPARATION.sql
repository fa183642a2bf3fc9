-- Effect of waste processing of every product part of the catalogue, per unit of the part (determination
-- method 2.2.4). Depends on the catalogue alone, so its tables are kept in the per-user cache.
-- The catalogue is attached as nmd; every catalogue table is named with its schema so that nothing in a
-- project file can stand in for it.

-- One row per product part and disposal route: the fraction that goes that way, the route's waste profile
-- and the transport distance to it in km.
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
      JOIN nmd.Afval a ON a.afvalcode = pp.afvalcode;

-- Per part, route and category: the route profile's effect, the effect of the waste transport per tonne-km
-- and the route's share of the waste-processing effect (f8). A transport profile in tkm carries its effect
-- per 1000 kg·km, hence the division.
DROP TABLE IF EXISTS res_Product_Part_Waste;

CREATE TABLE res_Product_Part_Waste AS
    SELECT w.product_part_id AS product_part_id,
           COALESCE(pp.volumetransportfactor_PR_afval, pp.volumetransportfactor_OH_afval,
                    pp.volumetransportfactor) AS volume_transport_factor,
           w.disposal_method AS disposal_method,
           w.fraction AS fraction,
           w.transport_distance AS transport_distance,
           re.milieucategorie_id AS category_id,
           re.waarde AS effect,
           te.waarde / CASE WHEN tp.eenheid IN ('tkm', 't*km') THEN 1000.0 ELSE 1.0 END AS effect_transport,
           -- a missing transport effect counts as none, so the route's own effect is never lost with it
           w.fraction * (re.waarde
                         + COALESCE(te.waarde / CASE WHEN tp.eenheid IN ('tkm', 't*km') THEN 1000.0 ELSE 1.0 END
                                    * COALESCE(pp.volumetransportfactor_PR_afval, pp.volumetransportfactor_OH_afval,
                                               pp.volumetransportfactor)
                                    * w.transport_distance, 0)) AS effect_waste_disposal
      FROM res_Product_Part_Waste_Parameters w
      JOIN nmd.Productonderdeel pp ON pp.id = w.product_part_id
      JOIN nmd.Product p ON p.id = pp.product_id
      JOIN nmd.Milieucategorie mc ON mc.is_indicator = 0
      LEFT JOIN nmd.Profielmilieueffect re
             ON re.profiel_id = w.waste_profile_id AND re.milieucategorie_id = mc.id
      -- the waste transport: the part's own profile, else the data version's standard lorry profile '900t'
      LEFT JOIN nmd.Basisprofiel tp
             ON tp.id = COALESCE(pp.afvaltransport_PR_id, pp.afvaltransport_OH_id,
                                 (SELECT b.id FROM nmd.Basisprofiel b
                                   WHERE b.profielcode = '900t' AND b.dataversie = p.dataversie
                                   ORDER BY b.id LIMIT 1))
      LEFT JOIN nmd.Profielmilieueffect te
             ON te.profiel_id = tp.id AND te.milieucategorie_id = mc.id
     GROUP BY w.product_part_id, w.disposal_method, re.milieucategorie_id
     ORDER BY w.product_part_id, w.fraction DESC, w.disposal_method, re.milieucategorie_id;

CREATE INDEX res_Product_Part_Waste_Part_Category
    ON res_Product_Part_Waste (product_part_id, category_id);
