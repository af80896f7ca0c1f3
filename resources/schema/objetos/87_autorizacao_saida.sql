-- Exit-authorisation numbers (PEDIDOC.CODPEDIDO of type "66"). One
-- generator for every branch: each run of PGERAAUTORIZACAO draws the next
-- value, so two stations never get the same number.
CREATE SEQUENCE G_AUTORIZACAOSAIDA;

SET TERM ^ ;

CREATE OR ALTER PROCEDURE PGERAAUTORIZACAO
RETURNS (NUM INTEGER)
AS
BEGIN
  NUM = GEN_ID(G_AUTORIZACAOSAIDA, 1);
END^

SET TERM ; ^
