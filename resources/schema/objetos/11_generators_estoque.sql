-- MVGERAL.SEQUENCIA (trigger MVGERAL_BI0): orders the stock movements of a day.
CREATE SEQUENCE G_SEQUENCIA;
