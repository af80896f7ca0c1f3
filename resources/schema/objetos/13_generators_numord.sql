-- The posting number (NUMORD) of the cash, bank and payment records: every
-- movement of one billing shares the number drawn here.
CREATE SEQUENCE G_NUMORD;
-- The number of an accounting entry (LANCCTB.NUMEROLANC).
CREATE SEQUENCE G_NLANCCTB;
