-- The DAV (pre-sale and quote document): its numbering and the release of an
-- order by a remote authorisation.

-- Item identities of the DAV items (ID_ITEM of orders, movements and sales).
CREATE SEQUENCE GEN_IDITEM;

-- DAV, pre-sale and order numbers and the pre-sale order codes, one set
-- per branch, named after the branch code. A new database has branch "01".
CREATE SEQUENCE GEN_DAV01;
CREATE SEQUENCE GEN_PREVENDA01;
CREATE SEQUENCE GEN_PEDIDO01;
CREATE SEQUENCE GENPREVENDA01;

SET TERM ^ ;

-- A remote authorisation answered: an authorised order (status 1) is
-- released, any other answer keeps it waiting ("88").
CREATE OR ALTER TRIGGER AUTORIZACAOREMOTAC_AU0 FOR AUTORIZACAOREMOTAC
ACTIVE AFTER UPDATE POSITION 0
AS
  DECLARE VARIABLE VSTATUS VARCHAR(2);
BEGIN
  IF (NEW.STATUS = 1) THEN
    VSTATUS = '';
  ELSE
    VSTATUS = '88';
  UPDATE PEDIDOC SET STATUSPEDIDO = :VSTATUS
   WHERE CODEMPRESA = NEW.CODEMPRESA AND CODPEDIDO = NEW.CODDOCTO AND TIPOPEDIDO = NEW.TIPO;
END^

SET TERM ; ^
