-- The closing row of a DAV (change and credit generated): its id always
-- comes from its generator, whatever the insert sends.
CREATE SEQUENCE GEN_DAV_ENCERRAMENTO;

SET TERM ^ ;

CREATE OR ALTER TRIGGER DAV_ENCERRAMENTO_BI0 FOR DAV_ENCERRAMENTO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  NEW.ID_ENCERRA = GEN_ID(GEN_DAV_ENCERRAMENTO, 1);
END^

SET TERM ; ^
