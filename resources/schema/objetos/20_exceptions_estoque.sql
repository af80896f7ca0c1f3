-- Exceptions raised by the stock movement procedures and triggers.

CREATE EXCEPTION ENAO_ACHOU_MVGERAL 'Movimento de estoque não encontrado.';
CREATE EXCEPTION ENAO_ACHOU_CODPROD 'Produto não cadastrado.';
CREATE EXCEPTION EBLOQUEA_MOV 'Movimentação bloqueada: a data do movimento é anterior ou igual à data de bloqueio.';
CREATE EXCEPTION EJALIQUIDOU 'Este documento já foi liquidado.';
