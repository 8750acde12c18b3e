/* Procedures the program relies on. The balance bookkeeping:
   - AUX_PLANOUNICO (per account, all units) and AUX_SLDCNT (per unit and account)
     hold the sums of the stored entries (DEBITO for "D", CREDITO for "C") and of the
     signed declared balances (SLD_INICIAL for 4901/4902, SLD_FINAL for 4911/4912;
     debit nature positive, credit nature negative);
   - E100_SLDCNT holds exactly the stored balance declarations.
   The callers run UPD_CONTA and UPD_SLDCNT in the same EXECUTE BLOCK as the record's
   insert, so a refused insert undoes the posting with it. */

SET TERM ^ ;

/* One source for adding amounts to the running balances of an account, in the
   chart and in the unit's row (created with zero amounts when missing). A row of
   AUX_SLDCNT needs both a unit and an account; without them only the chart moves. */
CREATE PROCEDURE ACUMULA_SALDO (
    P_UNIDADE      BIGINT,
    P_CONTA        VARCHAR(11),
    P_SLD_INICIAL  BIGINT,
    P_DEBITO       BIGINT,
    P_CREDITO      BIGINT,
    P_SLD_FINAL    BIGINT)
AS
BEGIN
    UPDATE AUX_PLANOUNICO
       SET SLD_INICIAL = COALESCE(SLD_INICIAL, 0) + :P_SLD_INICIAL,
           DEBITO      = COALESCE(DEBITO, 0) + :P_DEBITO,
           CREDITO     = COALESCE(CREDITO, 0) + :P_CREDITO,
           SLD_FINAL   = COALESCE(SLD_FINAL, 0) + :P_SLD_FINAL
     WHERE CONTA = :P_CONTA;

    IF (P_UNIDADE IS NULL OR P_CONTA IS NULL) THEN
        EXIT;

    UPDATE AUX_SLDCNT
       SET SLD_INICIAL = COALESCE(SLD_INICIAL, 0) + :P_SLD_INICIAL,
           DEBITO      = COALESCE(DEBITO, 0) + :P_DEBITO,
           CREDITO     = COALESCE(CREDITO, 0) + :P_CREDITO,
           SLD_FINAL   = COALESCE(SLD_FINAL, 0) + :P_SLD_FINAL
     WHERE UNIDADE = :P_UNIDADE AND CONTA = :P_CONTA;
    IF (ROW_COUNT = 0) THEN
        INSERT INTO AUX_SLDCNT (UNIDADE, CONTA, SLD_INICIAL, DEBITO, CREDITO, SLD_FINAL)
        VALUES (:P_UNIDADE, :P_CONTA, :P_SLD_INICIAL, :P_DEBITO, :P_CREDITO, :P_SLD_FINAL);
END^

/* Empties the work tables of both file kinds and the balances of the last analysis.
   The per-body tables E100_SLDCNT_WS and AUX_CCBANCO, written by the analysis set-up
   just before, and the support tables are left alone. Only chart rows that moved are
   rewritten. */
CREATE PROCEDURE DELETE_ALL
AS
BEGIN
    DELETE FROM E000_ID;
    DELETE FROM E080_SLDCNT;
    DELETE FROM E090_LOTE;
    DELETE FROM E100_REL;
    DELETE FROM F000_ID;
    DELETE FROM F010_UG;
    DELETE FROM F020_UO;
    DELETE FROM F030_LOT;
    DELETE FROM F040_FUN;
    DELETE FROM F041_INFPAG;
    DELETE FROM F042_DIARIAS;
    DELETE FROM f043_infpag2;
    DELETE FROM E100_SLDCNT;
    DELETE FROM AUX_SLDCNT;
    UPDATE AUX_PLANOUNICO
       SET SLD_INICIAL = 0, DEBITO = 0, CREDITO = 0, SLD_FINAL = 0
     WHERE SLD_INICIAL IS DISTINCT FROM 0
        OR DEBITO IS DISTINCT FROM 0
        OR CREDITO IS DISTINCT FROM 0
        OR SLD_FINAL IS DISTINCT FROM 0;
END^

/* Posts one accounting entry: the amount goes to DEBITO for "D" and to CREDITO for
   "C". Any other operation posts nothing (the check CK_E100_OPERACAO then refuses the
   entry's insert, which undoes the block), but the unit's row is still ensured, as for
   every posting. */
CREATE PROCEDURE UPD_CONTA (
    P_CONTA     VARCHAR(11),
    P_OPERACAO  VARCHAR(10),
    P_VALOR     BIGINT,
    P_UNIDADE   BIGINT)
AS
    DECLARE VARIABLE V_DEBITO BIGINT = 0;
    DECLARE VARIABLE V_CREDITO BIGINT = 0;
BEGIN
    IF (P_OPERACAO = 'D') THEN
        V_DEBITO = COALESCE(P_VALOR, 0);
    ELSE IF (P_OPERACAO = 'C') THEN
        V_CREDITO = COALESCE(P_VALOR, 0);
    EXECUTE PROCEDURE ACUMULA_SALDO(:P_UNIDADE, :P_CONTA, 0, :V_DEBITO, :V_CREDITO, 0);
END^

/* Posts one balance declaration: it is recorded in E100_SLDCNT, and its signed
   amount goes to SLD_INICIAL (4901 debit, 4902 credit) or SLD_FINAL (4911 debit,
   4912 credit). Another code is recorded but moves no balance. The code arrives as
   text; the word null (a blank field written as SQL text) stands for no code. */
CREATE PROCEDURE UPD_SLDCNT (
    P_UNIDADE  BIGINT,
    P_CONTA    VARCHAR(11),
    P_CODIGO   VARCHAR(10),
    P_VALOR    BIGINT)
AS
    DECLARE VARIABLE V_CODIGO INTEGER;
    DECLARE VARIABLE V_VALOR BIGINT;
    DECLARE VARIABLE V_INICIAL BIGINT = 0;
    DECLARE VARIABLE V_FINAL BIGINT = 0;
BEGIN
    IF (P_CODIGO IS NOT NULL AND UPPER(TRIM(P_CODIGO)) <> 'NULL') THEN
        V_CODIGO = CAST(TRIM(P_CODIGO) AS INTEGER);
    V_VALOR = COALESCE(P_VALOR, 0);

    INSERT INTO E100_SLDCNT (UNIDADE, CONTA, CODIGO, VALOR)
    VALUES (:P_UNIDADE, :P_CONTA, :V_CODIGO, :P_VALOR);

    IF (V_CODIGO = 4901) THEN V_INICIAL = V_VALOR;
    ELSE IF (V_CODIGO = 4902) THEN V_INICIAL = -V_VALOR;
    ELSE IF (V_CODIGO = 4911) THEN V_FINAL = V_VALOR;
    ELSE IF (V_CODIGO = 4912) THEN V_FINAL = -V_VALOR;

    EXECUTE PROCEDURE ACUMULA_SALDO(:P_UNIDADE, :P_CONTA, :V_INICIAL, 0, 0, :V_FINAL);
END^

/* Bank branch and account numbers normalised for comparison: blanks trimmed at both
   ends, the separators . , ; - _ / \ removed, then the leading zeros. The program's
   own AjustaStrBanco follows the same rule. */
CREATE PROCEDURE AJUSTASTRBANCO (
    P_STRING  VARCHAR(255))
RETURNS (
    RETORNO   VARCHAR(255))
AS
BEGIN
    RETORNO = TRIM(BOTH ' ' FROM P_STRING);
    RETORNO = REPLACE(RETORNO, '.', '');
    RETORNO = REPLACE(RETORNO, ',', '');
    RETORNO = REPLACE(RETORNO, ';', '');
    RETORNO = REPLACE(RETORNO, '-', '');
    RETORNO = REPLACE(RETORNO, '_', '');
    RETORNO = REPLACE(RETORNO, '/', '');
    RETORNO = REPLACE(RETORNO, '\', '');
    RETORNO = TRIM(LEADING '0' FROM RETORNO);
    SUSPEND;
END^

SET TERM ; ^
