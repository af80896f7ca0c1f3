-- Numbers the items of an order: the same product and grade may stand on
-- several lines of one order, told apart by SEQUENCIA. An item that brings
-- its number keeps it; any other gets the order's highest number plus 1 (1
-- for the first). The column's domain defaults to 0, and 0 is also what the
-- key rebuild gives the items that had no number, so 0 counts as "not
-- numbered" here.
-- The key rebuild of the order tables installs this same text on databases
-- that are upgraded; keep it to this one statement.

SET TERM ^ ;

CREATE OR ALTER TRIGGER PEDIDOI_BI0 FOR PEDIDOI
ACTIVE BEFORE INSERT POSITION 0
AS
  DECLARE VARIABLE VSEQUENCIA INTEGER;
BEGIN
  IF (NEW.SEQUENCIA IS NULL OR NEW.SEQUENCIA = 0) THEN
  BEGIN
    SELECT COALESCE(MAX(I.SEQUENCIA), 0) + 1
      FROM PEDIDOI I
     WHERE I.CODEMPRESA = NEW.CODEMPRESA AND I.TIPOPEDIDO = NEW.TIPOPEDIDO
       AND I.CODPEDIDO = NEW.CODPEDIDO AND I.CODCLIENTE = NEW.CODCLIENTE
      INTO :VSEQUENCIA;
    NEW.SEQUENCIA = VSEQUENCIA;
  END
END^

SET TERM ; ^
