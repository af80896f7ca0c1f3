-- The batch numbers of the NF-e lots (idLote), shared by every branch and
-- workstation, so that a number is handed out once.
CREATE SEQUENCE G_IDLOTENFE;
-- The ids of the voided NF-e number ranges.
-- numbers INUTILIZACAONFE.IDINUTILIZACAONFE
CREATE SEQUENCE G_IDINUTILIZACAONFE;
