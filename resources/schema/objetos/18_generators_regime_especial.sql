-- The ID of a special tax regime of a branch (REGIMEESPECIAL).
CREATE SEQUENCE GEN_REGIMEESPECIAL;
