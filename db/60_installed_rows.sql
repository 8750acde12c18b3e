/* Installed rows of the tables the program never writes. This file is UTF-8 text;
   the build converts it to Windows-1252 before running it, so the descriptions are
   stored as the 8-bit text the program shows (see db/README.md). */

/* Functional situations of the payroll. 01 to 12 are active staff (the final
   cross-checks demand a valid PIS/PASEP for 01 to 26), 30 and 31 retired staff, 51
   and 52 pension beneficiaries (the CPF checks treat 51 and 52 apart). */
INSERT INTO AUX_SITUACAO VALUES (1, 'Ativo - servidor efetivo');
INSERT INTO AUX_SITUACAO VALUES (2, 'Ativo - cargo em comissão sem vínculo efetivo');
INSERT INTO AUX_SITUACAO VALUES (3, 'Ativo - servidor efetivo em cargo em comissão');
INSERT INTO AUX_SITUACAO VALUES (4, 'Ativo - servidor efetivo em função gratificada');
INSERT INTO AUX_SITUACAO VALUES (5, 'Ativo - empregado público (CLT)');
INSERT INTO AUX_SITUACAO VALUES (6, 'Ativo - contratado por tempo determinado');
INSERT INTO AUX_SITUACAO VALUES (7, 'Ativo - agente político');
INSERT INTO AUX_SITUACAO VALUES (8, 'Cedido a outro órgão com ônus para a origem');
INSERT INTO AUX_SITUACAO VALUES (9, 'Recebido em cessão de outro órgão');
INSERT INTO AUX_SITUACAO VALUES (10, 'Em licença remunerada');
INSERT INTO AUX_SITUACAO VALUES (11, 'Afastado para exercício de mandato eletivo');
INSERT INTO AUX_SITUACAO VALUES (12, 'Em disponibilidade remunerada');
INSERT INTO AUX_SITUACAO VALUES (30, 'Aposentado');
INSERT INTO AUX_SITUACAO VALUES (31, 'Aposentado por invalidez');
INSERT INTO AUX_SITUACAO VALUES (51, 'Pensionista - pensão por morte');
INSERT INTO AUX_SITUACAO VALUES (52, 'Beneficiário de pensão judicial');

/* Post types of the staffing plan (register 030). */
INSERT INTO AUX_TPCARGO VALUES (1, 'Cargo efetivo');
INSERT INTO AUX_TPCARGO VALUES (2, 'Cargo em comissão');
INSERT INTO AUX_TPCARGO VALUES (3, 'Função gratificada');
INSERT INTO AUX_TPCARGO VALUES (4, 'Emprego público');
INSERT INTO AUX_TPCARGO VALUES (5, 'Contratação por tempo determinado');
INSERT INTO AUX_TPCARGO VALUES (6, 'Agente político');
INSERT INTO AUX_TPCARGO VALUES (7, 'Inativos - aposentadorias');
INSERT INTO AUX_TPCARGO VALUES (8, 'Pensões');

/* Situations allowed for each post type: post type (2 digits) + situation (2). */
INSERT INTO AUX_CARGOSITUACAO VALUES ('0101');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0108');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0109');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0110');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0111');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0112');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0202');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0203');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0209');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0210');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0304');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0309');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0405');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0408');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0409');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0410');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0411');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0506');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0510');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0607');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0730');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0731');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0851');
INSERT INTO AUX_CARGOSITUACAO VALUES ('0852');

/* Kinds of function gratification and of other remuneration (register 043); the
   code 00 (none) is accepted by the program without a row. */
INSERT INTO AUX_TPGRATIFICACAOFUNCAO VALUES (1, 'Gratificação pelo exercício de função de chefia');
INSERT INTO AUX_TPGRATIFICACAOFUNCAO VALUES (2, 'Gratificação pelo exercício de função de direção');
INSERT INTO AUX_TPGRATIFICACAOFUNCAO VALUES (3, 'Gratificação pelo exercício de função de assessoramento');
INSERT INTO AUX_TPGRATIFICACAOFUNCAO VALUES (4, 'Gratificação de representação de gabinete');
INSERT INTO AUX_TPGRATIFICACAOFUNCAO VALUES (5, 'Gratificação por encargo de curso ou concurso');
INSERT INTO AUX_TPGRATIFICACAOFUNCAO VALUES (99, 'Outras gratificações de função');

INSERT INTO AUX_TPOUTRASREMUNERACOES VALUES (1, 'Adicional por tempo de serviço');
INSERT INTO AUX_TPOUTRASREMUNERACOES VALUES (2, 'Adicional noturno');
INSERT INTO AUX_TPOUTRASREMUNERACOES VALUES (3, 'Serviço extraordinário (horas extras)');
INSERT INTO AUX_TPOUTRASREMUNERACOES VALUES (4, 'Adicional de insalubridade');
INSERT INTO AUX_TPOUTRASREMUNERACOES VALUES (5, 'Adicional de periculosidade');
INSERT INTO AUX_TPOUTRASREMUNERACOES VALUES (6, 'Adicional de férias (um terço constitucional)');
INSERT INTO AUX_TPOUTRASREMUNERACOES VALUES (7, 'Gratificação natalina (décimo terceiro salário)');
INSERT INTO AUX_TPOUTRASREMUNERACOES VALUES (8, 'Abono de permanência');
INSERT INTO AUX_TPOUTRASREMUNERACOES VALUES (9, 'Salário-família');
INSERT INTO AUX_TPOUTRASREMUNERACOES VALUES (99, 'Outras remunerações');

/* Banks, by their three-digit number in the national payment system. */
INSERT INTO AUX_BANCOS VALUES ('001', 'BANCO DO BRASIL S.A.');
INSERT INTO AUX_BANCOS VALUES ('003', 'BANCO DA AMAZÔNIA S.A.');
INSERT INTO AUX_BANCOS VALUES ('004', 'BANCO DO NORDESTE DO BRASIL S.A.');
INSERT INTO AUX_BANCOS VALUES ('021', 'BANESTES S.A. BANCO DO ESTADO DO ESPÍRITO SANTO');
INSERT INTO AUX_BANCOS VALUES ('033', 'BANCO SANTANDER (BRASIL) S.A.');
INSERT INTO AUX_BANCOS VALUES ('037', 'BANCO DO ESTADO DO PARÁ S.A.');
INSERT INTO AUX_BANCOS VALUES ('041', 'BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.');
INSERT INTO AUX_BANCOS VALUES ('047', 'BANCO DO ESTADO DE SERGIPE S.A.');
INSERT INTO AUX_BANCOS VALUES ('070', 'BRB - BANCO DE BRASÍLIA S.A.');
INSERT INTO AUX_BANCOS VALUES ('104', 'CAIXA ECONÔMICA FEDERAL');
INSERT INTO AUX_BANCOS VALUES ('237', 'BANCO BRADESCO S.A.');
INSERT INTO AUX_BANCOS VALUES ('341', 'ITAÚ UNIBANCO S.A.');
INSERT INTO AUX_BANCOS VALUES ('389', 'BANCO MERCANTIL DO BRASIL S.A.');
INSERT INTO AUX_BANCOS VALUES ('422', 'BANCO SAFRA S.A.');
INSERT INTO AUX_BANCOS VALUES ('748', 'BANCO COOPERATIVO SICREDI S.A.');
INSERT INTO AUX_BANCOS VALUES ('756', 'BANCO COOPERATIVO DO BRASIL S.A.');

/* Kinds of managing unit (register 010, "Tipo da UG"). */
INSERT INTO AUX_TPUNDGEST VALUES (1, 'Prefeitura Municipal');
INSERT INTO AUX_TPUNDGEST VALUES (2, 'Câmara Municipal');
INSERT INTO AUX_TPUNDGEST VALUES (3, 'Autarquia');
INSERT INTO AUX_TPUNDGEST VALUES (4, 'Fundação pública');
INSERT INTO AUX_TPUNDGEST VALUES (5, 'Empresa pública');
INSERT INTO AUX_TPUNDGEST VALUES (6, 'Sociedade de economia mista');
INSERT INTO AUX_TPUNDGEST VALUES (7, 'Fundo municipal');
INSERT INTO AUX_TPUNDGEST VALUES (8, 'Regime próprio de previdência');
INSERT INTO AUX_TPUNDGEST VALUES (9, 'Consórcio público');

/* Tender modalities (accounting entry, "Modalidade licitacao"). */
INSERT INTO AUX_MODLICIT VALUES (1, 'Convite');
INSERT INTO AUX_MODLICIT VALUES (2, 'Tomada de preços');
INSERT INTO AUX_MODLICIT VALUES (3, 'Concorrência');
INSERT INTO AUX_MODLICIT VALUES (4, 'Concurso');
INSERT INTO AUX_MODLICIT VALUES (5, 'Leilão');
INSERT INTO AUX_MODLICIT VALUES (6, 'Pregão presencial');
INSERT INTO AUX_MODLICIT VALUES (7, 'Pregão eletrônico');
INSERT INTO AUX_MODLICIT VALUES (8, 'Dispensa de licitação');
INSERT INTO AUX_MODLICIT VALUES (9, 'Inexigibilidade de licitação');
INSERT INTO AUX_MODLICIT VALUES (10, 'Diálogo competitivo');
INSERT INTO AUX_MODLICIT VALUES (99, 'Não se aplica');

COMMIT;
