-- The bank number ("nosso número") of the receivables sent to the banks:
-- every number the program draws for a bank slip.
CREATE SEQUENCE G_NOSSONUMERO;
-- The sequence of a liquidation header (ENCELIQ.SEQUENCIA).
CREATE SEQUENCE G_ENCELIQ;
