-- The fiscal documents (invoice number and series) that gave rise to one
-- receivable installment, as one text for documents and reports: each
-- document as number, "/" and series, joined by " || "; empty when none.
--
-- DOCUREC.NUMDOCORIG encodes the installment's origin: characters 1-2 the
-- order type ("OS" for a service order, whose orders are of type "65"),
-- 3-4 the series, 5-10 the number; a consumer sale ("56") longer than 10
-- characters carries an eight-digit number in 5-12. Four searches, each tried
-- only when the ones before found nothing: the consumer sale itself, the
-- invoices of the order (or of orders imported from it), the NF-e that
-- gathered several orders, and the invoices behind a grouping of
-- installments (fatura) whose code is the start of the installment's code.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE PRETORNANUMNF (
  PCODEMPRESA VARCHAR(2),
  PCODDOCTO VARCHAR(15),
  PTIPODOCTO VARCHAR(2),
  PCODCLIENTE VARCHAR(8))
RETURNS (NFS VARCHAR(400))
AS
DECLARE VARIABLE VNUMDOCORIG VARCHAR(15);
DECLARE VARIABLE VTIPO VARCHAR(2);
DECLARE VARIABLE VTIPOIMPORTADO VARCHAR(2);
DECLARE VARIABLE VSERIE VARCHAR(2);
DECLARE VARIABLE VNUMNF VARCHAR(8);
DECLARE VARIABLE VCODPEDIDO VARCHAR(8);
DECLARE VARIABLE VFATURA VARCHAR(8);
DECLARE VARIABLE NUM VARCHAR(10);
DECLARE VARIABLE SER VARCHAR(4);
DECLARE VARIABLE ITEM VARCHAR(30);
DECLARE VARIABLE RESULTADO VARCHAR(400);
BEGIN
  RESULTADO = '';

  SELECT D.NUMDOCORIG FROM DOCUREC D
   WHERE D.CODEMPRESA = :PCODEMPRESA AND D.CODCLIENTE = :PCODCLIENTE
     AND D.CODDOCTO = :PCODDOCTO AND D.TIPODOCTO = :PTIPODOCTO
    INTO :VNUMDOCORIG;
  VNUMDOCORIG = COALESCE(VNUMDOCORIG, '');

  VTIPO = SUBSTRING(VNUMDOCORIG FROM 1 FOR 2);
  VTIPOIMPORTADO = IIF(VTIPO = 'OS', '65', VTIPO);
  VSERIE = SUBSTRING(VNUMDOCORIG FROM 3 FOR 2);
  IF ((VTIPO = '56') AND (CHAR_LENGTH(VNUMDOCORIG) > 10)) THEN
  BEGIN
    VNUMNF = SUBSTRING(VNUMDOCORIG FROM 5 FOR 8);
    VCODPEDIDO = VSERIE || SUBSTRING(VNUMDOCORIG FROM 7 FOR 6);
  END
  ELSE
  BEGIN
    VNUMNF = LPAD(SUBSTRING(VNUMDOCORIG FROM 5 FOR 6), 8, '0');
    VCODPEDIDO = VSERIE || SUBSTRING(VNUMDOCORIG FROM 5 FOR 6);
  END

  -- Consumer sale: the document is in NUMDOCORIG itself.
  IF ((VNUMDOCORIG <> '') AND (VTIPO = '56')) THEN
    RESULTADO = VNUMNF || '/' || TRIM(VSERIE);

  -- Without an origin there is no order to look for (an empty code would
  -- match every order that was not imported).
  IF ((RESULTADO = '') AND (VNUMDOCORIG <> '')) THEN
  BEGIN
    -- Invoices of the order, and of the orders imported from it.
    FOR SELECT N.NUMNF, N.SERIE FROM NFSAIDC N
         WHERE N.CODEMPRESA = :PCODEMPRESA AND N.CODCLIENTE = :PCODCLIENTE
           AND COALESCE(N.CANCELADO, 'N') <> 'S'
           AND N.TIPOPEDIDO = :VTIPO AND N.CODPEDIDO = :VCODPEDIDO
        UNION
        SELECT N.NUMNF, N.SERIE FROM PEDIDOC P
          JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND N.CODCLIENTE = P.CODCLIENTE
                        AND N.TIPOPEDIDO = P.TIPOPEDIDO AND N.CODPEDIDO = P.CODPEDIDO
         WHERE P.CODEMPRESA = :PCODEMPRESA AND P.CODCLIENTE = :PCODCLIENTE
           AND P.TIPOPEDIDOIMPORTADO = :VTIPOIMPORTADO
           AND P.CODPEDIDOIMPORTADO = :VCODPEDIDO
           AND COALESCE(N.CANCELADO, 'N') <> 'S'
        ORDER BY 1, 2
        INTO :NUM, :SER DO
    BEGIN
      IF (NUM IS NOT NULL) THEN
      BEGIN
        ITEM = NUM || '/' || TRIM(COALESCE(SER, '')) || ' || ';
        IF (CHAR_LENGTH(RESULTADO || ITEM) < 400) THEN
          RESULTADO = RESULTADO || ITEM;
      END
    END
    IF (RESULTADO <> '') THEN
      RESULTADO = SUBSTRING(RESULTADO FROM 1 FOR CHAR_LENGTH(RESULTADO) - 4);
  END

  IF ((RESULTADO = '') AND (VNUMDOCORIG <> '')) THEN
  BEGIN
    -- One NF-e gathering several orders.
    FOR SELECT E.NUMNF, E.SERIE FROM NFEPEDI E
         WHERE E.CODEMPRESA = :PCODEMPRESA
           AND E.TIPOPEDIDO = :VTIPOIMPORTADO AND E.CODPEDIDO = :VCODPEDIDO
           AND EXISTS (SELECT 1 FROM NFSAIDC N
                        WHERE N.CODEMPRESA = E.CODEMPRESA AND N.NUMNF = E.NUMNF
                          AND N.SERIE = E.SERIE AND COALESCE(N.CANCELADO, 'N') <> 'S')
        UNION
        SELECT E.NUMNF, E.SERIE FROM NFEPEDI E
         WHERE E.CODEMPRESA = :PCODEMPRESA
           AND E.NUMNF = :VNUMNF AND E.SERIE = :VSERIE
           AND EXISTS (SELECT 1 FROM NFSAIDC N
                        WHERE N.CODEMPRESA = E.CODEMPRESA AND N.NUMNF = E.NUMNF
                          AND N.SERIE = E.SERIE AND COALESCE(N.CANCELADO, 'N') <> 'S')
        ORDER BY 1, 2
        INTO :NUM, :SER DO
    BEGIN
      IF (NUM IS NOT NULL) THEN
      BEGIN
        ITEM = NUM || '/' || TRIM(COALESCE(SER, '')) || ' || ';
        IF (CHAR_LENGTH(RESULTADO || ITEM) < 400) THEN
          RESULTADO = RESULTADO || ITEM;
      END
    END
    IF (RESULTADO <> '') THEN
      RESULTADO = SUBSTRING(RESULTADO FROM 1 FOR CHAR_LENGTH(RESULTADO) - 4);
  END

  IF (RESULTADO = '') THEN
  BEGIN
    -- Installments grouped into a fatura: the invoices of the orders imported
    -- from each grouped origin, and the closed consumer sales (coupon number
    -- and register) whose order was imported from one.
    VFATURA = SUBSTRING(PCODDOCTO FROM 1 FOR 8);
    FOR SELECT N.NUMNF, N.SERIE
          FROM (SELECT DISTINCT
                       IIF(SUBSTRING(F.NUMDOCORIG FROM 1 FOR 2) = 'OS', '65',
                           SUBSTRING(F.NUMDOCORIG FROM 1 FOR 2)) AS TIPO,
                       SUBSTRING(F.NUMDOCORIG FROM 3 FOR 2) ||
                       IIF((SUBSTRING(F.NUMDOCORIG FROM 1 FOR 2) = '56')
                           AND (CHAR_LENGTH(F.NUMDOCORIG) > 10),
                           SUBSTRING(F.NUMDOCORIG FROM 7 FOR 6),
                           SUBSTRING(F.NUMDOCORIG FROM 5 FOR 6)) AS CODPEDIDO
                  FROM DOCURECFATURA F
                 WHERE F.CODEMPRESA = :PCODEMPRESA AND F.CODCLIENTE = :PCODCLIENTE
                   AND F.FATURA = :VFATURA AND COALESCE(F.NUMDOCORIG, '') <> '') O
          JOIN PEDIDOC P ON P.CODEMPRESA = :PCODEMPRESA AND P.CODCLIENTE = :PCODCLIENTE
                        AND P.TIPOPEDIDOIMPORTADO = O.TIPO
                        AND P.CODPEDIDOIMPORTADO = O.CODPEDIDO
          JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO
                        AND N.CODPEDIDO = P.CODPEDIDO
         WHERE COALESCE(N.CANCELADO, 'N') <> 'S'
        UNION
        SELECT E.CUPOM, E.PDV
          FROM (SELECT DISTINCT
                       IIF(SUBSTRING(F.NUMDOCORIG FROM 1 FOR 2) = 'OS', '65',
                           SUBSTRING(F.NUMDOCORIG FROM 1 FOR 2)) AS TIPO,
                       SUBSTRING(F.NUMDOCORIG FROM 3 FOR 2) ||
                       IIF((SUBSTRING(F.NUMDOCORIG FROM 1 FOR 2) = '56')
                           AND (CHAR_LENGTH(F.NUMDOCORIG) > 10),
                           SUBSTRING(F.NUMDOCORIG FROM 7 FOR 6),
                           SUBSTRING(F.NUMDOCORIG FROM 5 FOR 6)) AS CODPEDIDO
                  FROM DOCURECFATURA F
                 WHERE F.CODEMPRESA = :PCODEMPRESA AND F.CODCLIENTE = :PCODCLIENTE
                   AND F.FATURA = :VFATURA AND COALESCE(F.NUMDOCORIG, '') <> '') O
          JOIN PEDIDOC P ON P.CODEMPRESA = :PCODEMPRESA AND P.CODCLIENTE = :PCODCLIENTE
                        AND P.TIPOPEDIDO = '56'
                        AND P.TIPOPEDIDOIMPORTADO = O.TIPO
                        AND P.CODPEDIDOIMPORTADO = O.CODPEDIDO
          JOIN ENCERRA E ON E.CODEMPRESA = :PCODEMPRESA AND E.CODCLIENTE = :PCODCLIENTE
                        AND P.CODPEDIDO = SUBSTRING(E.PDV FROM 3 FOR 2) || E.CUPOM
         WHERE COALESCE(E.CANCELADO, 'N') <> 'S'
        ORDER BY 1, 2
        INTO :NUM, :SER DO
    BEGIN
      IF (NUM IS NOT NULL) THEN
      BEGIN
        ITEM = NUM || '/' || TRIM(COALESCE(SER, '')) || ' || ';
        IF (CHAR_LENGTH(RESULTADO || ITEM) < 400) THEN
          RESULTADO = RESULTADO || ITEM;
      END
    END
    IF (RESULTADO <> '') THEN
      RESULTADO = SUBSTRING(RESULTADO FROM 1 FOR CHAR_LENGTH(RESULTADO) - 4);
  END

  NFS = RESULTADO;
  SUSPEND;
END^

SET TERM ; ^
