-- Generators of the order tables.

-- DOCUMENTOAMBIENTE.CODDOCUMENTOAMBIENTE: the environment rows of a document
-- item take their numbers from here, so two stations saving at once never
-- draw the same number.
CREATE SEQUENCE GEN_DOCUMENTOAMBIENTE;

-- Supplier credits and their uses.
-- numbers CREDITO_FORNECEDOR.ID
CREATE SEQUENCE GEN_CREDITO_FORNECEDOR_ID;

-- TROCA_CAB.IDTROCA: the eight digits after the year of an exchange number.
CREATE SEQUENCE GEN_IDTROCA;
