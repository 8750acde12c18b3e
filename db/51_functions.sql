/* SUBSTR(text, m, n): the characters m to n of the text (1-based, both included; empty
   when n < m or m lies past the end; null for a null argument). The trial-balance
   queries match a synthetic account with the analytic accounts under it by comparing
   SUBSTR(conta, 1, tamanho) on both sides; the engine has no function of that name. */

SET TERM ^ ;

CREATE FUNCTION SUBSTR (
    S  VARCHAR(2048),
    M  INTEGER,
    N  INTEGER)
RETURNS VARCHAR(2048)
AS
BEGIN
    IF (S IS NULL OR M IS NULL OR N IS NULL) THEN
        RETURN NULL;
    IF (M < 1) THEN
        M = 1;
    IF (N < M) THEN
        RETURN '';
    RETURN SUBSTRING(S FROM M FOR N - M + 1);
END^

SET TERM ; ^
