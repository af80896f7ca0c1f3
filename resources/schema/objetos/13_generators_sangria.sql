-- The code (CODSANGRIA) of a cash withdrawal or entry: every code the
-- program gives a SANGRIA row is drawn here, so two stations never pick the
-- same one.
CREATE SEQUENCE G_CODSANGRIA;
