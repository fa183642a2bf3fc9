-- Shadow prices of the fifteen environmental categories: the money value, in euro per unit of the
-- category's effect, by which an effect is weighed into environmental cost. The ids follow the category
-- ids of the product database (1 = abiotic depletion ... 15 = land use).
PRAGMA foreign_keys = ON;
BEGIN;

CREATE TABLE milieukosten (
    milieucategorie_id INTEGER PRIMARY KEY,
    omschrijving       TEXT NOT NULL,
    eenheid            TEXT NOT NULL,
    prijs              REAL NOT NULL
);

INSERT INTO milieukosten (milieucategorie_id, omschrijving, eenheid, prijs) VALUES
    (1,  'Uitputting abiotische grondstoffen (excl. fossiele energiedragers)', 'kg Sb eq', 0.16),
    (2,  'Uitputting fossiele energiedragers', 'kg Sb eq', 0.16),
    (3,  'Uitputting biotische grondstoffen', 'kg Sb eq', 0.0),
    (4,  'Klimaatverandering (GWP 100 jaar)', 'kg CO2 eq', 0.05),
    (5,  'Aantasting ozonlaag', 'kg CFK-11 eq', 30.0),
    (6,  'Fotochemische oxidantvorming', 'kg C2H4 eq', 2.0),
    (7,  'Verzuring', 'kg SO2 eq', 4.0),
    (8,  'Vermesting', 'kg PO4 eq', 9.0),
    (9,  'Humane toxiciteit', 'kg 1,4-DB eq', 0.09),
    (10, 'Ecotoxiciteit zoetwater', 'kg 1,4-DB eq', 0.03),
    (11, 'Ecotoxiciteit zoetwatersediment', 'kg 1,4-DB eq', 0.0),
    (12, 'Ecotoxiciteit zeewater', 'kg 1,4-DB eq', 0.0001),
    (13, 'Ecotoxiciteit zeewatersediment', 'kg 1,4-DB eq', 0.0),
    (14, 'Ecotoxiciteit terrestrisch', 'kg 1,4-DB eq', 0.06),
    (15, 'Landgebruik', 'm2a', 0.0);

COMMIT;
