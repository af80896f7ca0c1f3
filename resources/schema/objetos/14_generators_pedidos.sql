-- Generators of the order tables.

-- DOCUMENTOAMBIENTE.CODDOCUMENTOAMBIENTE: the environment rows of a document
-- item take their numbers from here, so two stations saving at once never
-- draw the same number.
CREATE SEQUENCE GEN_DOCUMENTOAMBIENTE;

-- CREDITO_FORNECEDOR.ID: supplier credits and their uses.
CREATE SEQUENCE GEN_CREDITO_FORNECEDOR_ID;

-- TROCA_CAB.IDTROCA: the eight digits after the year of an exchange number.
CREATE SEQUENCE GEN_IDTROCA;
