-- The identification number of each card transaction the TEF screen sends
-- to the manager (ten digits, zero-padded by the program).
CREATE SEQUENCE G_NUMIDENTTEF;
