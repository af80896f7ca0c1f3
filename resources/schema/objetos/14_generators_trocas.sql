-- Generators of the exchange tables.

-- TROCA_MOTIVOS.IDMOTIVO: the number of an exchange reason.
CREATE SEQUENCE GEN_IDMOTIVOTROCA;

-- PERMISSAOUSUARIOTROCA.ID: the row of a user's exchange permissions.
CREATE SEQUENCE GEN_IDPERMISSAOUSUARIOTROCA;

-- LOGSISTEMA.ID: the journal of operations and releases.
CREATE SEQUENCE GENLOGSISTEMA_ID;
