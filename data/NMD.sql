-- Sample product database: a small Dutch catalogue in the layout of the national environmental product
-- database, with the tables and columns that the program loads and that the determination method reads.
-- Products cover the seven building parts (foundation, facades, inner walls, floors, roofs, installations,
-- furnishing); every product has its make-up ('PR') and, where it needs it, maintenance ('OH') parts.
-- Effects of the base profiles are derived below from one climate figure per profile and a set of ratios
-- per kind of material, so that the profiles stay mutually plausible.
PRAGMA foreign_keys = ON;
BEGIN;

------------------------------------------------------------------------------------------------------------
-- Schema
------------------------------------------------------------------------------------------------------------

CREATE TABLE Dataversie (
    release_code     TEXT,
    aanmaakdatum     TEXT NOT NULL,
    wijzigingsdatum  TEXT
);

CREATE TABLE Eenheid (
    code      TEXT PRIMARY KEY,
    weergave  TEXT NOT NULL
);

CREATE TABLE Milieucategorie (
    id            INTEGER PRIMARY KEY,
    code          TEXT NOT NULL,
    omschrijving  TEXT NOT NULL,
    eenheid       TEXT NOT NULL,
    is_indicator  INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Element (
    id                INTEGER PRIMARY KEY,
    code              TEXT NOT NULL,
    elementnaam       TEXT NOT NULL,
    dataversie        INTEGER NOT NULL,
    aanmaakdatum      TEXT,
    wijzigingsdatum   TEXT,
    geldigheidsdatum  TEXT
);

CREATE TABLE Basisprofiel (
    id                INTEGER PRIMARY KEY,
    profielcode       TEXT NOT NULL,
    omschrijving      TEXT NOT NULL,
    eenheid           TEXT NOT NULL REFERENCES Eenheid (code),
    commentaar        TEXT,
    dataversie        INTEGER NOT NULL,
    aanmaakdatum      TEXT,
    wijzigingsdatum   TEXT,
    geldigheidsdatum  TEXT,
    terugvaloptie1    INTEGER REFERENCES Basisprofiel (id),
    terugvaloptie2    INTEGER REFERENCES Basisprofiel (id)
);
CREATE INDEX Basisprofiel_code ON Basisprofiel (profielcode, dataversie);

CREATE TABLE Profielmilieueffect (
    profiel_id          INTEGER NOT NULL REFERENCES Basisprofiel (id),
    milieucategorie_id  INTEGER NOT NULL REFERENCES Milieucategorie (id),
    waarde              REAL NOT NULL,
    PRIMARY KEY (profiel_id, milieucategorie_id)
);

-- Waste scenarios: the processing profile of each disposal route.
CREATE TABLE Afval (
    afvalcode               TEXT PRIMARY KEY,
    omschrijving            TEXT NOT NULL,
    stortprofiel_id         INTEGER REFERENCES Basisprofiel (id),
    verbrandingsprofiel_id  INTEGER REFERENCES Basisprofiel (id),
    recyclingsprofiel_id    INTEGER REFERENCES Basisprofiel (id),
    eigen_profiel_id        INTEGER REFERENCES Basisprofiel (id)
);

-- schalingstype_id: 1 not scalable, 2 scaled in proportion to its dimensions, 3 quantities by table
-- (per variant). bugww_id 2 marks a product that must not be offered.
CREATE TABLE Product (
    id                             INTEGER PRIMARY KEY,
    dataversie                     INTEGER NOT NULL,
    productcode                    TEXT NOT NULL UNIQUE COLLATE NOCASE,
    productnaam                    TEXT NOT NULL,
    element_id                     INTEGER REFERENCES Element (id),
    functionele_eenheid            TEXT NOT NULL REFERENCES Eenheid (code),
    productlevensduur              INTEGER NOT NULL,
    bouwpltransportafstand         INTEGER NOT NULL DEFAULT 150,
    bouwpltransportprofiel_id      INTEGER REFERENCES Basisprofiel (id),
    schalingstype_id               INTEGER NOT NULL DEFAULT 1,
    dimensie_1                     REAL,
    dimensie_2                     REAL,
    schaalbare_dimensie_1          REAL,
    schaalbare_dimensie_2          REAL,
    rechtev_grootheid_dim1         TEXT,
    rechtev_eenheid_dim1           TEXT,
    rechtev_grootheid_dim2         TEXT,
    rechtev_eenheid_dim2           TEXT,
    massa_volgens_tabel_grootheid  TEXT,
    massa_volgens_tabel_eenheid    TEXT,
    u_waarde                       REAL,
    zta                            REAL,
    rc_waarde                      REAL,
    lambda                         REAL,
    bim_code                       TEXT,
    toelichting_eindgebruiker      TEXT,
    toelichting_beheer             TEXT,
    type_kaart_id                  INTEGER NOT NULL DEFAULT 3,
    aanmaakdatum                   TEXT,
    wijzigingsdatum                TEXT,
    geldigheidsdatum               TEXT,
    terugvaloptie1                 INTEGER REFERENCES Product (id),
    terugvaloptie2                 INTEGER REFERENCES Product (id),
    bugww_id                       INTEGER
);
CREATE INDEX Product_element ON Product (element_id);

-- Fractions stort, verbranding, recycling and eigen_profiel are the shares of the disposal routes.
CREATE TABLE Productonderdeel (
    id                              INTEGER PRIMARY KEY,
    product_id                      INTEGER NOT NULL REFERENCES Product (id),
    type_code                       TEXT NOT NULL,
    omschrijving                    TEXT NOT NULL,
    basisprofiel_id                 INTEGER REFERENCES Basisprofiel (id),
    hoeveelheid                     REAL NOT NULL,
    eenheid                         TEXT REFERENCES Eenheid (code),
    schaalfactor                    REAL NOT NULL DEFAULT 1,
    opslag_ongetoetst               REAL NOT NULL DEFAULT 0,
    volumetransportfactor           REAL NOT NULL DEFAULT 1,
    bouwafval                       REAL NOT NULL DEFAULT 0,
    levensduur                      INTEGER,
    afvalcode                       TEXT REFERENCES Afval (afvalcode),
    stort                           REAL NOT NULL DEFAULT 0,
    verbranding                     REAL NOT NULL DEFAULT 0,
    recycling                       REAL NOT NULL DEFAULT 0,
    hergebruik                      REAL NOT NULL DEFAULT 0,
    eigen_profiel                   REAL NOT NULL DEFAULT 0,
    transp_afst_eigen_profiel       REAL,
    bouwplaatstransport_OH_id       INTEGER REFERENCES Basisprofiel (id),
    bouwplaatstransportafstand_OH   INTEGER,
    volumetransportfactor_PR_afval  REAL,
    volumetransportfactor_OH_afval  REAL,
    afvaltransport_PR_id            INTEGER REFERENCES Basisprofiel (id),
    afvaltransport_OH_id            INTEGER REFERENCES Basisprofiel (id)
);
CREATE INDEX Productonderdeel_product ON Productonderdeel (product_id);

CREATE TABLE Productvariant (
    id                         INTEGER PRIMARY KEY,
    product_id                 INTEGER NOT NULL REFERENCES Product (id),
    omschrijving               TEXT,
    dimensie_1                 REAL,
    dimensie_2                 REAL,
    dimensie_3                 REAL,
    u_waarde                   REAL,
    zta                        REAL,
    rc_waarde                  REAL,
    lambda                     REAL,
    bim_code                   TEXT,
    toelichting_eindgebruiker  TEXT,
    toelichting_beheer         TEXT
);
CREATE INDEX Productvariant_product ON Productvariant (product_id);

CREATE TABLE Productonderdeelhoeveelheid (
    productvariant_id    INTEGER NOT NULL REFERENCES Productvariant (id),
    productonderdeel_id  INTEGER NOT NULL REFERENCES Productonderdeel (id),
    hoeveelheid          REAL NOT NULL,
    PRIMARY KEY (productvariant_id, productonderdeel_id)
);

CREATE TABLE Elementdekking (
    product_id  INTEGER NOT NULL REFERENCES Product (id),
    element_id  INTEGER NOT NULL REFERENCES Element (id),
    PRIMARY KEY (product_id, element_id)
);

------------------------------------------------------------------------------------------------------------
-- Version, units, categories, elements
------------------------------------------------------------------------------------------------------------

INSERT INTO Dataversie (release_code, aanmaakdatum, wijzigingsdatum) VALUES
    ('NMD 3.0', '2019-01-15', '2020-06-30');

INSERT INTO Eenheid (code, weergave) VALUES
    ('p', 'stk'), ('kg', 'kg'), ('m1', 'm'), ('m2', 'm²'), ('m3', 'm³'), ('mm', 'mm'), ('mm2', 'mm²'),
    ('tkm', 'tkm'), ('t*km', 't*km'), ('MJ', 'MJ'), ('kWh', 'kWh');

INSERT INTO Milieucategorie (id, code, omschrijving, eenheid, is_indicator) VALUES
    (1,  'ADPE',  'Uitputting abiotische grondstoffen (excl. fossiele energiedragers)', 'kg Sb eq', 0),
    (2,  'ADPF',  'Uitputting fossiele energiedragers', 'kg Sb eq', 0),
    (3,  'BDP',   'Uitputting biotische grondstoffen', 'kg Sb eq', 0),
    (4,  'GWP',   'Klimaatverandering (GWP 100 jaar)', 'kg CO2 eq', 0),
    (5,  'ODP',   'Aantasting ozonlaag', 'kg CFK-11 eq', 0),
    (6,  'POCP',  'Fotochemische oxidantvorming', 'kg C2H4 eq', 0),
    (7,  'AP',    'Verzuring', 'kg SO2 eq', 0),
    (8,  'EP',    'Vermesting', 'kg PO4 eq', 0),
    (9,  'HTP',   'Humane toxiciteit', 'kg 1,4-DB eq', 0),
    (10, 'FAETP', 'Ecotoxiciteit zoetwater', 'kg 1,4-DB eq', 0),
    (11, 'FSETP', 'Ecotoxiciteit zoetwatersediment', 'kg 1,4-DB eq', 0),
    (12, 'MAETP', 'Ecotoxiciteit zeewater', 'kg 1,4-DB eq', 0),
    (13, 'MSETP', 'Ecotoxiciteit zeewatersediment', 'kg 1,4-DB eq', 0),
    (14, 'TETP',  'Ecotoxiciteit terrestrisch', 'kg 1,4-DB eq', 0),
    (15, 'LU',    'Landgebruik', 'm2a', 0),
    (16, 'PENR',  'Primaire energie, niet hernieuwbaar (indicator)', 'MJ', 1);

INSERT INTO Element (id, code, elementnaam, dataversie, aanmaakdatum, wijzigingsdatum, geldigheidsdatum) VALUES
    (1,  '13', 'Vloeren op grondslag',            3, '2019-01-15', NULL, NULL),
    (2,  '16', 'Funderingsconstructies',          3, '2019-01-15', NULL, NULL),
    (3,  '17', 'Paalfunderingen',                 3, '2019-01-15', NULL, NULL),
    (4,  '21', 'Buitenwanden',                    3, '2019-01-15', '2019-09-02', NULL),
    (5,  '22', 'Binnenwanden',                    3, '2019-01-15', NULL, NULL),
    (6,  '23', 'Vloeren',                         3, '2019-01-15', NULL, NULL),
    (7,  '24', 'Trappen en hellingen',            3, '2019-01-15', NULL, NULL),
    (8,  '27', 'Daken',                           3, '2019-01-15', NULL, NULL),
    (9,  '28', 'Hoofddraagconstructies',          3, '2019-01-15', NULL, NULL),
    (10, '31', 'Buitenwandopeningen',             3, '2019-01-15', NULL, NULL),
    (11, '32', 'Binnenwandopeningen',             3, '2019-01-15', NULL, NULL),
    (12, '37', 'Dakopeningen',                    3, '2019-01-15', NULL, NULL),
    (13, '41', 'Buitenwandafwerkingen',           3, '2019-01-15', NULL, NULL),
    (14, '42', 'Binnenwandafwerkingen',           3, '2019-01-15', NULL, NULL),
    (15, '43', 'Vloerafwerkingen',                3, '2019-01-15', NULL, NULL),
    (16, '45', 'Plafondafwerkingen',              3, '2019-01-15', NULL, NULL),
    (17, '47', 'Dakafwerkingen',                  3, '2019-01-15', NULL, NULL),
    (18, '52', 'Afvoeren',                        3, '2019-01-15', NULL, NULL),
    (19, '53', 'Water',                           3, '2019-01-15', NULL, NULL),
    (20, '56', 'Warmte',                          3, '2019-01-15', NULL, NULL),
    (21, '57', 'Luchtbehandeling',                3, '2019-01-15', NULL, NULL),
    (22, '61', 'Elektrotechnische installaties',  3, '2019-01-15', NULL, NULL),
    (23, '73', 'Keukenvoorzieningen',             3, '2019-01-15', NULL, NULL),
    (24, '74', 'Sanitaire voorzieningen',         3, '2019-01-15', NULL, NULL),
    (25, '90', 'Terreinen',                       3, '2019-01-15', NULL, NULL);

------------------------------------------------------------------------------------------------------------
-- Base profiles
------------------------------------------------------------------------------------------------------------

-- kind: M mineral, S metal, B bio-based, P petrochemical, G glass, A appliance, T transport, W waste
-- processing; gwp: kg CO2 eq per unit of the profile.
CREATE TEMP TABLE profiel_bron (
    id INTEGER PRIMARY KEY, code TEXT, omschrijving TEXT, eenheid TEXT, soort TEXT, gwp REAL,
    dataversie INTEGER DEFAULT 3, commentaar TEXT
);

INSERT INTO profiel_bron (id, code, omschrijving, eenheid, soort, gwp) VALUES
    (1,  '0101', 'Beton C20/25, CEM III, in het werk gestort', 'kg', 'M', 0.085),
    (2,  '0102', 'Beton C30/37, CEM I', 'kg', 'M', 0.14),
    (3,  '0103', 'Beton, prefab element', 'kg', 'M', 0.12),
    (4,  '0110', 'Betonstaal', 'kg', 'S', 0.85),
    (5,  '0111', 'Constructiestaal, gewalst', 'kg', 'S', 1.6),
    (6,  '0112', 'Staal, thermisch verzinkt', 'kg', 'S', 2.3),
    (7,  '0120', 'Aluminium, geëxtrudeerd', 'kg', 'S', 8.5),
    (8,  '0121', 'Koper', 'kg', 'S', 3.0),
    (9,  '0122', 'Zink, titaanzink', 'kg', 'S', 3.2),
    (10, '0130', 'Kalkzandsteen', 'kg', 'M', 0.12),
    (11, '0131', 'Baksteen, gebakken klei', 'kg', 'M', 0.23),
    (12, '0132', 'Mortel, cementgebonden', 'kg', 'M', 0.18),
    (13, '0133', 'Zandcement dekvloer', 'kg', 'M', 0.16),
    (14, '0134', 'Anhydriet gietvloer', 'kg', 'M', 0.09),
    (15, '0135', 'Gipsplaat', 'kg', 'M', 0.25),
    (16, '0136', 'Keramische tegel', 'kg', 'M', 0.75),
    (17, '0137', 'Keramische dakpan', 'kg', 'M', 0.42),
    (18, '0138', 'Betondakpan', 'kg', 'M', 0.2),
    (19, '0140', 'Naaldhout, gezaagd en gedroogd', 'kg', 'B', 0.1),
    (20, '0141', 'Hardhout, FSC', 'kg', 'B', 0.25),
    (21, '0142', 'Multiplex', 'kg', 'B', 0.6),
    (22, '0143', 'Spaanplaat', 'kg', 'B', 0.45),
    (23, '0144', 'MDF', 'kg', 'B', 0.55),
    (24, '0150', 'Steenwol', 'kg', 'M', 1.2),
    (25, '0151', 'Glaswol', 'kg', 'M', 1.35),
    (26, '0152', 'EPS', 'kg', 'P', 3.3),
    (27, '0153', 'PIR', 'kg', 'P', 4.2),
    (28, '0154', 'XPS', 'kg', 'P', 3.5),
    (29, '0160', 'Floatglas', 'kg', 'G', 0.9),
    (30, '0161', 'HR++ isolatieglas', 'm2', 'G', 25.0),
    (31, '0170', 'PVC, hard', 'kg', 'P', 2.1),
    (32, '0171', 'PE-folie', 'kg', 'P', 2.0),
    (33, '0172', 'EPDM', 'kg', 'P', 3.0),
    (34, '0173', 'Bitumen, gemodificeerd', 'kg', 'P', 0.55),
    (35, '0174', 'Linoleum', 'kg', 'B', 1.3),
    (36, '0175', 'Tapijt, polyamide', 'kg', 'P', 6.5),
    (37, '0176', 'PP/PE kunststof', 'kg', 'P', 2.0),
    (38, '0180', 'Alkydverf, oplosmiddelhoudend', 'kg', 'P', 2.8),
    (39, '0181', 'Acrylaatverf, watergedragen', 'kg', 'P', 2.2),
    (40, '0182', 'Kit en lijm, siliconen', 'kg', 'P', 3.4),
    (41, '0185', 'Natuursteen, graniet', 'kg', 'M', 0.15),
    (42, '0200', 'HR-combiketel', 'p', 'A', 280.0),
    (43, '0201', 'Warmtepomp lucht/water 5 kW', 'p', 'A', 1300.0),
    (44, '0202', 'WTW-ventilatie-unit', 'p', 'A', 320.0),
    (45, '0203', 'PV-paneel, monokristallijn', 'm2', 'A', 210.0),
    (46, '0204', 'Installatiekabel, koper/PVC', 'kg', 'S', 3.5),
    (47, '0205', 'Sanitair, keramisch', 'kg', 'M', 1.1),
    (48, '0206', 'Roestvast staal', 'kg', 'S', 4.5),
    (49, '0139', 'Zand, ophoogzand', 'kg', 'M', 0.003),
    (50, '0157', 'Gipsblokken, massief', 'kg', 'M', 0.12),
    (60, '900t', 'Vrachtwagen, standaard bouwtransport', 'tkm', 'T', 0.09),
    (61, '900t', 'Vrachtwagen, standaard bouwtransport', 'tkm', 'T', 0.1),
    (62, '910t', 'Vrachtwagen 16-32 t, EURO 5', 'tkm', 'T', 0.095),
    (63, '920t', 'Bestelwagen < 3,5 t', 'tkm', 'T', 1.05),
    (64, '930t', 'Binnenvaartschip', 'tkm', 'T', 0.03),
    (65, '940t', 'Truckmixer beton', 't*km', 'T', 0.13),
    (66, '910x', 'Vrachtwagen 16-32 t, EURO 3', 'tkm', 'T', 0.11),
    (70, '800s', 'Storten, inert materiaal', 'kg', 'W', 0.005),
    (71, '801s', 'Storten, niet-inert materiaal', 'kg', 'W', 0.05),
    (72, '810v', 'Verbranden in AVI, hout (met energieterugwinning)', 'kg', 'W', -0.4),
    (73, '811v', 'Verbranden in AVI, kunststof', 'kg', 'W', 1.8),
    (74, '812v', 'Verbranden in AVI, overig', 'kg', 'W', 0.3),
    (75, '820r', 'Recycling steenachtig, breken', 'kg', 'W', 0.003),
    (76, '821r', 'Recycling metaal, netto omsmelten', 'kg', 'W', -0.9),
    (77, '822r', 'Recycling hout tot spaanplaat', 'kg', 'W', 0.02),
    (78, '823r', 'Recycling glas', 'kg', 'W', -0.1),
    (79, '824r', 'Recycling kunststof', 'kg', 'W', -0.6),
    (80, '830e', 'Hergebruik als product, demontage', 'kg', 'W', 0.01),
    (81, '825r', 'Recycling apparatuur (AEEA)', 'kg', 'W', -0.3);

-- The older data version carries its own standard transport profile; a product of that version finds it
-- by code and version.
UPDATE profiel_bron SET dataversie = 2, commentaar = 'Vervangen in dataversie 3' WHERE id IN (61, 66);
UPDATE profiel_bron SET commentaar = 'Standaardprofiel voor afvaltransport zonder eigen profiel'
 WHERE code = '900t' AND dataversie = 3;
UPDATE profiel_bron SET commentaar = 'Per kg; het glasprofiel per m2 gaat uit van 4-15-4 mm' WHERE id = 30;

INSERT INTO Basisprofiel (id, profielcode, omschrijving, eenheid, commentaar, dataversie, aanmaakdatum,
                          wijzigingsdatum, geldigheidsdatum)
SELECT id, code, omschrijving, eenheid, commentaar, dataversie,
       CASE WHEN dataversie = 2 THEN '2016-04-01 09:30:00' ELSE '2019-01-15' END,
       CASE WHEN id % 7 = 0 THEN '2019-11-20 14:05:00' ELSE NULL END,
       CASE WHEN dataversie = 2 THEN '2018-12-31' ELSE NULL END
  FROM profiel_bron;

-- Fallbacks: the expired version-2 transport profiles point at their successors; the glass of a window
-- falls back on float glass.
UPDATE Basisprofiel SET terugvaloptie1 = 60 WHERE id = 61;
UPDATE Basisprofiel SET terugvaloptie1 = 61, terugvaloptie2 = 62 WHERE id = 66;
UPDATE Basisprofiel SET terugvaloptie1 = 29 WHERE id = 30;

-- Ratio of each category's effect to the climate effect, per kind of material.
CREATE TEMP TABLE verhouding (soort TEXT, categorie INTEGER, factor REAL, PRIMARY KEY (soort, categorie));
INSERT INTO verhouding (soort, categorie, factor)
SELECT s.soort, c.value + 1,
       CAST(json_extract(s.factoren, '$[' || c.value || ']') AS REAL)
  FROM (SELECT 'M' AS soort, '[2e-6, 0.0045, 0, 1, 6e-8, 1.5e-4, 2.5e-3, 4e-4, 0.12, 0.006, 0.012, 60, 150, 0.0015, 0.02, 6.5]' AS factoren
        UNION ALL SELECT 'S', '[1.2e-5, 0.0065, 0, 1, 5e-8, 4e-4, 4e-3, 3.5e-4, 1.4, 0.09, 0.2, 400, 900, 0.006, 0.01, 14]'
        UNION ALL SELECT 'B', '[1e-6, 0.0068, 0.004, 1, 1e-7, 3e-4, 5e-3, 1.2e-3, 0.35, 0.02, 0.04, 90, 200, 0.02, 15, 14]'
        UNION ALL SELECT 'P', '[3e-7, 0.011, 0, 1, 4e-8, 3.5e-4, 3.2e-3, 3e-4, 0.15, 0.004, 0.008, 40, 90, 0.0008, 0.005, 25]'
        UNION ALL SELECT 'G', '[1.5e-6, 0.0062, 0, 1, 5e-8, 2.5e-4, 4.5e-3, 4e-4, 0.25, 0.01, 0.02, 120, 250, 0.002, 0.01, 13]'
        UNION ALL SELECT 'A', '[2.5e-5, 0.0066, 0, 1, 8e-8, 4.5e-4, 5.5e-3, 5e-4, 1.2, 0.1, 0.2, 450, 1000, 0.008, 0.02, 15]'
        UNION ALL SELECT 'T', '[8e-8, 0.0068, 0, 1, 1.6e-7, 5.5e-4, 5e-3, 1.1e-3, 0.2, 0.004, 0.008, 30, 70, 0.001, 0.003, 14.5]'
        UNION ALL SELECT 'W', '[1e-7, 0.005, 0, 1, 5e-8, 2e-4, 2e-3, 5e-4, 0.3, 0.02, 0.04, 80, 180, 0.002, 0.001, 8]') s,
       json_each('[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]') c;

-- Four significant digits, as the published profiles give them.
INSERT INTO Profielmilieueffect (profiel_id, milieucategorie_id, waarde)
SELECT p.id, v.categorie, CAST(printf('%.3e', p.gwp * v.factor) AS REAL)
  FROM profiel_bron p JOIN verhouding v ON v.soort = p.soort
 WHERE v.factor <> 0;

------------------------------------------------------------------------------------------------------------
-- Waste scenarios
------------------------------------------------------------------------------------------------------------

INSERT INTO Afval (afvalcode, omschrijving, stortprofiel_id, verbrandingsprofiel_id, recyclingsprofiel_id,
                   eigen_profiel_id) VALUES
    ('BETON',       'Beton en betonproducten',          70, 74, 75, NULL),
    ('METSELWERK',  'Metselwerk en natuursteen',        70, 74, 75, NULL),
    ('GIPS',        'Gipsproducten',                    71, 74, 75, NULL),
    ('KERAMIEK',    'Keramiek en sanitair',             70, 74, 75, NULL),
    ('STAAL',       'Staal',                            71, 74, 76, 80),
    ('ALUMINIUM',   'Aluminium',                        71, 74, 76, NULL),
    ('NONFERRO',    'Koper en zink',                    71, 74, 76, NULL),
    ('HOUT',        'Hout en plaatmateriaal',           71, 72, 77, 80),
    ('MINERALEWOL', 'Minerale wol',                     70, 74, 75, NULL),
    ('KUNSTSTOF',   'Kunststoffen en isolatieschuim',   71, 73, 79, NULL),
    ('PVC',         'PVC',                              71, 73, 79, NULL),
    ('GLAS',        'Vlakglas',                         70, 74, 78, NULL),
    ('BITUMEN',     'Bitumineuze dakbedekking',         71, 73, 79, NULL),
    ('OVERIG',      'Verf, kit en overig',              71, 74, 79, NULL),
    ('GROND',       'Grond en zand',                    70, 74, 75, NULL),
    ('APPARATUUR',  'Apparatuur en installaties',       71, 74, 81, NULL);

-- Default route shares per waste code; every part takes those of its code.
CREATE TEMP TABLE afvalscenario (afvalcode TEXT PRIMARY KEY, stort REAL, verbranding REAL, recycling REAL,
                                 hergebruik REAL, eigen_profiel REAL);
INSERT INTO afvalscenario VALUES
    ('BETON',       0.01, 0.0,  0.99, 0.0, 0.0),
    ('METSELWERK',  0.03, 0.0,  0.97, 0.0, 0.0),
    ('GIPS',        0.15, 0.0,  0.85, 0.0, 0.0),
    ('KERAMIEK',    0.1,  0.0,  0.9,  0.0, 0.0),
    ('STAAL',       0.05, 0.0,  0.9,  0.05, 0.05),
    ('ALUMINIUM',   0.02, 0.0,  0.98, 0.0, 0.0),
    ('NONFERRO',    0.05, 0.0,  0.95, 0.0, 0.0),
    ('HOUT',        0.05, 0.8,  0.1,  0.05, 0.05),
    ('MINERALEWOL', 0.9,  0.0,  0.1,  0.0, 0.0),
    ('KUNSTSTOF',   0.1,  0.85, 0.05, 0.0, 0.0),
    ('PVC',         0.1,  0.1,  0.8,  0.0, 0.0),
    ('GLAS',        0.3,  0.0,  0.7,  0.0, 0.0),
    ('BITUMEN',     0.1,  0.85, 0.05, 0.0, 0.0),
    ('OVERIG',      0.1,  0.9,  0.0,  0.0, 0.0),
    ('GROND',       0.0,  0.0,  1.0,  0.0, 0.0),
    ('APPARATUUR',  0.05, 0.25, 0.7,  0.0, 0.0);

------------------------------------------------------------------------------------------------------------
-- Products
------------------------------------------------------------------------------------------------------------

INSERT INTO Product (id, dataversie, productcode, productnaam, element_id, functionele_eenheid,
                     productlevensduur, bouwpltransportafstand, bouwpltransportprofiel_id, type_kaart_id,
                     bim_code, aanmaakdatum, wijzigingsdatum, bugww_id) VALUES
    -- Fundering
    (101, 3, 'FU101', 'Betonpaal prefab, vierkant', 3, 'm1', 100, 150, 62, 2, 'IfcPile', '2019-02-01', '2020-03-12', 1),
    (102, 3, 'FU102', 'Funderingsbalk beton, in het werk gestort, 400x600 mm', 2, 'm1', 100, 50, 65, 3, 'IfcFooting', '2019-02-01', NULL, 1),
    (103, 3, 'FU103', 'Funderingsstrook gewapend beton, 600x300 mm', 2, 'm1', 100, 50, 65, 3, 'IfcFooting', '2019-02-01', NULL, 1),
    (104, 3, 'FU104', 'Begane-grondvloer kanaalplaat 200 mm met EPS-isolatie', 1, 'm2', 100, 150, 62, 2, 'IfcSlab', '2019-02-01', '2019-10-01 11:20:00', 1),
    (105, 3, 'FU105', 'Systeemvloer betonribben met EPS-vullingen', 1, 'm2', 75, 150, 62, 2, 'IfcSlab', '2019-02-01', NULL, 1),
    (106, 3, 'FU106', 'Zand', 1, 'm3', 100, 50, 62, 3, NULL, '2019-02-01', NULL, 1),
    (107, 3, 'FU107', 'Werkvloer schraal beton 50 mm', 1, 'm2', 100, 50, 65, 3, 'IfcSlab', '2019-02-01', NULL, 1),
    -- Gevels
    (201, 3, 'GV201', 'Spouwmuur baksteen, steenwol 140 mm, kalkzandsteen 100 mm', 4, 'm2', 100, 150, 62, 3, 'IfcWall', '2019-02-01', '2020-01-07', 1),
    (202, 3, 'GV202', 'Houtskeletbouwwand met vurenhouten gevelbekleding', 4, 'm2', 75, 150, 62, 3, 'IfcWall', '2019-02-01', NULL, 1),
    (203, 3, 'GV203', 'Prefab betonnen sandwichgevel, EPS 120 mm', 4, 'm2', 75, 100, 62, 2, 'IfcWall', '2019-02-01', NULL, 1),
    (204, 3, 'GV204', 'Gevelbekleding aluminium cassettes op stalen regelwerk', 13, 'm2', 50, 150, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (205, 3, 'GV205', 'Kunststof kozijn met draairaam en HR++ glas', 10, 'p', 40, 150, 62, 2, 'IfcWindow', '2019-02-01', '2020-05-18', 1),
    (206, 3, 'GV206', 'Hardhouten kozijn met draairaam en HR++ glas', 10, 'p', 50, 150, 62, 3, 'IfcWindow', '2019-02-01', NULL, 1),
    (207, 3, 'GV207', 'Aluminium kozijn met draairaam en triple glas', 10, 'p', 50, 150, 62, 2, 'IfcWindow', '2019-02-01', NULL, 1),
    (208, 3, 'GV208', 'Buitendeur hardhout, geïsoleerd, met kozijn', 10, 'p', 50, 150, 62, 3, 'IfcDoor', '2019-02-01', NULL, 1),
    (209, 3, 'GV209', 'Buitengevelisolatie EPS 150 mm met sierpleister', 13, 'm2', 40, 150, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (210, 3, 'GV210', 'Vensterbank natuursteen', 13, 'm1', 75, 150, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (211, 2, 'GV211', 'Meranti kozijn met draairaam en dubbel glas', 10, 'p', 50, 150, 66, 3, 'IfcWindow', '2016-04-01 09:30:00', NULL, 1),
    (212, 2, 'GV212', 'Spouwmuur baksteen, glaswol 100 mm, kalkzandsteen 100 mm', 4, 'm2', 100, 150, 66, 3, 'IfcWall', '2016-04-01 09:30:00', NULL, 2),
    -- Binnenwanden
    (301, 3, 'BW301', 'Kalkzandsteen lijmblokken 100 mm', 5, 'm2', 100, 150, 62, 3, 'IfcWall', '2019-02-01', NULL, 1),
    (302, 3, 'BW302', 'Kalkzandsteen 150 mm, dragend', 5, 'm2', 100, 150, 62, 3, 'IfcWall', '2019-02-01', NULL, 1),
    (303, 3, 'BW303', 'Metal-studwand 100 mm, 2x gipsplaat, steenwol', 5, 'm2', 50, 150, 62, 3, 'IfcWall', '2019-02-01', NULL, 1),
    (304, 3, 'BW304', 'Gipsblokkenwand 70 mm', 5, 'm2', 75, 150, 62, 3, 'IfcWall', '2019-02-01', NULL, 1),
    (305, 3, 'BW305', 'Binnendeur opdek met stalen kozijn', 11, 'p', 40, 150, 62, 3, 'IfcDoor', '2019-02-01', NULL, 1),
    (306, 3, 'BW306', 'Muurverf acrylaat, watergedragen', 14, 'm2', 10, 150, 63, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (307, 3, 'BW307', 'Wandtegels keramisch, verlijmd', 14, 'm2', 40, 150, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (308, 3, 'BW308', 'Gipsplaat wandbekleding', 14, 'm2', 50, 150, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    -- Vloeren
    (401, 3, 'VL401', 'Kanaalplaatvloer, voorgespannen', 6, 'm2', 100, 150, 62, 2, 'IfcSlab', '2019-02-01', '2020-02-20', 1),
    (402, 3, 'VL402', 'Breedplaatvloer met druklaag, 250 mm', 6, 'm2', 100, 100, 65, 3, 'IfcSlab', '2019-02-01', NULL, 1),
    (403, 3, 'VL403', 'Houten balklaag met spaanplaat vloerplaat', 6, 'm2', 75, 150, 62, 3, 'IfcSlab', '2019-02-01', NULL, 1),
    (404, 3, 'VL404', 'Zandcement dekvloer 50 mm', 15, 'm2', 75, 50, 65, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (405, 3, 'VL405', 'Anhydriet gietvloer 50 mm', 15, 'm2', 75, 50, 65, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (406, 3, 'VL406', 'Linoleum vloerbedekking 2,5 mm', 15, 'm2', 25, 150, 62, 2, 'IfcCovering', '2019-02-01', NULL, 1),
    (407, 3, 'VL407', 'Tapijt polyamide, getuft', 15, 'm2', 10, 150, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (408, 3, 'VL408', 'Vloertegels keramisch, verlijmd', 15, 'm2', 40, 150, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (409, 3, 'VL409', 'Prefab betontrap, rechte steek', 7, 'p', 100, 150, 62, 3, 'IfcStair', '2019-02-01', NULL, 1),
    (410, 3, 'VL410', 'Systeemplafond minerale wol met stalen profielen', 16, 'm2', 25, 150, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (411, 3, 'VL411', 'Stalen ligger HEA', 9, 'm1', 100, 150, 62, 3, 'IfcBeam', '2019-02-01', '2020-04-02', 1),
    -- Daken
    (501, 3, 'DK501', 'Geïsoleerde houten dakelementen, hellend dak', 8, 'm2', 75, 150, 62, 3, 'IfcRoof', '2019-02-01', NULL, 1),
    (502, 3, 'DK502', 'Keramische dakpannen met panlatten', 17, 'm2', 75, 150, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (503, 2, 'DK503', 'Betondakpannen met panlatten', 17, 'm2', 50, 150, 61, 3, 'IfcCovering', '2016-04-01 09:30:00', NULL, 1),
    (504, 3, 'DK504', 'Bitumineuze dakbedekking, tweelaags', 17, 'm2', 25, 150, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (505, 3, 'DK505', 'EPDM dakbedekking 1,2 mm', 17, 'm2', 35, 150, 62, 2, 'IfcCovering', '2019-02-01', NULL, 1),
    (506, 3, 'DK506', 'Dakisolatie PIR 120 mm', 17, 'm2', 50, 150, 62, 2, 'IfcCovering', '2019-02-01', NULL, 1),
    (507, 3, 'DK507', 'Mastgoot titaanzink', 17, 'm1', 40, 150, 62, 3, 'IfcPipeSegment', '2019-02-01', NULL, 1),
    (508, 3, 'DK508', 'Dakvenster hout met HR++ glas', 12, 'p', 40, 150, 62, 2, 'IfcWindow', '2019-02-01', NULL, 1),
    (509, 3, 'DK509', 'Kanaalplaat dakvloer 200 mm', 8, 'm2', 100, 150, 62, 3, 'IfcSlab', '2019-02-01', NULL, 1),
    -- Installaties
    (601, 3, 'IN601', 'HR-combiketel 28 kW', 20, 'p', 15, 100, 63, 3, 'IfcBoiler', '2019-02-01', NULL, 1),
    (602, 3, 'IN602', 'Lucht/water-warmtepomp 5 kW', 20, 'p', 15, 100, 63, 3, 'IfcUnitaryEquipment', '2019-02-01', NULL, 1),
    (603, 3, 'IN603', 'Paneelradiator staal', 20, 'p', 25, 150, 62, 3, 'IfcSpaceHeater', '2019-02-01', NULL, 1),
    (604, 3, 'IN604', 'Vloerverwarming PE-Xa in dekvloer', 20, 'm2', 50, 150, 62, 3, 'IfcPipeSegment', '2019-02-01', NULL, 1),
    (605, 3, 'IN605', 'Balansventilatie met WTW-unit en kanalen', 21, 'p', 15, 100, 63, 3, 'IfcUnitaryEquipment', '2019-02-01', NULL, 1),
    (606, 3, 'IN606', 'PV-panelen monokristallijn met montagesysteem', 22, 'm2', 25, 150, 62, 2, 'IfcSolarDevice', '2019-02-01', NULL, 1),
    (607, 3, 'IN607', 'Binnenriolering PVC 110 mm', 18, 'm1', 50, 150, 62, 3, 'IfcPipeSegment', '2019-02-01', NULL, 1),
    (608, 3, 'IN608', 'Elektrische installatie woning, koper/PVC', 22, 'p', 40, 100, 63, 3, 'IfcCableSegment', '2019-02-01', NULL, NULL),
    (609, 3, 'IN609', 'Drinkwaterleiding koper 15 mm', 19, 'm1', 50, 150, 62, 3, 'IfcPipeSegment', '2019-02-01', NULL, NULL),
    -- Inrichting
    (701, 3, 'IR701', 'Keukenblok 2,7 m, spaanplaat, met aanrecht rvs', 23, 'p', 20, 150, 62, 3, 'IfcFurniture', '2019-02-01', NULL, NULL),
    (702, 3, 'IR702', 'Wandcloset keramisch met inbouwreservoir', 24, 'p', 30, 150, 62, 3, 'IfcSanitaryTerminal', '2019-02-01', NULL, NULL),
    (703, 3, 'IR703', 'Wastafel keramisch met kraan', 24, 'p', 30, 150, 62, 3, 'IfcSanitaryTerminal', '2019-02-01', NULL, NULL),
    (704, 3, 'IR704', 'Bestrating betontegels 300x300x50 mm', 25, 'm2', 30, 50, 62, 3, 'IfcCovering', '2019-02-01', NULL, 1),
    (705, 3, 'IR705', 'Erfafscheiding houten schutting', 25, 'm1', 15, 150, 62, 3, 'IfcRailing', '2019-02-01', NULL, 1);

-- Scaled in proportion to its dimensions: a window by width and height, a hollow-core slab by thickness.
UPDATE Product SET schalingstype_id = 2, dimensie_1 = 1200, dimensie_2 = 1500, schaalbare_dimensie_1 = 1000,
       schaalbare_dimensie_2 = 1300, rechtev_grootheid_dim1 = 'breedte', rechtev_eenheid_dim1 = 'mm',
       rechtev_grootheid_dim2 = 'hoogte', rechtev_eenheid_dim2 = 'mm', u_waarde = 1.4, zta = 0.6
 WHERE id = 205;
UPDATE Product SET schalingstype_id = 2, dimensie_1 = 200, schaalbare_dimensie_1 = 160,
       rechtev_grootheid_dim1 = 'dikte', rechtev_eenheid_dim1 = 'mm'
 WHERE id = 401;

-- Quantities by table: per variant, with the variant's first dimension as the interpolation key.
UPDATE Product SET schalingstype_id = 3, dimensie_1 = 250, massa_volgens_tabel_grootheid = 'zijde',
       massa_volgens_tabel_eenheid = 'mm'
 WHERE id = 101;
UPDATE Product SET schalingstype_id = 3, dimensie_1 = 12.5, massa_volgens_tabel_grootheid = 'dikte',
       massa_volgens_tabel_eenheid = 'mm'
 WHERE id = 308;
UPDATE Product SET schalingstype_id = 3, dimensie_1 = 190, massa_volgens_tabel_grootheid = 'hoogte',
       massa_volgens_tabel_eenheid = 'mm'
 WHERE id = 411;

-- Fixed dimensions shown with the product, and thermal figures.
UPDATE Product SET dimensie_1 = 1200, dimensie_2 = 1500, u_waarde = 1.5, zta = 0.6 WHERE id IN (206, 211);
UPDATE Product SET u_waarde = 2.8, zta = 0.7 WHERE id = 211;
UPDATE Product SET dimensie_1 = 1200, dimensie_2 = 1500, u_waarde = 0.9, zta = 0.5 WHERE id = 207;
UPDATE Product SET dimensie_1 = 930, dimensie_2 = 2315, u_waarde = 1.4 WHERE id = 208;
UPDATE Product SET dimensie_1 = 780, dimensie_2 = 1180, u_waarde = 1.3, zta = 0.55 WHERE id = 508;
UPDATE Product SET dimensie_1 = 830, dimensie_2 = 2315 WHERE id = 305;
UPDATE Product SET rc_waarde = 4.5, lambda = 0.035 WHERE id IN (201, 212);
UPDATE Product SET rc_waarde = 4.7 WHERE id = 202;
UPDATE Product SET rc_waarde = 3.7, lambda = 0.032 WHERE id = 203;
UPDATE Product SET rc_waarde = 4.7, lambda = 0.032 WHERE id = 209;
UPDATE Product SET rc_waarde = 3.5 WHERE id IN (104, 105);
UPDATE Product SET rc_waarde = 6.0 WHERE id = 501;
UPDATE Product SET rc_waarde = 5.45, lambda = 0.022 WHERE id = 506;

UPDATE Product SET toelichting_eindgebruiker = 'Paallengte naar opgave constructeur; de hoeveelheid geldt per strekkende meter paal.' WHERE id = 101;
UPDATE Product SET toelichting_eindgebruiker = 'Afmetingen van het kozijn buitenwerks; de milieubelasting schaalt mee met breedte en hoogte.' WHERE id = 205;
UPDATE Product SET toelichting_eindgebruiker = 'Kies de plaatdikte; tussenliggende dikten worden geïnterpoleerd.' WHERE id = 308;
UPDATE Product SET toelichting_eindgebruiker = 'Geef de profielhoogte op; de massa per meter volgt uit de profieltabel.' WHERE id = 411;
UPDATE Product SET toelichting_eindgebruiker = 'Inclusief onderhoud: schilderwerk buitenzijde eens per acht jaar.' WHERE id = 206;
UPDATE Product SET toelichting_beheer = 'Generieke kaart, categorie 3: toeslag ongetoetst van 30% op alle onderdelen.' WHERE type_kaart_id = 3 AND id % 5 = 0;
UPDATE Product SET toelichting_beheer = 'Kaart vervallen; gebruik de opvolger.' WHERE id = 211;

-- Validity: the meranti window of the older version has expired and points at its successor; the
-- hardwood window falls back on it, and so, through its fallback, on the PVC window.
UPDATE Product SET geldigheidsdatum = '2018-12-31', terugvaloptie1 = 205 WHERE id = 211;
UPDATE Product SET terugvaloptie1 = 205, terugvaloptie2 = 211 WHERE id = 206;
UPDATE Product SET geldigheidsdatum = '2018-12-31', terugvaloptie1 = 201 WHERE id = 212;
UPDATE Product SET geldigheidsdatum = '2030-12-31', terugvaloptie1 = 502 WHERE id = 503;
UPDATE Product SET terugvaloptie1 = 404 WHERE id = 405;

-- Where a product may be used: its own element, and for some products a few more.
INSERT INTO Elementdekking (product_id, element_id) SELECT id, element_id FROM Product;
INSERT INTO Elementdekking (product_id, element_id) VALUES
    (104, 6), (105, 6), (306, 16), (307, 15), (408, 14), (308, 16), (506, 8), (509, 6), (401, 8),
    (411, 6), (411, 8), (209, 4), (604, 15);

------------------------------------------------------------------------------------------------------------
-- Product parts
------------------------------------------------------------------------------------------------------------

-- Quantities are in the unit of the base profile, per functional unit of the product. An empty
-- levensduur means the product's own life.
INSERT INTO Productonderdeel (id, product_id, type_code, omschrijving, basisprofiel_id, hoeveelheid, eenheid,
                              bouwafval, levensduur, afvalcode) VALUES
    (1011, 101, 'PR', 'Beton C30/37', 2, 150.0, 'kg', 0.01, NULL, 'BETON'),
    (1012, 101, 'PR', 'Betonstaal', 4, 5.8, 'kg', 0.02, NULL, 'STAAL'),
    (1021, 102, 'PR', 'Beton C20/25', 1, 552.0, 'kg', 0.03, NULL, 'BETON'),
    (1022, 102, 'PR', 'Betonstaal', 4, 24.0, 'kg', 0.03, NULL, 'STAAL'),
    (1023, 102, 'PR', 'Bekisting vurenhout', 19, 1.6, 'kg', 0.1, 10, 'HOUT'),
    (1031, 103, 'PR', 'Beton C20/25', 1, 414.0, 'kg', 0.03, NULL, 'BETON'),
    (1032, 103, 'PR', 'Betonstaal', 4, 12.0, 'kg', 0.03, NULL, 'STAAL'),
    (1041, 104, 'PR', 'Kanaalplaat beton', 3, 275.0, 'kg', 0.01, NULL, 'BETON'),
    (1042, 104, 'PR', 'Voorspanstaal', 4, 3.2, 'kg', 0.01, NULL, 'STAAL'),
    (1043, 104, 'PR', 'EPS-isolatie onderzijde', 26, 2.2, 'kg', 0.03, NULL, 'KUNSTSTOF'),
    (1051, 105, 'PR', 'Betonribben en druklaag', 3, 210.0, 'kg', 0.02, NULL, 'BETON'),
    (1052, 105, 'PR', 'Wapening', 4, 4.5, 'kg', 0.02, NULL, 'STAAL'),
    (1053, 105, 'PR', 'EPS-vullingen', 26, 3.6, 'kg', 0.03, NULL, 'KUNSTSTOF'),
    (1061, 106, 'PR', 'Ophoogzand', 49, 1700.0, 'kg', 0.0, NULL, 'GROND'),
    (1071, 107, 'PR', 'Schraal beton', 1, 115.0, 'kg', 0.05, NULL, 'BETON'),

    (2011, 201, 'PR', 'Gevelsteen', 11, 190.0, 'kg', 0.05, NULL, 'METSELWERK'),
    (2012, 201, 'PR', 'Metselmortel', 12, 45.0, 'kg', 0.05, NULL, 'METSELWERK'),
    (2013, 201, 'PR', 'Steenwol spouwisolatie', 24, 5.6, 'kg', 0.03, NULL, 'MINERALEWOL'),
    (2014, 201, 'PR', 'Kalkzandsteen binnenblad', 10, 180.0, 'kg', 0.03, NULL, 'METSELWERK'),
    (2015, 201, 'PR', 'Spouwankers rvs', 48, 0.12, 'kg', 0.0, NULL, 'STAAL'),
    (2016, 201, 'OH', 'Voegwerk herstellen', 12, 3.5, 'kg', 0.05, 40, 'METSELWERK'),
    (2021, 202, 'PR', 'Stijl- en regelwerk vurenhout', 19, 22.0, 'kg', 0.08, NULL, 'HOUT'),
    (2022, 202, 'PR', 'Glaswol isolatie', 25, 3.6, 'kg', 0.03, NULL, 'MINERALEWOL'),
    (2023, 202, 'PR', 'Gipsplaat binnenzijde', 15, 9.6, 'kg', 0.08, NULL, 'GIPS'),
    (2024, 202, 'PR', 'Dampremmende folie', 32, 0.2, 'kg', 0.05, NULL, 'KUNSTSTOF'),
    (2025, 202, 'PR', 'Gevelbekleding vurenhout', 19, 9.0, 'kg', 0.1, 30, 'HOUT'),
    (2026, 202, 'OH', 'Schilderwerk gevelbekleding', 38, 0.22, 'kg', 0.05, 6, 'OVERIG'),
    (2031, 203, 'PR', 'Beton binnen- en buitenblad', 3, 380.0, 'kg', 0.01, NULL, 'BETON'),
    (2032, 203, 'PR', 'Wapening en ankers', 4, 11.0, 'kg', 0.01, NULL, 'STAAL'),
    (2033, 203, 'PR', 'EPS-isolatie', 26, 2.4, 'kg', 0.02, NULL, 'KUNSTSTOF'),
    (2041, 204, 'PR', 'Aluminium cassettes', 7, 7.5, 'kg', 0.02, NULL, 'ALUMINIUM'),
    (2042, 204, 'PR', 'Stalen regelwerk, verzinkt', 6, 2.8, 'kg', 0.02, NULL, 'STAAL'),
    (2051, 205, 'PR', 'PVC-profielen', 31, 16.5, 'kg', 0.02, NULL, 'PVC'),
    (2052, 205, 'PR', 'Stalen versterkingsprofielen', 6, 5.2, 'kg', 0.02, NULL, 'STAAL'),
    (2053, 205, 'PR', 'HR++ isolatieglas', 30, 1.4, 'm2', 0.01, NULL, 'GLAS'),
    (2054, 205, 'PR', 'Hang- en sluitwerk', 6, 1.1, 'kg', 0.0, NULL, 'STAAL'),
    (2055, 205, 'PR', 'Kitvoegen', 40, 0.25, 'kg', 0.05, 20, 'OVERIG'),
    (2061, 206, 'PR', 'Hardhouten kozijnhout', 20, 24.0, 'kg', 0.1, NULL, 'HOUT'),
    (2062, 206, 'PR', 'HR++ isolatieglas', 30, 1.4, 'm2', 0.01, 25, 'GLAS'),
    (2063, 206, 'PR', 'Hang- en sluitwerk', 6, 1.1, 'kg', 0.0, 25, 'STAAL'),
    (2064, 206, 'OH', 'Schilderwerk buitenzijde', 38, 0.65, 'kg', 0.05, 8, 'OVERIG'),
    (2071, 207, 'PR', 'Aluminium profielen, thermisch onderbroken', 7, 14.0, 'kg', 0.02, NULL, 'ALUMINIUM'),
    (2072, 207, 'PR', 'Triple glas', 29, 42.0, 'kg', 0.01, 30, 'GLAS'),
    (2073, 207, 'PR', 'EPDM-afdichtingen', 33, 0.6, 'kg', 0.02, 25, 'KUNSTSTOF'),
    (2074, 207, 'PR', 'Hang- en sluitwerk', 6, 1.1, 'kg', 0.0, 25, 'STAAL'),
    (2081, 208, 'PR', 'Hardhouten deur en kozijn', 20, 48.0, 'kg', 0.1, NULL, 'HOUT'),
    (2082, 208, 'PR', 'PIR-isolatiekern', 27, 1.2, 'kg', 0.02, NULL, 'KUNSTSTOF'),
    (2083, 208, 'PR', 'Hang- en sluitwerk', 6, 2.5, 'kg', 0.0, 25, 'STAAL'),
    (2084, 208, 'OH', 'Schilderwerk', 38, 0.9, 'kg', 0.05, 8, 'OVERIG'),
    (2091, 209, 'PR', 'EPS-isolatieplaten', 26, 2.7, 'kg', 0.03, NULL, 'KUNSTSTOF'),
    (2092, 209, 'PR', 'Lijm- en wapeningsmortel', 12, 12.0, 'kg', 0.05, NULL, 'METSELWERK'),
    (2093, 209, 'PR', 'Sierpleister', 12, 4.0, 'kg', 0.05, NULL, 'METSELWERK'),
    (2094, 209, 'OH', 'Gevel reinigen en schilderen', 39, 0.35, 'kg', 0.05, 15, 'OVERIG'),
    (2101, 210, 'PR', 'Graniet', 41, 18.0, 'kg', 0.05, NULL, 'METSELWERK'),
    (2102, 210, 'PR', 'Kitvoeg', 40, 0.05, 'kg', 0.05, 20, 'OVERIG'),
    (2111, 211, 'PR', 'Meranti kozijnhout', 20, 26.0, 'kg', 0.1, NULL, 'HOUT'),
    (2112, 211, 'PR', 'Dubbel glas', 29, 28.0, 'kg', 0.01, 25, 'GLAS'),
    (2113, 211, 'PR', 'Hang- en sluitwerk', 6, 1.1, 'kg', 0.0, 25, 'STAAL'),
    (2114, 211, 'OH', 'Schilderwerk buitenzijde', 38, 0.7, 'kg', 0.05, 6, 'OVERIG'),
    (2121, 212, 'PR', 'Gevelsteen', 11, 190.0, 'kg', 0.05, NULL, 'METSELWERK'),
    (2122, 212, 'PR', 'Glaswol spouwisolatie', 25, 3.0, 'kg', 0.03, NULL, 'MINERALEWOL'),
    (2123, 212, 'PR', 'Kalkzandsteen binnenblad', 10, 180.0, 'kg', 0.03, NULL, 'METSELWERK'),

    (3011, 301, 'PR', 'Kalkzandsteen lijmblokken', 10, 175.0, 'kg', 0.03, NULL, 'METSELWERK'),
    (3012, 301, 'PR', 'Lijmmortel', 12, 3.0, 'kg', 0.05, NULL, 'METSELWERK'),
    (3021, 302, 'PR', 'Kalkzandsteen', 10, 265.0, 'kg', 0.03, NULL, 'METSELWERK'),
    (3022, 302, 'PR', 'Lijmmortel', 12, 4.5, 'kg', 0.05, NULL, 'METSELWERK'),
    (3031, 303, 'PR', 'Stalen profielen, verzinkt', 6, 3.4, 'kg', 0.03, NULL, 'STAAL'),
    (3032, 303, 'PR', 'Gipsplaat, 2 zijden', 15, 19.2, 'kg', 0.08, NULL, 'GIPS'),
    (3033, 303, 'PR', 'Steenwol', 24, 2.4, 'kg', 0.05, NULL, 'MINERALEWOL'),
    (3041, 304, 'PR', 'Gipsblokken', 50, 68.0, 'kg', 0.03, NULL, 'GIPS'),
    (3042, 304, 'PR', 'Gipslijm', 12, 2.0, 'kg', 0.05, NULL, 'GIPS'),
    (3051, 305, 'PR', 'Stalen deurkozijn', 6, 14.0, 'kg', 0.0, NULL, 'STAAL'),
    (3052, 305, 'PR', 'Deurblad, spaanplaat kern', 22, 11.0, 'kg', 0.02, 25, 'HOUT'),
    (3053, 305, 'PR', 'Hang- en sluitwerk', 6, 0.9, 'kg', 0.0, 25, 'STAAL'),
    (3054, 305, 'OH', 'Schilderwerk', 39, 0.4, 'kg', 0.05, 10, 'OVERIG'),
    (3061, 306, 'PR', 'Muurverf, twee lagen', 39, 0.3, 'kg', 0.05, NULL, 'OVERIG'),
    (3071, 307, 'PR', 'Wandtegels', 16, 18.0, 'kg', 0.05, NULL, 'KERAMIEK'),
    (3072, 307, 'PR', 'Tegellijm', 12, 4.0, 'kg', 0.05, NULL, 'METSELWERK'),
    (3073, 307, 'PR', 'Voegmortel', 12, 1.2, 'kg', 0.05, NULL, 'METSELWERK'),
    (3081, 308, 'PR', 'Gipsplaat', 15, 9.6, 'kg', 0.08, NULL, 'GIPS'),
    (3082, 308, 'PR', 'Schroeven', 6, 0.05, 'kg', 0.1, NULL, 'STAAL'),

    (4011, 401, 'PR', 'Kanaalplaat beton', 3, 280.0, 'kg', 0.01, NULL, 'BETON'),
    (4012, 401, 'PR', 'Voorspanstaal', 4, 3.5, 'kg', 0.01, NULL, 'STAAL'),
    (4013, 401, 'PR', 'Voegvulling', 12, 6.0, 'kg', 0.05, NULL, 'BETON'),
    (4021, 402, 'PR', 'Breedplaat prefab', 3, 120.0, 'kg', 0.01, NULL, 'BETON'),
    (4022, 402, 'PR', 'Druklaag in het werk gestort', 1, 460.0, 'kg', 0.03, NULL, 'BETON'),
    (4023, 402, 'PR', 'Wapening', 4, 14.0, 'kg', 0.03, NULL, 'STAAL'),
    (4031, 403, 'PR', 'Vurenhouten balken', 19, 28.0, 'kg', 0.08, NULL, 'HOUT'),
    (4032, 403, 'PR', 'Spaanplaat vloerplaat', 22, 13.0, 'kg', 0.08, NULL, 'HOUT'),
    (4033, 403, 'PR', 'Balkdragers, verzinkt', 6, 0.4, 'kg', 0.0, NULL, 'STAAL'),
    (4041, 404, 'PR', 'Zandcement', 13, 100.0, 'kg', 0.05, NULL, 'BETON'),
    (4042, 404, 'PR', 'Scheidingsfolie', 32, 0.1, 'kg', 0.1, NULL, 'KUNSTSTOF'),
    (4051, 405, 'PR', 'Anhydriet', 14, 105.0, 'kg', 0.03, NULL, 'GIPS'),
    (4052, 405, 'PR', 'Scheidingsfolie', 32, 0.1, 'kg', 0.1, NULL, 'KUNSTSTOF'),
    (4061, 406, 'PR', 'Linoleum', 35, 2.9, 'kg', 0.06, NULL, 'OVERIG'),
    (4062, 406, 'PR', 'Vloerlijm', 39, 0.35, 'kg', 0.05, NULL, 'OVERIG'),
    (4071, 407, 'PR', 'Tapijt', 36, 2.2, 'kg', 0.06, NULL, 'KUNSTSTOF'),
    (4072, 407, 'PR', 'Tapijtlijm', 39, 0.35, 'kg', 0.05, NULL, 'OVERIG'),
    (4081, 408, 'PR', 'Vloertegels', 16, 22.0, 'kg', 0.05, NULL, 'KERAMIEK'),
    (4082, 408, 'PR', 'Tegellijm', 12, 5.0, 'kg', 0.05, NULL, 'METSELWERK'),
    (4091, 409, 'PR', 'Beton', 3, 1450.0, 'kg', 0.01, NULL, 'BETON'),
    (4092, 409, 'PR', 'Wapening', 4, 55.0, 'kg', 0.01, NULL, 'STAAL'),
    (4101, 410, 'PR', 'Plafondplaten minerale wol', 24, 4.2, 'kg', 0.05, NULL, 'MINERALEWOL'),
    (4102, 410, 'PR', 'Stalen ophangsysteem', 6, 1.3, 'kg', 0.02, NULL, 'STAAL'),
    (4111, 411, 'PR', 'Constructiestaal', 5, 42.3, 'kg', 0.02, NULL, 'STAAL'),
    (4112, 411, 'PR', 'Verfsysteem, grond- en aflaklaag', 38, 0.13, 'kg', 0.1, NULL, 'OVERIG'),
    (4113, 411, 'OH', 'Bijwerken verfsysteem', 38, 0.03, 'kg', 0.1, 25, 'OVERIG'),

    (5011, 501, 'PR', 'Vurenhouten ribben', 19, 14.0, 'kg', 0.05, NULL, 'HOUT'),
    (5012, 501, 'PR', 'Spaanplaat beplating', 22, 9.0, 'kg', 0.05, NULL, 'HOUT'),
    (5013, 501, 'PR', 'Glaswol isolatie', 25, 4.2, 'kg', 0.03, NULL, 'MINERALEWOL'),
    (5014, 501, 'PR', 'Dampremmende folie', 32, 0.15, 'kg', 0.05, NULL, 'KUNSTSTOF'),
    (5015, 501, 'PR', 'Gipsplaat binnenzijde', 15, 9.6, 'kg', 0.08, NULL, 'GIPS'),
    (5021, 502, 'PR', 'Keramische dakpannen', 17, 42.0, 'kg', 0.03, NULL, 'KERAMIEK'),
    (5022, 502, 'PR', 'Panlatten', 19, 2.1, 'kg', 0.08, NULL, 'HOUT'),
    (5023, 502, 'PR', 'Tengels', 19, 0.8, 'kg', 0.08, NULL, 'HOUT'),
    (5024, 502, 'OH', 'Vervangen beschadigde pannen', 17, 0.8, 'kg', 0.0, 25, 'KERAMIEK'),
    (5031, 503, 'PR', 'Betondakpannen', 18, 44.0, 'kg', 0.03, NULL, 'BETON'),
    (5032, 503, 'PR', 'Panlatten', 19, 2.1, 'kg', 0.08, NULL, 'HOUT'),
    (5041, 504, 'PR', 'Bitumineuze banen, onder- en toplaag', 34, 9.5, 'kg', 0.05, NULL, 'BITUMEN'),
    (5042, 504, 'OH', 'Toplaag vernieuwen', 34, 4.5, 'kg', 0.05, 15, 'BITUMEN'),
    (5051, 505, 'PR', 'EPDM-folie', 33, 1.65, 'kg', 0.05, NULL, 'KUNSTSTOF'),
    (5052, 505, 'PR', 'Lijm en kit', 40, 0.3, 'kg', 0.05, NULL, 'OVERIG'),
    (5061, 506, 'PR', 'PIR-isolatieplaten', 27, 3.8, 'kg', 0.04, NULL, 'KUNSTSTOF'),
    (5062, 506, 'PR', 'Mechanische bevestiging', 6, 0.08, 'kg', 0.0, NULL, 'STAAL'),
    (5071, 507, 'PR', 'Titaanzink', 9, 3.6, 'kg', 0.03, NULL, 'NONFERRO'),
    (5072, 507, 'PR', 'Gootbeugels, verzinkt', 6, 0.6, 'kg', 0.0, NULL, 'STAAL'),
    (5081, 508, 'PR', 'Houten kozijn en raam', 19, 9.0, 'kg', 0.05, NULL, 'HOUT'),
    (5082, 508, 'PR', 'HR++ isolatieglas', 30, 0.8, 'm2', 0.01, NULL, 'GLAS'),
    (5083, 508, 'PR', 'Aluminium gootstukken', 7, 1.2, 'kg', 0.02, NULL, 'ALUMINIUM'),
    (5084, 508, 'OH', 'Schilderwerk', 38, 0.3, 'kg', 0.05, 8, 'OVERIG'),
    (5091, 509, 'PR', 'Kanaalplaat beton', 3, 280.0, 'kg', 0.01, NULL, 'BETON'),
    (5092, 509, 'PR', 'Voorspanstaal', 4, 3.5, 'kg', 0.01, NULL, 'STAAL'),

    (6011, 601, 'PR', 'HR-combiketel', 42, 1.0, 'p', 0.0, NULL, 'APPARATUUR'),
    (6012, 601, 'PR', 'Rookgasafvoer aluminium', 7, 2.5, 'kg', 0.02, NULL, 'ALUMINIUM'),
    (6021, 602, 'PR', 'Warmtepomp binnen- en buitendeel', 43, 1.0, 'p', 0.0, NULL, 'APPARATUUR'),
    (6022, 602, 'PR', 'Koudemiddelleidingen koper', 8, 2.4, 'kg', 0.02, NULL, 'NONFERRO'),
    (6031, 603, 'PR', 'Staalplaat radiator', 5, 24.0, 'kg', 0.0, NULL, 'STAAL'),
    (6032, 603, 'PR', 'Poedercoating', 38, 0.2, 'kg', 0.0, NULL, 'OVERIG'),
    (6041, 604, 'PR', 'PE-Xa leidingen', 37, 0.9, 'kg', 0.05, NULL, 'KUNSTSTOF'),
    (6042, 604, 'PR', 'Verdeler, messing', 8, 0.08, 'kg', 0.0, NULL, 'NONFERRO'),
    (6051, 605, 'PR', 'WTW-unit', 44, 1.0, 'p', 0.0, NULL, 'APPARATUUR'),
    (6052, 605, 'PR', 'Ventilatiekanalen staal, verzinkt', 6, 28.0, 'kg', 0.03, 40, 'STAAL'),
    (6053, 605, 'PR', 'Ventilatiekanalen kunststof', 37, 6.0, 'kg', 0.03, 40, 'KUNSTSTOF'),
    (6061, 606, 'PR', 'PV-paneel', 45, 1.0, 'm2', 0.0, NULL, 'APPARATUUR'),
    (6062, 606, 'PR', 'Montagesysteem aluminium', 7, 2.2, 'kg', 0.02, NULL, 'ALUMINIUM'),
    (6063, 606, 'PR', 'Ballastblokken beton', 3, 20.0, 'kg', 0.0, NULL, 'BETON'),
    (6071, 607, 'PR', 'PVC-buis met hulpstukken', 31, 1.6, 'kg', 0.05, NULL, 'PVC'),
    (6081, 608, 'PR', 'Installatiekabel', 46, 38.0, 'kg', 0.05, NULL, 'NONFERRO'),
    (6082, 608, 'PR', 'Installatiebuis en dozen PVC', 31, 22.0, 'kg', 0.05, NULL, 'PVC'),
    (6083, 608, 'PR', 'Groepenkast', 37, 3.0, 'kg', 0.0, 25, 'APPARATUUR'),
    (6091, 609, 'PR', 'Koperen buis', 8, 0.33, 'kg', 0.05, NULL, 'NONFERRO'),
    (6092, 609, 'PR', 'Leidingisolatie PE-schuim', 32, 0.05, 'kg', 0.05, 25, 'KUNSTSTOF'),

    (7011, 701, 'PR', 'Kasten, spaanplaat', 22, 95.0, 'kg', 0.03, NULL, 'HOUT'),
    (7012, 701, 'PR', 'Aanrechtblad rvs', 48, 6.0, 'kg', 0.0, NULL, 'STAAL'),
    (7013, 701, 'PR', 'Beslag en scharnieren', 6, 2.5, 'kg', 0.0, NULL, 'STAAL'),
    (7021, 702, 'PR', 'Closetpot keramisch', 47, 22.0, 'kg', 0.02, NULL, 'KERAMIEK'),
    (7022, 702, 'PR', 'Inbouwframe staal', 6, 9.0, 'kg', 0.0, NULL, 'STAAL'),
    (7023, 702, 'PR', 'Inbouwreservoir', 37, 2.5, 'kg', 0.0, NULL, 'KUNSTSTOF'),
    (7031, 703, 'PR', 'Wastafel keramisch', 47, 14.0, 'kg', 0.02, NULL, 'KERAMIEK'),
    (7032, 703, 'PR', 'Mengkraan messing', 8, 1.1, 'kg', 0.0, 15, 'NONFERRO'),
    (7041, 704, 'PR', 'Betontegels', 2, 115.0, 'kg', 0.02, NULL, 'BETON'),
    (7042, 704, 'PR', 'Straatzand', 49, 60.0, 'kg', 0.0, NULL, 'GROND'),
    (7051, 705, 'PR', 'Schermen vurenhout, verduurzaamd', 19, 26.0, 'kg', 0.05, NULL, 'HOUT'),
    (7052, 705, 'PR', 'Palen hardhout', 20, 8.0, 'kg', 0.05, NULL, 'HOUT'),
    (7053, 705, 'PR', 'Bevestigingsmiddelen', 6, 0.6, 'kg', 0.0, NULL, 'STAAL'),
    (7054, 705, 'OH', 'Beitsen', 38, 0.5, 'kg', 0.05, 5, 'OVERIG');

-- Route shares from the waste code; parts without their own life last as long as the product.
UPDATE Productonderdeel
   SET stort = (SELECT s.stort FROM afvalscenario s WHERE s.afvalcode = Productonderdeel.afvalcode),
       verbranding = (SELECT s.verbranding FROM afvalscenario s WHERE s.afvalcode = Productonderdeel.afvalcode),
       recycling = (SELECT s.recycling FROM afvalscenario s WHERE s.afvalcode = Productonderdeel.afvalcode),
       hergebruik = (SELECT s.hergebruik FROM afvalscenario s WHERE s.afvalcode = Productonderdeel.afvalcode),
       eigen_profiel = (SELECT s.eigen_profiel FROM afvalscenario s WHERE s.afvalcode = Productonderdeel.afvalcode);
UPDATE Productonderdeel SET transp_afst_eigen_profiel = 50 WHERE eigen_profiel > 0;
UPDATE Productonderdeel
   SET levensduur = (SELECT p.productlevensduur FROM Product p WHERE p.id = Productonderdeel.product_id)
 WHERE levensduur IS NULL;

-- Generic cards (type 3) carry the surcharge for unverified data.
UPDATE Productonderdeel SET opslag_ongetoetst = 0.3
 WHERE product_id IN (SELECT id FROM Product WHERE type_kaart_id = 3);

-- Light, bulky materials fill a lorry before they weigh it down.
UPDATE Productonderdeel SET volumetransportfactor = 5 WHERE basisprofiel_id IN (26, 28);
UPDATE Productonderdeel SET volumetransportfactor = 3 WHERE basisprofiel_id IN (24, 25, 27);
UPDATE Productonderdeel SET volumetransportfactor = 2 WHERE basisprofiel_id IN (36, 45);

-- Waste transport: the factor of the phase; some parts name their own waste-transport profile, the others
-- take the standard profile of their data version.
UPDATE Productonderdeel SET volumetransportfactor_PR_afval = volumetransportfactor WHERE type_code = 'PR';
UPDATE Productonderdeel SET volumetransportfactor_OH_afval = volumetransportfactor WHERE type_code = 'OH';
UPDATE Productonderdeel SET afvaltransport_PR_id = 62 WHERE product_id IN (201, 203, 401, 409);
UPDATE Productonderdeel SET afvaltransport_OH_id = 63 WHERE type_code = 'OH' AND product_id IN (206, 208);

-- Maintenance is brought to the site by van.
UPDATE Productonderdeel SET bouwplaatstransport_OH_id = 63, bouwplaatstransportafstand_OH = 50
 WHERE type_code = 'OH';

-- Scaling: fittings of a window do not grow with its size, nor do the joints of a slab.
UPDATE Productonderdeel SET schaalfactor = 0 WHERE id IN (2054, 4013);

------------------------------------------------------------------------------------------------------------
-- Variants and their part quantities
------------------------------------------------------------------------------------------------------------

INSERT INTO Productvariant (id, product_id, omschrijving, dimensie_1, dimensie_2, dimensie_3, bim_code,
                            toelichting_eindgebruiker) VALUES
    (1, 101, 'Paal 220x220', 220, 220, NULL, 'IfcPile', NULL),
    (2, 101, 'Paal 250x250', 250, 250, NULL, 'IfcPile', NULL),
    (3, 101, 'Paal 290x290', 290, 290, NULL, 'IfcPile', NULL),
    (4, 101, 'Paal 320x320', 320, 320, NULL, 'IfcPile', 'Voor zware belastingen'),
    (5, 308, 'Gipsplaat 9,5 mm', 9.5, 1200, NULL, 'IfcCovering', NULL),
    (6, 308, 'Gipsplaat 12,5 mm', 12.5, 1200, NULL, 'IfcCovering', NULL),
    (7, 308, 'Gipsplaat 15 mm', 15, 1200, NULL, 'IfcCovering', 'Brandwerend type F'),
    (8, 411, 'HEA 100', 96, 100, 8, 'IfcBeam', NULL),
    (9, 411, 'HEA 140', 133, 140, 8.5, 'IfcBeam', NULL),
    (10, 411, 'HEA 200', 190, 200, 10, 'IfcBeam', NULL),
    (11, 411, 'HEA 240', 230, 240, 12, 'IfcBeam', NULL),
    (12, 411, 'HEA 300', 290, 300, 14, 'IfcBeam', NULL);

INSERT INTO Productonderdeelhoeveelheid (productvariant_id, productonderdeel_id, hoeveelheid) VALUES
    (1, 1011, 116.2), (1, 1012, 4.5),
    (2, 1011, 150.0), (2, 1012, 5.8),
    (3, 1011, 201.8), (3, 1012, 7.8),
    (4, 1011, 245.8), (4, 1012, 9.5),
    (5, 3081, 7.6),   (5, 3082, 0.045),
    (6, 3081, 9.6),   (6, 3082, 0.05),
    (7, 3081, 12.2),  (7, 3082, 0.055),
    (8, 4111, 16.7),  (8, 4112, 0.07),  (8, 4113, 0.016),
    (9, 4111, 24.7),  (9, 4112, 0.09),  (9, 4113, 0.021),
    (10, 4111, 42.3), (10, 4112, 0.13), (10, 4113, 0.03),
    (11, 4111, 60.3), (11, 4112, 0.16), (11, 4113, 0.037),
    (12, 4111, 88.3), (12, 4112, 0.2),  (12, 4113, 0.046);

COMMIT;
