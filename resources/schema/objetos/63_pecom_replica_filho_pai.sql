-- The store integration's replication of a child product into its parent.
-- The integration program keeps its own text of this procedure; a new
-- database gets it with an empty body, so that the product data form's
-- call finds it.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE PECOM_REPLICA_FILHO_PAI (PCODPROD VARCHAR(6))
AS
BEGIN
  EXIT;
END^

SET TERM ; ^
