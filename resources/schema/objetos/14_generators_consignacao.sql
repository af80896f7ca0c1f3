-- Keys of the consignments and their movements, drawn by the issuing form's
-- consignment step.

-- numbers CONSIGNACAO.IDCONSIGNACAO
CREATE SEQUENCE GEN_IDCONSIGNACAO;

-- numbers MVCONSIGNACAO.IDMVCONSIGNACAO
CREATE SEQUENCE GEN_IDMVCONSIGNACAO;
