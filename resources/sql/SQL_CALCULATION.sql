-- The environmental effects of the material lines of every building (determination method 2.2.0-2.2.5).
-- The catalogue is attached as nmd; the effect per unit of every product part comes from the preparation
-- (res_Product_Part_Unit_Effect). round(X, 2) is the program's own function: halves away from zero.
--
-- Only building products without results are calculated. A fill of the calculation tables inserts new and
-- changed lines anew, and the triggers below drop the results of whatever else changes, so the results
-- a product has are always those of its present inputs. After one edit only the edited line is computed;
-- after a fill of empty tables, every line.
--
-- The working tables (res_) stay from one run to the next: they are emptied, not dropped, so the schema
-- stays the same and the statements prepared on it stay valid.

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

-- A line's parts come and go by the thousand in a fill: only a line that has results needs the delete.
CREATE TEMP TRIGGER IF NOT EXISTS Building_Product_Part_Inserted
    AFTER INSERT ON main.Building_Product_Part
    WHEN EXISTS (SELECT 1 FROM Building_Product_Result WHERE buildingproduct_id = NEW.buildingproduct_id)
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
    WHEN EXISTS (SELECT 1 FROM Building_Product_Result WHERE buildingproduct_id = OLD.buildingproduct_id)
BEGIN
    DELETE FROM Building_Product_Result WHERE buildingproduct_id = OLD.buildingproduct_id;
END;

-- 1. The building products to calculate. When the program knows which building products changed since
--    the last run (the rows it wrote, and the products whose results a trigger dropped: every line of a
--    building whose life changed, a line whose parts changed), it puts those of them without results into
--    the scope itself instead of the statement between the marks, which tests every product.
CREATE TABLE IF NOT EXISTS res_Product_Scope (buildingproduct_id INTEGER PRIMARY KEY);

DELETE FROM res_Product_Scope;

-- [scope]
INSERT INTO res_Product_Scope (buildingproduct_id)
    SELECT bp.buildingproduct_id
      FROM Building_Product bp
     WHERE NOT EXISTS (SELECT 1 FROM Building_Product_Result r WHERE r.buildingproduct_id = bp.buildingproduct_id);
-- [end of scope]

-- 2. Scaling by table (2.2.5): for a product scaled by its variants and a line without a chosen variant,
--    the part quantity at the line's dimension, between the nearest variant below (A) and above (B).
--    The lines are taken first and their parts last, so only the few lines scaled by table reach their
--    parts.
CREATE TEMP VIEW IF NOT EXISTS res_Product_Part_Quantities_Of_Scope AS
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
                      CROSS JOIN nmd.Product p ON bp.product_code = p.productcode
                      CROSS JOIN Building_Product_Part bpp ON bpp.buildingproduct_id = bp.buildingproduct_id
                     WHERE p.schalingstype_id = 3 AND bp.product_variant_id IS NULL) v) ab;

--    Made from the view as a CREATE TABLE ... AS SELECT makes it, every column is declared with the
--    affinity of its expression, so every value is stored with the type and bits it has in the view.
CREATE TABLE IF NOT EXISTS res_Product_Part_Quantities AS
    SELECT * FROM res_Product_Part_Quantities_Of_Scope WHERE 0;

CREATE INDEX IF NOT EXISTS res_Product_Part_Quantities_Product_Part
    ON res_Product_Part_Quantities (buildingproduct_id, product_part_id);

DELETE FROM res_Product_Part_Quantities;

INSERT INTO res_Product_Part_Quantities SELECT * FROM res_Product_Part_Quantities_Of_Scope;

-- 3. Effect of a product part in its product (2.2.2, f3), without its effect per unit: the part's scale
--    (its scale factor times the product's scale of the line's dimensions, f9-f13, for a proportionally
--    scaled product), quantity, construction waste and the number of replacements within the building's
--    life (maintenance parts count their repeats only), multiplied in that order. These factors are the
--    same in every category: worked out once per part of a building product, with the number of times
--    the part is listed in the product. The key is the order in which step 4 adds up a product's parts.
CREATE TABLE IF NOT EXISTS res_Product_Part_Factors (
    buildingproduct_id INTEGER NOT NULL,
    product_part_id    INTEGER NOT NULL,
    part_count,
    part_factor,
    PRIMARY KEY (buildingproduct_id, product_part_id)
) WITHOUT ROWID;

INSERT INTO res_Product_Part_Factors (buildingproduct_id, product_part_id, part_count, part_factor)
    SELECT g.buildingproduct_id, g.product_part_id, g.part_count,
           CASE WHEN g.part_scale_factor IS NULL OR g.part_scale_factor = 0 OR g.schalingstype_id IS NOT 2
                THEN 1
                ELSE g.part_scale_factor * g.product_scale_factor END
               * g.part_quantity * (1 + COALESCE(g.part_construction_waste, 0)) * g.part_life_factor
      FROM (
            SELECT u.buildingproduct_id AS buildingproduct_id,
                   u.product_part_id AS product_part_id,
                   u.part_count AS part_count,
                   -- a line without a chosen variant has no quantity of one: the lookup is left out
                   COALESCE(q.part_quantity,
                            CASE WHEN bp.product_variant_id IS NOT NULL
                                 THEN (SELECT h.hoeveelheid FROM nmd.Productonderdeelhoeveelheid h
                                        WHERE h.productvariant_id = bp.product_variant_id
                                          AND h.productonderdeel_id = u.product_part_id LIMIT 1)
                            END,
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
                     ON q.buildingproduct_id = u.buildingproduct_id AND q.product_part_id = u.product_part_id) g;

-- 4. Product profile of a building product (2.2.1, f1, f2): per category the parts' effects (f3: the
--    part's factors times its effect per unit; a part listed more than once: the effect per unit of each
--    listing added up), added up in the order of the parts' ids, times the quantity and the number of
--    times the product is placed within the building's life. The rows come grouped in that order (the
--    products, then the categories, then each product's parts by its key), so the sum needs no sorting.
DELETE FROM Building_Product_Result
 WHERE buildingproduct_id IN (SELECT buildingproduct_id FROM res_Product_Scope);

--    The program does what the statement between the two marks does itself, adding up in the same order
--    with SQLite's own arithmetic, but reads the effects per unit of a part in one go instead of once per
--    category. Where it cannot be sure of that order it runs the statement.
-- [product profiles]
INSERT INTO Building_Product_Result (buildingproduct_id, category_id, effect)
    SELECT bp.buildingproduct_id, mc.id,
           bp.quantity * max(1, round(1.0 * b.useful_life / p.productlevensduur, 2))
           * SUM(f.part_factor
                 * CASE WHEN f.part_count = 1 THEN u.effect_per_unit
                        ELSE (SELECT SUM(x.effect_per_unit)
                                FROM Building_Product_Part l
                                CROSS JOIN res_Product_Part_Unit_Effect x
                                        ON x.product_part_id = l.product_part_id
                                       AND x.category_id = u.category_id
                               WHERE l.buildingproduct_id = f.buildingproduct_id
                                 AND l.product_part_id = f.product_part_id)
                   END)
      FROM res_Product_Scope s
      CROSS JOIN Building_Product bp ON bp.buildingproduct_id = s.buildingproduct_id
      CROSS JOIN Building b ON b.building_id = bp.building_id
      CROSS JOIN nmd.Product p ON bp.product_code = p.productcode
      CROSS JOIN nmd.Milieucategorie mc
      CROSS JOIN res_Product_Part_Factors f ON f.buildingproduct_id = bp.buildingproduct_id
      CROSS JOIN res_Product_Part_Unit_Effect u
              ON u.product_part_id = f.product_part_id AND u.category_id = mc.id
     -- the categories in the order of their ids: no index on this term
     WHERE +mc.is_indicator = 0
     GROUP BY s.buildingproduct_id, mc.id;
-- [end of product profiles]

-- 5. Product profile in the building (2.2.0): the product's effects summed over the categories.
UPDATE Building_Product
   SET cost = (SELECT SUM(r.effect) FROM Building_Product_Result r
                WHERE r.buildingproduct_id = Building_Product.buildingproduct_id)
 WHERE buildingproduct_id IN (SELECT buildingproduct_id FROM res_Product_Scope);

-- The factors of a full calculation are many; they are of no use once the results are in.
DELETE FROM res_Product_Part_Factors;
