-- An incoming invoice looked up by its branch, number and supplier, as every
-- purchase movement does to tell whether it is a sale coming back: without
-- it the lookup reads the whole table.
CREATE INDEX NFENTRC_IDX_ESTOQUE ON NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC);
