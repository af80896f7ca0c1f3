-- Digital-wallet payments: the row id comes from its generator when the
-- insert sends 0 or nothing, and the writers read it back with RETURNING.
CREATE SEQUENCE GEN_PAGAMENTODIGITAL_ID;

SET TERM ^ ;

CREATE OR ALTER TRIGGER PAGAMENTODIGITAL_BI0 FOR PAGAMENTODIGITAL
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF ((NEW.ID IS NULL) OR (NEW.ID = 0)) THEN
    NEW.ID = GEN_ID(GEN_PAGAMENTODIGITAL_ID, 1);
END^

SET TERM ; ^
