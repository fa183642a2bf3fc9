-- The database log of the calculation runner: every row of one runner points at the runner's first row.

CREATE TABLE IF NOT EXISTS NMD_Log (
    id           INTEGER PRIMARY KEY,
    first_log_id INTEGER REFERENCES NMD_Log (id),
    timestamp    TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    level        INTEGER NOT NULL DEFAULT 0,
    text         TEXT NOT NULL
);
