-- Exceptions raised by the materials register and the materials stock
-- journal (MVGERALMAT).

CREATE EXCEPTION NAO_ACHOU_CODMAT 'Exceção Materiais01: Código do Material não cadastrado !';
CREATE EXCEPTION NAO_ENCONTROU_MVGERALMAT 'Exceção MvGeralMat01: Não encontrou a movimentação na MvGeralMat !';
