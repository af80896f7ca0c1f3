-- The batch numbers of the NF-e lots (idLote), shared by every branch and
-- workstation, so that a number is handed out once.
CREATE SEQUENCE G_IDLOTENFE;
