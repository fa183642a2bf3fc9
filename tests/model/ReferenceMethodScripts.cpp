// ReferenceMethodScripts.cpp
#include "ReferenceMethodScripts.h"

// The preparation: the waste effect of every part, route and category as a table of its own.
const char *const kReferencePreparation = R"REF(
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
)REF";

// The calculation: one table per step of the method.
const char *const kReferenceCalculation = R"REF(
-- The environmental effects of the material lines of every building (determination method 2.2.0-2.2.5).
-- The catalogue is attached as nmd; the waste effects per part come from the preparation
-- (res_Product_Part_Waste). round(X, 2) is the program's own function: halves away from zero.
--
-- Only building products without results are calculated. A fill of the calculation tables inserts new and
-- changed lines anew, and the triggers below drop the results of whatever else changes, so the results
-- a product has are always those of its present inputs. After one edit only the edited line is computed;
-- after a fill of empty tables, every line.

-- 0. A change to an input of a product's effects drops those effects. The triggers are temporary, so a
--    project file never carries them, and go with their table when it is dropped.
CREATE TEMP TRIGGER IF NOT EXISTS Building_Useful_Life_Changed
    AFTER UPDATE OF building_id, useful_life ON main.Building
    WHEN OLD.building_id IS NOT NEW.building_id OR OLD.useful_life IS NOT NEW.useful_life
BEGIN
    DELETE FROM Building_Product_Result
     WHERE buildingproduct_id IN (SELECT buildingproduct_id FROM Building_Product
                                   WHERE building_id IN (OLD.building_id, NEW.building_id));
END;

CREATE TEMP TRIGGER IF NOT EXISTS Building_Product_Changed
    AFTER UPDATE OF buildingproduct_id, building_id, product_code, quantity, dimension1, dimension2,
                    product_variant_id ON main.Building_Product
    WHEN OLD.buildingproduct_id IS NOT NEW.buildingproduct_id OR OLD.building_id IS NOT NEW.building_id
         OR OLD.product_code IS NOT NEW.product_code OR OLD.quantity IS NOT NEW.quantity
         OR OLD.dimension1 IS NOT NEW.dimension1 OR OLD.dimension2 IS NOT NEW.dimension2
         OR OLD.product_variant_id IS NOT NEW.product_variant_id
BEGIN
    DELETE FROM Building_Product_Result
     WHERE buildingproduct_id IN (OLD.buildingproduct_id, NEW.buildingproduct_id);
END;

CREATE TEMP TRIGGER IF NOT EXISTS Building_Product_Part_Inserted
    AFTER INSERT ON main.Building_Product_Part
BEGIN
    DELETE FROM Building_Product_Result WHERE buildingproduct_id = NEW.buildingproduct_id;
END;

CREATE TEMP TRIGGER IF NOT EXISTS Building_Product_Part_Changed
    AFTER UPDATE OF buildingproduct_id, product_part_id ON main.Building_Product_Part
    WHEN OLD.buildingproduct_id IS NOT NEW.buildingproduct_id OR OLD.product_part_id IS NOT NEW.product_part_id
BEGIN
    DELETE FROM Building_Product_Result
     WHERE buildingproduct_id IN (OLD.buildingproduct_id, NEW.buildingproduct_id);
END;

CREATE TEMP TRIGGER IF NOT EXISTS Building_Product_Part_Deleted
    AFTER DELETE ON main.Building_Product_Part
BEGIN
    DELETE FROM Building_Product_Result WHERE buildingproduct_id = OLD.buildingproduct_id;
END;

-- 1. The building products to calculate.
DROP TABLE IF EXISTS res_Product_Scope;

CREATE TABLE res_Product_Scope (buildingproduct_id INTEGER PRIMARY KEY);

INSERT INTO res_Product_Scope (buildingproduct_id)
    SELECT bp.buildingproduct_id
      FROM Building_Product bp
     WHERE NOT EXISTS (SELECT 1 FROM Building_Product_Result r WHERE r.buildingproduct_id = bp.buildingproduct_id);

-- 2. Scaling by table (2.2.5): for a product scaled by its variants and a line without a chosen variant,
--    the part quantity at the line's dimension, between the nearest variant below (A) and above (B).
DROP TABLE IF EXISTS res_Product_Part_Quantities;

CREATE TABLE res_Product_Part_Quantities AS
    SELECT ab.*,
           CASE WHEN ab.variant_id_A IS NULL OR ab.variant_id_B IS NULL OR ab.variant_id_A = ab.variant_id_B
                     OR ab.dimension1_A = ab.dimension1_B
                THEN COALESCE(ab.part_quantity_A, ab.part_quantity_B)
                ELSE ab.part_quantity_A + (ab.part_quantity_B - ab.part_quantity_A)
                                          * (ab.dimension1 - ab.dimension1_A) / (ab.dimension1_B - ab.dimension1_A)
           END AS part_quantity
      FROM (SELECT v.*,
                   (SELECT h.hoeveelheid FROM nmd.Productonderdeelhoeveelheid h
                     WHERE h.productvariant_id = v.variant_id_A AND h.productonderdeel_id = v.product_part_id
                     LIMIT 1) AS part_quantity_A,
                   (SELECT h.hoeveelheid FROM nmd.Productonderdeelhoeveelheid h
                     WHERE h.productvariant_id = v.variant_id_B AND h.productonderdeel_id = v.product_part_id
                     LIMIT 1) AS part_quantity_B
              FROM (SELECT bp.buildingproduct_id AS buildingproduct_id,
                           bpp.product_part_id AS product_part_id,
                           bp.dimension1 AS dimension1,
                           (SELECT pv.id FROM nmd.Productvariant pv
                             WHERE pv.product_id = p.id AND pv.dimensie_1 <= bp.dimension1
                             ORDER BY pv.dimensie_1 DESC, pv.id LIMIT 1) AS variant_id_A,
                           (SELECT pv.dimensie_1 FROM nmd.Productvariant pv
                             WHERE pv.product_id = p.id AND pv.dimensie_1 <= bp.dimension1
                             ORDER BY pv.dimensie_1 DESC, pv.id LIMIT 1) AS dimension1_A,
                           (SELECT pv.id FROM nmd.Productvariant pv
                             WHERE pv.product_id = p.id AND pv.dimensie_1 >= bp.dimension1
                             ORDER BY pv.dimensie_1, pv.id LIMIT 1) AS variant_id_B,
                           (SELECT pv.dimensie_1 FROM nmd.Productvariant pv
                             WHERE pv.product_id = p.id AND pv.dimensie_1 >= bp.dimension1
                             ORDER BY pv.dimensie_1, pv.id LIMIT 1) AS dimension1_B
                      FROM res_Product_Scope s
                      CROSS JOIN Building_Product bp ON bp.buildingproduct_id = s.buildingproduct_id
                      JOIN nmd.Product p ON bp.product_code = p.productcode
                      JOIN Building_Product_Part bpp ON bpp.buildingproduct_id = bp.buildingproduct_id
                     WHERE p.schalingstype_id = 3 AND bp.product_variant_id IS NULL) v) ab;

CREATE INDEX res_Product_Part_Quantities_Product_Part
    ON res_Product_Part_Quantities (buildingproduct_id, product_part_id);

-- 3. Effect per unit of a product part (2.2.3, f7): the part's own profile, the transport to the building
--    site and the processing of its waste, raised by the surcharge for unverified data. A term the
--    catalogue lacks counts as none, so it never wipes out the others. It depends on the catalogue alone,
--    so it is worked out once per part the products use, and then handed to each building product.
DROP TABLE IF EXISTS res_Part_Effect_Per_Unit;

CREATE TABLE res_Part_Effect_Per_Unit AS
    SELECT t.*,
           (1 + COALESCE(t.opslag_ongetoetst, 0))
               * (COALESCE(t.effectwaarde, 0)
                  + COALESCE(t.effect_transport * t.transport_distance * t.volume_transport_factor, 0)
                  + t.effect_waste_disposal) AS effect_per_unit
      FROM (SELECT pp.id AS product_part_id,
                   pp.opslag_ongetoetst AS opslag_ongetoetst,
                   mc.id AS category_id,
                   be.waarde AS effectwaarde,
                   te.waarde / CASE WHEN tp.eenheid IN ('tkm', 't*km') THEN 1000.0 ELSE 1.0 END AS effect_transport,
                   COALESCE(pp.bouwplaatstransportafstand_OH, p.bouwpltransportafstand) AS transport_distance,
                   pp.volumetransportfactor AS volume_transport_factor,
                   COALESCE((SELECT SUM(w.effect_waste_disposal) FROM res_Product_Part_Waste w
                              WHERE w.product_part_id = pp.id AND w.category_id = mc.id), 0)
                       AS effect_waste_disposal
              FROM (SELECT DISTINCT bpp.product_part_id AS product_part_id
                      FROM res_Product_Scope s
                      CROSS JOIN Building_Product_Part bpp ON bpp.buildingproduct_id = s.buildingproduct_id) used
              JOIN nmd.Productonderdeel pp ON pp.id = used.product_part_id
              JOIN nmd.Product p ON p.id = pp.product_id
              JOIN nmd.Milieucategorie mc ON mc.is_indicator = 0
              LEFT JOIN nmd.Profielmilieueffect be
                     ON be.profiel_id = pp.basisprofiel_id AND be.milieucategorie_id = mc.id
              LEFT JOIN nmd.Basisprofiel tp
                     ON tp.id = COALESCE(pp.bouwplaatstransport_OH_id, p.bouwpltransportprofiel_id)
              LEFT JOIN nmd.Profielmilieueffect te
                     ON te.profiel_id = tp.id AND te.milieucategorie_id = mc.id) t;

CREATE INDEX res_Part_Effect_Per_Unit_Part_Category
    ON res_Part_Effect_Per_Unit (product_part_id, category_id);

DROP TABLE IF EXISTS res_Product_Part_Effect_Per_Unit;

CREATE TABLE res_Product_Part_Effect_Per_Unit AS
    SELECT bpp.buildingproduct_id AS buildingproduct_id,
           bpp.product_part_id AS product_part_id,
           u.opslag_ongetoetst AS opslag_ongetoetst,
           u.category_id AS category_id,
           u.effectwaarde AS effectwaarde,
           u.effect_transport AS effect_transport,
           u.transport_distance AS transport_distance,
           u.volume_transport_factor AS volume_transport_factor,
           u.effect_waste_disposal AS effect_waste_disposal,
           u.effect_per_unit AS effect_per_unit
      FROM res_Product_Scope s
      CROSS JOIN Building_Product_Part bpp ON bpp.buildingproduct_id = s.buildingproduct_id
      JOIN res_Part_Effect_Per_Unit u ON u.product_part_id = bpp.product_part_id;

CREATE INDEX res_Product_Part_Effect_Per_Unit_Product_Part
    ON res_Product_Part_Effect_Per_Unit (buildingproduct_id, product_part_id);

-- 4. Effect of a product part in its product (2.2.2, f3): quantity, construction waste, the number of
--    replacements within the building's life (maintenance parts count their repeats only) and, for a
--    proportionally scaled product, the scale of the line's dimensions (f10-f13). These factors are the
--    same in every category: worked out once per part of a building product, with the number of times
--    the part is listed in the product.
DROP TABLE IF EXISTS res_Product_Part_Factors;

CREATE TABLE res_Product_Part_Factors AS
    SELECT u.buildingproduct_id AS buildingproduct_id,
           u.product_part_id AS product_part_id,
           u.part_count AS part_count,
           COALESCE(q.part_quantity,
                    (SELECT h.hoeveelheid FROM nmd.Productonderdeelhoeveelheid h
                      WHERE h.productvariant_id = bp.product_variant_id
                        AND h.productonderdeel_id = u.product_part_id LIMIT 1),
                    pp.hoeveelheid) AS part_quantity,
           pp.schaalfactor AS part_scale_factor,
           COALESCE(CASE WHEN p.schalingstype_id = 2 AND p.dimensie_1 <> 0
                              AND p.schaalbare_dimensie_1 IS NOT NULL AND p.schaalbare_dimensie_1 <> 0
                         THEN CASE WHEN p.dimensie_2 <> 0 AND p.schaalbare_dimensie_2 IS NOT NULL
                                        AND p.schaalbare_dimensie_2 <> 0
                                   THEN round(((bp.dimension1 - (p.dimensie_1 - p.schaalbare_dimensie_1))
                                               / p.schaalbare_dimensie_1)
                                              * (bp.dimension2 - (p.dimensie_2 - p.schaalbare_dimensie_2))
                                              / p.schaalbare_dimensie_2, 2)
                                   ELSE round((bp.dimension1 - (p.dimensie_1 - p.schaalbare_dimensie_1))
                                              / p.schaalbare_dimensie_1, 2)
                              END
                         ELSE 1
                    END, 1) AS product_scale_factor,
           pp.bouwafval AS part_construction_waste,
           CASE WHEN pp.type_code = 'OH'
                THEN max(2, round(1.0 * min(p.productlevensduur, b.useful_life) / pp.levensduur, 2)) - 1
                ELSE max(1, round(1.0 * min(p.productlevensduur, b.useful_life) / pp.levensduur, 2))
           END AS part_life_factor,
           p.schalingstype_id AS schalingstype_id
      FROM (SELECT bpp.buildingproduct_id AS buildingproduct_id, bpp.product_part_id AS product_part_id,
                   count(*) AS part_count
              FROM res_Product_Scope s
              CROSS JOIN Building_Product_Part bpp ON bpp.buildingproduct_id = s.buildingproduct_id
             GROUP BY bpp.buildingproduct_id, bpp.product_part_id) u
      JOIN Building_Product bp ON bp.buildingproduct_id = u.buildingproduct_id
      JOIN Building b ON b.building_id = bp.building_id
      JOIN nmd.Productonderdeel pp ON pp.id = u.product_part_id
      JOIN nmd.Product p ON p.id = pp.product_id
      LEFT JOIN res_Product_Part_Quantities q
             ON q.buildingproduct_id = u.buildingproduct_id AND q.product_part_id = u.product_part_id;

CREATE UNIQUE INDEX res_Product_Part_Factors_Product_Part
    ON res_Product_Part_Factors (buildingproduct_id, product_part_id);

-- The effect per unit of a part listed more than once in a product is the sum of its listings.
DROP TABLE IF EXISTS res_Product_Part_Effect;

CREATE TABLE res_Product_Part_Effect AS
    SELECT g.buildingproduct_id, g.product_part_id, g.category_id, g.part_quantity, g.part_scale_factor,
           g.product_scale_factor, g.part_construction_waste, g.part_life_factor, g.effect_per_unit,
           CASE WHEN g.part_scale_factor IS NULL OR g.part_scale_factor = 0 OR g.schalingstype_id IS NOT 2
                THEN 1
                ELSE g.part_scale_factor * g.product_scale_factor END
               * g.part_quantity * (1 + COALESCE(g.part_construction_waste, 0)) * g.part_life_factor
               * g.effect_per_unit AS part_effect
      FROM (SELECT f.buildingproduct_id AS buildingproduct_id, f.product_part_id AS product_part_id,
                   u.category_id AS category_id, f.part_quantity AS part_quantity,
                   f.part_scale_factor AS part_scale_factor, f.product_scale_factor AS product_scale_factor,
                   f.part_construction_waste AS part_construction_waste, f.part_life_factor AS part_life_factor,
                   CASE WHEN f.part_count = 1 THEN u.effect_per_unit
                        ELSE (SELECT SUM(x.effect_per_unit) FROM res_Product_Part_Effect_Per_Unit x
                               WHERE x.buildingproduct_id = f.buildingproduct_id
                                 AND x.product_part_id = f.product_part_id AND x.category_id = u.category_id)
                   END AS effect_per_unit,
                   f.schalingstype_id AS schalingstype_id
              FROM res_Product_Part_Factors f
              CROSS JOIN res_Part_Effect_Per_Unit u ON u.product_part_id = f.product_part_id
             -- the order in which step 5 adds up the parts of a product
             ORDER BY f.buildingproduct_id, f.product_part_id, u.category_id) g;

-- Step 5 adds up each product's parts per category in this index's order: the parts in the order above.
CREATE INDEX res_Product_Part_Effect_Product_Category
    ON res_Product_Part_Effect (buildingproduct_id, category_id);

-- 5. Product profile of a building product (2.2.1, f1, f2): the parts' effects, times the quantity and
--    the number of times the product is placed within the building's life.
DELETE FROM Building_Product_Result
 WHERE buildingproduct_id IN (SELECT buildingproduct_id FROM res_Product_Scope);

INSERT INTO Building_Product_Result (buildingproduct_id, category_id, effect)
    SELECT e.buildingproduct_id, e.category_id,
           bp.quantity * max(1, round(1.0 * b.useful_life / p.productlevensduur, 2)) * SUM(e.part_effect)
      FROM res_Product_Part_Effect e
      JOIN Building_Product bp ON bp.buildingproduct_id = e.buildingproduct_id
      JOIN Building b ON b.building_id = bp.building_id
      JOIN nmd.Product p ON bp.product_code = p.productcode
     GROUP BY e.buildingproduct_id, e.category_id;

-- 6. Product profile in the building (2.2.0): the product's effects summed over the categories.
UPDATE Building_Product
   SET cost = (SELECT SUM(r.effect) FROM Building_Product_Result r
                WHERE r.buildingproduct_id = Building_Product.buildingproduct_id)
 WHERE buildingproduct_id IN (SELECT buildingproduct_id FROM res_Product_Scope);
)REF";
