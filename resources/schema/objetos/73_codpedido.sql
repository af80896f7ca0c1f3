-- Order codes (PEDIDOC.CODPEDIDO of orders, type "51"). One generator for
-- every branch: each run of GETCODPEDIDO draws the next value, so two
-- stations never get the same code.
CREATE SEQUENCE G_CODPEDIDO;

SET TERM ^ ;

CREATE OR ALTER PROCEDURE GETCODPEDIDO
RETURNS (CODPEDIDO INTEGER)
AS
BEGIN
  CODPEDIDO = GEN_ID(G_CODPEDIDO, 1);
END^

SET TERM ; ^
