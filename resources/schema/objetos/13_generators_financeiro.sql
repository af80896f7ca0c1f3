-- The bank number ("nosso número") of the receivables sent to the banks:
-- every number the program draws for a bank slip.
CREATE SEQUENCE G_NOSSONUMERO;
