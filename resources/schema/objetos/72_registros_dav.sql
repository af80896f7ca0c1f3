-- The D4 records of the fiscal-device DAV log: every change of a DAV item
-- gets its own identity, whatever the insert supplied.

CREATE SEQUENCE G_REGISTROD4;

SET TERM ^ ;

CREATE OR ALTER TRIGGER ECF_REGISTROD4_BI0 FOR ECF_REGISTROD4
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  NEW.ID = GEN_ID(G_REGISTROD4, 1);
END^

SET TERM ; ^
