-- Keys of the consignments and their movements, drawn by the issuing form's
-- consignment step.

-- CONSIGNACAO.IDCONSIGNACAO.
CREATE SEQUENCE GEN_IDCONSIGNACAO;

-- MVCONSIGNACAO.IDMVCONSIGNACAO.
CREATE SEQUENCE GEN_IDMVCONSIGNACAO;
