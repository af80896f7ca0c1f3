-- Generators of the product tables.

-- LOGPRECOSPRODUTO.ID: the price log draws each row's number itself.
CREATE SEQUENCE GEN_LOGPRECOSPRODUTO;
