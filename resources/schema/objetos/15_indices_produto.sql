-- A product is found at the counter by a grade's barcode typed in any case,
-- or by its code followed by the grade's code: without these, every such
-- lookup would read the whole grade table.
CREATE INDEX PRODGRADE_IDX_BARRA ON PRODGRADE COMPUTED BY (UPPER(CODBARRA));
CREATE INDEX PRODGRADE_IDX_PRODUTO_GRADE ON PRODGRADE COMPUTED BY (CAST((CODPROD || UPPER(CODGRADE)) AS VARCHAR(50)));
