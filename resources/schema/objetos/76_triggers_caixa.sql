-- The daily cash balance (SALDOST: the balance of a branch at the end of each
-- day) follows the cash movements (MOVIMEN). A movement on a day without a
-- balance opens that day with the balance of the branch's latest earlier day
-- (0 when there is none); then the movement changes that day and every later
-- day of the branch: a debit ("D") lowers them, anything else raises them.

SET TERM ^ ;

CREATE OR ALTER TRIGGER MOVIMEN_AI0 FOR MOVIMEN
ACTIVE AFTER INSERT POSITION 0
AS
  DECLARE VARIABLE VSALDO DOUBLE PRECISION;
  DECLARE VARIABLE VVALOR DOUBLE PRECISION;
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM SALDOST S
                   WHERE S.CODEMPRESA = NEW.CODEMPRESA AND S.DATASALDO = NEW.DT_MOVIMENTO)) THEN
  BEGIN
    VSALDO = NULL;
    SELECT FIRST 1 S.SALDO FROM SALDOST S
     WHERE S.CODEMPRESA = NEW.CODEMPRESA AND S.DATASALDO < NEW.DT_MOVIMENTO
     ORDER BY S.DATASALDO DESC
      INTO :VSALDO;
    INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO)
    VALUES (NEW.CODEMPRESA, NEW.DT_MOVIMENTO, COALESCE(:VSALDO, 0));
  END

  VVALOR = COALESCE(NEW.VALORMOV, 0);
  IF (NEW.DC = 'D') THEN
    VVALOR = -VVALOR;
  UPDATE SALDOST S SET S.SALDO = COALESCE(S.SALDO, 0) + :VVALOR
   WHERE S.CODEMPRESA = NEW.CODEMPRESA AND S.DATASALDO >= NEW.DT_MOVIMENTO;
END^

SET TERM ; ^
