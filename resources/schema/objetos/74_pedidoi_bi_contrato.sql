-- Serial number and telephony contract are part of the order item's key;
-- items without them (everything but telephony contracts) carry one blank.

SET TERM ^ ;

CREATE OR ALTER TRIGGER PEDIDOI_BI_CONTRATO FOR PEDIDOI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CONTRATO IS NULL) THEN
    NEW.CONTRATO = ' ';
  IF (NEW.NUMSERIE IS NULL) THEN
    NEW.NUMSERIE = ' ';
END^

SET TERM ; ^
