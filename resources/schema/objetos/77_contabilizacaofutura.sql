-- The entries left to be posted later are kept in the order they came:
-- every new one takes the position after the highest there is (1 for the
-- first), whatever the insert carried.

SET TERM ^ ;

CREATE OR ALTER TRIGGER CONTABILIZACAOFUTURA_BI0 FOR CONTABILIZACAOFUTURA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  NEW.POSICAO = COALESCE((SELECT MAX(POSICAO) FROM CONTABILIZACAOFUTURA), 0) + 1;
END^

SET TERM ; ^
