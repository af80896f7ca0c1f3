-- Text form of the UUIDs the database generates: the 8-4-4-4-12 layout of
-- 32 upper-case hexadecimal digits. The identity triggers of tables whose ID
-- is a text call QVD_UUID.

SET TERM ^ ;

-- Hexadecimal text of a non-negative integer, upper case, without leading
-- zeros ("0" for 0).
CREATE OR ALTER PROCEDURE QVD_INTTOHEX (INPUTNUMBER INTEGER)
RETURNS (OUTPUTNUMBER VARCHAR(8))
AS
DECLARE VARIABLE T INTEGER;
DECLARE VARIABLE Q INTEGER;
DECLARE VARIABLE R INTEGER;
BEGIN
  T = INPUTNUMBER;
  OUTPUTNUMBER = '';
  -- At least one digit, so that 0 gives "0".
  WHILE (1 = 1) DO
  BEGIN
    -- Dialect 1 divides integers as floating point: truncate explicitly.
    Q = TRUNC(T / 16);
    R = MOD(T, 16);
    T = Q;
    IF (R <= 9) THEN
      OUTPUTNUMBER = R || OUTPUTNUMBER;
    ELSE
      OUTPUTNUMBER = SUBSTRING('ABCDEF' FROM R - 9 FOR 1) || OUTPUTNUMBER;
    IF (Q = 0) THEN
      LEAVE;
  END
  SUSPEND;
END^

-- The 16 octets of a UUID as 32 hexadecimal digits, with a hyphen after
-- octets 4, 6, 8 and 10.
CREATE OR ALTER PROCEDURE QVD_UUID_TO_CHAR (TEXT CHAR(16) CHARACTER SET OCTETS NOT NULL)
RETURNS (UUID VARCHAR(40))
AS
DECLARE VARIABLE I INTEGER;
DECLARE VARIABLE C INTEGER;
DECLARE VARIABLE HEXA VARCHAR(8);
BEGIN
  UUID = '';
  I = 1;
  WHILE (I <= OCTET_LENGTH(TEXT)) DO
  BEGIN
    C = ASCII_VAL(SUBSTRING(TEXT FROM I FOR 1));
    IF (C < 0) THEN
      C = 256 + C;
    EXECUTE PROCEDURE QVD_INTTOHEX (:C) RETURNING_VALUES :HEXA;
    IF (CHAR_LENGTH(HEXA) < 2) THEN
      HEXA = '0' || HEXA;
    UUID = UUID || HEXA;
    IF (I IN (4, 6, 8, 10)) THEN
      UUID = UUID || '-';
    I = I + 1;
  END
  SUSPEND;
END^

-- A new UUID in that text form (36 characters).
CREATE OR ALTER PROCEDURE QVD_UUID
RETURNS (ID VARCHAR(36))
AS
DECLARE VARIABLE BRUTO CHAR(16) CHARACTER SET OCTETS;
BEGIN
  SELECT GEN_UUID() FROM RDB$DATABASE INTO :BRUTO;
  EXECUTE PROCEDURE QVD_UUID_TO_CHAR (:BRUTO) RETURNING_VALUES :ID;
  SUSPEND;
END^

SET TERM ; ^
