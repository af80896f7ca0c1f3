-- The grade's stock journal walked backwards: finding the movement before a
-- given one (the stock, cost and average in force before it) must not read
-- the grade's whole history on every new movement.
CREATE DESCENDING INDEX MVGERAL_IDX5 ON MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA);
