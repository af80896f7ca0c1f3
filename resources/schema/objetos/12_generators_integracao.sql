-- MVINTEGGERAL.ORDEM (procedure PGRAVA_MVINTEGGERAL): the order in which the
-- integration program reads the journal.
CREATE SEQUENCE G_ORDEMINTEG;
