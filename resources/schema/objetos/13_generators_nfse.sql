-- LOTENFSE.LOTE: the batch numbers of the service invoices, shared by every
-- branch and workstation, so that a number is handed out once.
CREATE SEQUENCE G_LOTENFSE;
