-- The result table of the determination method and its per-building view. Made only when missing, so a
-- project file keeps its results between calculations.

CREATE TABLE IF NOT EXISTS Building_Product_Result (
    buildingproduct_id INTEGER NOT NULL REFERENCES Building_Product ON DELETE CASCADE,
    category_id        INTEGER NOT NULL,
    effect             DOUBLE,
    UNIQUE (buildingproduct_id, category_id)
);

CREATE VIEW IF NOT EXISTS v_Building_Result AS
    SELECT bp.building_id AS building_id,
           r.category_id AS category_id,
           SUM(r.effect) AS total_effect
      FROM Building_Product_Result r
      JOIN Building_Product bp ON bp.buildingproduct_id = r.buildingproduct_id
     GROUP BY bp.building_id, r.category_id;
