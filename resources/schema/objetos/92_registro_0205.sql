-- History of product descriptions: every row inserted gets the next value
-- of its generator, whatever ID it carries.
CREATE SEQUENCE GEN_IDREG0205;

SET TERM ^ ;

CREATE OR ALTER TRIGGER REGISTRO_0205_BI0 FOR REGISTRO_0205
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  NEW.ID = GEN_ID(GEN_IDREG0205, 1);
END^

SET TERM ; ^
