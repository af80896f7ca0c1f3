-- The next posting number (NUMORD), for the billing, the receivables and
-- the accounting entries that ask the database for it by procedure: the
-- same sequence as G_NUMORD, so every caller draws from one series.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE PGERANUMORD
RETURNS (NUM INTEGER)
AS
BEGIN
  NUM = GEN_ID(G_NUMORD, 1);
END^

SET TERM ; ^
