-- Generators of the identity columns filled by the triggers of this folder.

-- LOTES.ID (trigger LOTES_ID).
CREATE SEQUENCE GEN_LOTES_ID;

-- Reservation codes: RESERVASC.CODRESERVA (trigger RESERVASC_BI) and the
-- codes the sale screens draw for a new reservation header.
CREATE SEQUENCE GEN_RESERVASC_ID;
