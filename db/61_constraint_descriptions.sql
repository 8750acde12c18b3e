/* The rule each named constraint of the database enforces, in the words the user
   reads after "Erro no processamento do Registro nnn : ". UTF-8 here, Windows-1252
   in the database (see db/README.md). */

/* Work tables: the record's sequential is its key. */
INSERT INTO AUX_DSCCHK VALUES ('PK_E000_ID', 'Sequencial repetido: já foi armazenado um registro 000 (cabeçalho) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('PK_E080_SLDCNT', 'Sequencial repetido: já foi armazenado um registro 080 (declaração de saldo) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('PK_E090_LOTE', 'Sequencial repetido: já foi armazenado um registro 090 (lote de lançamentos) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('PK_E100_REL', 'Sequencial repetido: já foi armazenado um registro 100 (lançamento contábil) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('CK_E100_OPERACAO', 'A operação contábil do lançamento deve ser D (débito) ou C (crédito).');
INSERT INTO AUX_DSCCHK VALUES ('CK_E100_CONTACORRENTE_OPC', 'A conta corrente opcional do lançamento deve conter apenas dígitos.');
INSERT INTO AUX_DSCCHK VALUES ('PK_F000_ID', 'Sequencial repetido: já foi armazenado um registro 000 (cabeçalho) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('PK_F010_UG', 'Sequencial repetido: já foi armazenado um registro 010 (unidade gestora) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('PK_F020_UO', 'Sequencial repetido: já foi armazenado um registro 020 (unidade orçamentária) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('PK_F030_LOT', 'Sequencial repetido: já foi armazenado um registro 030 (lotacionograma) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('PK_F040_FUN', 'Sequencial repetido: já foi armazenado um registro 040 (funcionário) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('PK_F041_INFPAG', 'Sequencial repetido: já foi armazenado um registro 041 (pagamento) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('PK_F042_DIARIAS', 'Sequencial repetido: já foi armazenado um registro 042 (diárias) com este número sequencial.');
INSERT INTO AUX_DSCCHK VALUES ('PK_F043_INFPAG2', 'Sequencial repetido: já foi armazenado um registro 043 (detalhe do pagamento) com este número sequencial.');

/* Balances kept by the procedures. */
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_SLDCNT', 'Saldo acumulado repetido para a mesma unidade e conta contábil.');

/* Support tables, written by the synchronisation with the KRV. */
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_CONFIGURACAO', 'Configuração do analisador repetida para o mesmo exercício.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_MUNIC', 'Município repetido na tabela de municípios.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_ORGAO', 'Órgão repetido para o mesmo município na tabela de órgãos.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_COMPETENCIA', 'Competência repetida na tabela de competências.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_DOCUMENTO_PREST', 'Documento de prestação de contas repetido para a mesma competência.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_PLANOUNICO', 'Conta repetida no plano de contas único.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_FUNCAO', 'Função de governo repetida na tabela de funções.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_SUBFUNCAO', 'Subfunção de governo repetida na tabela de subfunções.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_IDUSO', 'Identificador de uso repetido na tabela de IDUSO.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_FNTGRUPO', 'Grupo de fonte de recursos repetido.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_FNTESPEC', 'Fonte de recursos repetida na tabela de fontes.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_TABEVENTOS', 'Evento contábil repetido na tabela de eventos.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_TABROTEIROS', 'Linha de roteiro contábil repetida para o mesmo evento, operação e conta.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_TABROTPERM', 'Permutação de evento repetida para o mesmo evento.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_HISTORICOPADRAO', 'Histórico padrão repetido para o mesmo evento.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_TPALTORC', 'Tipo de alteração orçamentária repetido.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_TPDOCFIS', 'Tipo de documento fiscal repetido.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_CST', 'Código de situação tributária repetido.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_RECEITAS', 'Classificação da receita repetida.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_DESPESAS', 'Natureza da despesa repetida.');

/* Installed tables. */
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_SITUACAO', 'Situação funcional repetida.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_TPCARGO', 'Tipo de cargo repetido.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_CARGOSITUACAO', 'Combinação de tipo de cargo e situação funcional repetida.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_TPGRATFUNCAO', 'Tipo de gratificação de função repetido.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_TPOUTRASREMUN', 'Tipo de outras remunerações repetido.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_BANCOS', 'Banco repetido na tabela de bancos.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_TPUNDGEST', 'Tipo de unidade gestora repetido.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_MODLICIT', 'Modalidade de licitação repetida.');
INSERT INTO AUX_DSCCHK VALUES ('PK_AUX_DSCCHK', 'Restrição já descrita na tabela de descrições de restrições.');

COMMIT;
