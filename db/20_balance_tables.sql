/* Balance tables. E100_SLDCNT and AUX_SLDCNT are kept by the procedures UPD_SLDCNT
   and UPD_CONTA while the records are stored (no statement of the program writes
   them); E100_SLDCNT_WS and AUX_CCBANCO are refilled by the analysis set-up before
   every analysis and survive DELETE_ALL. Account codes are text, like the chart's, so
   every join with AUX_PLANOUNICO compares texts. */

CREATE TABLE E100_SLDCNT (
    UNIDADE  BIGINT,
    CONTA    VARCHAR(11),
    CODIGO   INTEGER,
    VALOR    BIGINT
);

/* The balance record asks for a balance already declared for a unit and account;
   the previous-period check joins by account. */
CREATE INDEX IX_E100_SLDCNT_CONTA ON E100_SLDCNT (CONTA, UNIDADE);

CREATE TABLE AUX_SLDCNT (
    UNIDADE      BIGINT NOT NULL,
    CONTA        VARCHAR(11) NOT NULL,
    SLD_INICIAL  BIGINT DEFAULT 0,
    DEBITO       BIGINT DEFAULT 0,
    CREDITO      BIGINT DEFAULT 0,
    SLD_FINAL    BIGINT DEFAULT 0,
    CONSTRAINT PK_AUX_SLDCNT PRIMARY KEY (UNIDADE, CONTA)
);

/* The court sends each balance as a decimal amount in reais; the other balance
   tables hold cents, and the previous-period checks compare VALOR with them directly.
   The trigger turns the amount into cents as it is stored (rounded to whole cents
   first by the column's scale). */
CREATE TABLE E100_SLDCNT_WS (
    UNIDADE  BIGINT,
    CODIGO   INTEGER,
    CONTA    VARCHAR(11),
    VALOR    NUMERIC(18, 2)
);

CREATE INDEX IX_E100_SLDCNT_WS_CONTA ON E100_SLDCNT_WS (CONTA, UNIDADE);

SET TERM ^ ;
CREATE TRIGGER E100_SLDCNT_WS_EM_CENTAVOS FOR E100_SLDCNT_WS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    NEW.VALOR = NEW.VALOR * 100;
END^
SET TERM ; ^

CREATE TABLE AUX_CCBANCO (
    ORGAO        VARCHAR(10),
    BANCO        VARCHAR(3),
    AGENCIA      VARCHAR(10),
    AGENCIA_NUM  VARCHAR(10),
    AGENCIA_DV   VARCHAR(10),
    CONTA        VARCHAR(10),
    CONTA_NUM    VARCHAR(10),
    CONTA_DV     VARCHAR(10),
    DESCRICAO    VARCHAR(100),
    APLICACAO    VARCHAR(3)
);
