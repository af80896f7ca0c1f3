-- CONTACONTABIL_TPO_FILIAL.ID: the rows of the accounts per branch of the
-- operation types draw their numbers here, so two stations saving at once
-- never take the same one.
CREATE SEQUENCE GEN_CONTACONTABIL_TPO_FILIAL;
