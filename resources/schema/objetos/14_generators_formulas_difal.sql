-- Generators of the DIFAL formula registers.

-- FORMULASDIFAL.ID: the number of a formula set.
CREATE SEQUENCE GEN_FORMULASDIFAL;
