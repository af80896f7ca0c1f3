-- Display name of a stock movement type (two characters; up to "50" an
-- entry, above "50" an exit). NULL for a type without a name.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE PTIPO_MOV (PTIPOMOV VARCHAR(2))
RETURNS (MRETORNO VARCHAR(50))
AS
BEGIN
  MRETORNO = CASE PTIPOMOV
    WHEN '01' THEN 'Entrada'
    WHEN '02' THEN 'Ent. Invent.'
    WHEN '04' THEN 'Inic. Est.'
    WHEN '05' THEN 'Entradas'
    WHEN '06' THEN 'Ent. propria'
    WHEN '07' THEN 'Permuta'
    WHEN '08' THEN 'Troca por Orçamento'
    WHEN '09' THEN 'Ent. Troca'
    WHEN '10' THEN 'Inic Estoq por Elim'
    WHEN '11' THEN 'Entrada Acabados'
    WHEN '12' THEN 'Ent. Tranf. Estoque'
    WHEN '13' THEN 'Compra Usado'
    WHEN '14' THEN 'Dev. Empr.'
    WHEN '16' THEN 'Ent. Hortifruti.'
    WHEN '17' THEN 'Ent. Subdivisão.'
    WHEN '18' THEN 'Ent. Correc. Apont.'
    WHEN '19' THEN 'Ent. Desmontagem'
    WHEN '45' THEN 'Ent. Medição Física'
    WHEN '51' THEN 'Saida '
    WHEN '52' THEN 'Sd. Invent.'
    WHEN '54' THEN 'Saida '
    WHEN '55' THEN 'Saída PDV'
    WHEN '56' THEN 'Saída NFC-e'
    WHEN '58' THEN 'Venda de Orçamento'
    WHEN '59' THEN 'Venda Acum. NFC-e'
    WHEN '61' THEN 'Saída Material'
    WHEN '64' THEN 'Saída Transf. Estoque'
    WHEN '65' THEN 'Saída OS'
    WHEN '66' THEN 'Lanç. Saída Pedidos'
    WHEN '67' THEN 'Emprestimo'
    WHEN '69' THEN 'Venda de Papel'
    WHEN '70' THEN 'Saida Correc. Apont.'
    WHEN '71' THEN 'Saída Subdivisão.'
    WHEN '72' THEN 'Saída Desmontagem'
    WHEN '95' THEN 'Saída Medição Física'
    WHEN '96' THEN 'Saída Encerrante'
  END;
  SUSPEND;
END^

SET TERM ; ^
