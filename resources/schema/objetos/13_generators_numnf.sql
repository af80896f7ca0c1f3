-- The single-series invoice number of installations that draw it from a
-- generator (PARATLM.USARGENERATORNUMNF "S"); the invoice settings screen
-- sets it on every save.
CREATE SEQUENCE G_NUMNF;
