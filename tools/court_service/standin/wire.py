"""The service's wire types: every field is one XML element of the same name, in the
order given here. One table drives request checking, reply writing and the WSDL."""

# XML Schema type of each field type.
XSD_TYPES = {
    "int": "xsd:int",
    "long": "xsd:long",
    "string": "xsd:string",
    "boolean": "xsd:boolean",
    "date": "xsd:date",
    "dateTime": "xsd:dateTime",
    "decimal": "xsd:decimal",
}


def _fields(text):
    """'a int, b string' -> [('a', 'int'), ('b', 'string')]"""
    if not text:
        return []
    pairs = [item.split() for item in text.split(",")]
    for name, kind in pairs:
        if kind not in XSD_TYPES:
            raise ValueError(f"unknown field type {kind} of {name}")
    return [(name, kind) for name, kind in pairs]


ENTITIES = {name: _fields(fields) for name, fields in {
    "configAnalisador": "ano int, aviso string, versao string, homologacao int, senha string, "
                        "dataAtualizacao date, controlaSaldo int",
    "competencia": "codigo int, descricao string, dataAtualizacao date, ativo string, inHomologacao int",
    "contaBancaria": "codigoMunicipio string, codigoOrgao int, descricao string, codigoBanco string, "
                     "agencia string, agencia_dv string, conta string, conta_dv string, "
                     "permiteAplicacao boolean, dataAtualizacao date",
    "contaDespesa": "codigo string, tipo string, descricao string, analitico string, tamanho int, "
                    "ativo string, dataAtualizacao date",
    "contaReceita": "codigo string, tipo string, descricao string, analitico string, tamanho int, "
                    "ativo string, dataAtualizacao date",
    "contador": "codigoOrgao string, nome string, cpf string, dataInicio date, dataTermino date",
    "documentoPrestacao": "codigoDocumento int, codigoCompetencia int, descricao string, "
                          "dataInicioPrazoEntrega date, dataTerminoPrazoEntrega date, "
                          "dataInicioMovimentacao date, dataTerminoMovimentacao date, "
                          "versaoSoftware string, aviso string, ativo string",
    "eventoObrigaLicitacao": "codigoEvento int, critica string, msgAviso string, msgErro string",
    "eventoPermutacao": "codigoEvento int, permevento string, dataAtualizacao date, estorno string, ativo string",
    "evento": "codigo int, descricao string, dataAtualizacao date, natureza string, ativo string",
    "eventoRoteiro": "subEvento int, codigoEvento int, planoConta string, tipoOperacao string, "
                     "excessoes string, dataAtualizacao date, ativo string",
    "extratoMunicipio": "codigoOrgao long, codigoMunicipio long, nomeOrgao string, exercicio int, "
                        + ", ".join(f"competencia{m} int" for m in range(101, 113)),
    "fonteRecursoV1": "codigo long, descricao string, dataAtualizacao date, ativo string",
    "funcao": "codigo int, descricao string, dataAtualizacao date, ativo string",
    "grupoFonteRecurso": "codigo int, descricao string, dataAtualizacao date, ativo string",
    "historicoPadrao": "codigo int, codigoEvento int, descricao string, obs string, "
                       "dataAtualizacao date, ativo string",
    "iduso": "codigo int, descricao string, dataAtualizacao date, ativo string",
    "codigoMercadoria": "codigo int, descricao string, dataAtualizacao date, ativo string, detalhamento string",
    "municipios": "codigoIBGE string, nome string, dataUltimaAtualizacao dateTime, ativo string",
    "ordenador": "codigoOrgao string, nome string, cpf string, dataInicio date, dataTermino date",
    "planoConta": "conta string, titulo string, funcao string, sinal int, pcaspFederacao int, "
                  "superavit string, contaCorrente string, entidadeUtiliza string, escritura string, "
                  "fundamento string, rpps string, tamanho int, contaSemMascara string, "
                  "dataAtualizacao date, ativo string",
    "saldoContabil": "codigoOrgao string, codigoConta string, exercicio int, mes int, evento int, "
                     "saldo decimal, identificadorRemessa int",
    "subFuncao": "codigo int, descricao string, dataAtualizacao date, ativo string",
    "tipoAlteracaoOrcamentaria": "codigo int, descricao string, dataAtualizacao date, ativo string",
    "tipoComprovanteFiscal": "codigo int, descricao string, dataAtualizacao date, ativo string",
    "unidadeOrcamentaria": "codigoMunicipio string, tipoOrgao string, nome string, cnpj string, "
                           "codigoZelvani string, dataUltimaAtualizacao date, ativo string",
    "unidadeGestora": "codigoMunicipio string, tipoOrgao string, nome string, cnpj string, "
                      "codigoZelvani string, dataUltimaAtualizacao date, codigoZelvaniGestora string, "
                      "dataAtivacao date, ativo string",
    "versaoLog": "exercicio int, versao string, logMudanca string",
}.items()}


class Operation:
    """One called operation: its request fields in order, the reply's field and entity,
    and how a fixture table answers it."""

    def __init__(self, name, request, field, entity, table=None, filters=None, date_form=None, single=False):
        self.name = name
        self.request = _fields(request)
        self.field = field              # element name of each entry in the reply
        self.entity = entity            # entity class of the entries
        self.table = table or entity    # fixture table that answers it
        self.filters = filters or {}    # request field -> table column that must equal it
        self.date_form = date_form      # 'local' or 'utc' when the request carries `data`
        self.single = single            # one entity instead of a list

    @property
    def response(self):
        return self.name + "Response"


_YEAR = {"exercicio": "exercicio"}


def _incremental(name, request, field, entity, form):
    filters = _YEAR if "exercicio" in request else None
    return Operation(name, request, field, entity, filters=filters, date_form=form)


# The 29 operations the program calls: 20 at start-up, 2 for a municipality's bodies,
# 7 during the analysis set-up.
OPERATIONS = {op.name: op for op in [
    Operation("relacaoMunicipio", "", "listaMunicipio", "municipios"),
    Operation("relacaoCompencia", "exercicio int", "listaCompetencia", "competencia", filters=_YEAR),
    Operation("relacaoDocumentoPrestacao", "exercicio int", "listaDocumentoPrestacao", "documentoPrestacao",
              filters=_YEAR),
    _incremental("relacaoTipoComprovanteFiscal", "data dateTime", "listaTipoComprovanteFiscal",
                 "tipoComprovanteFiscal", "utc"),
    _incremental("relacaoMercadoria", "data dateTime", "listaMercadoria", "codigoMercadoria", "utc"),
    _incremental("relacaoPlanoConta", "exercicio int, data dateTime", "listaPlanoConta", "planoConta", "utc"),
    _incremental("relacaoFuncao", "exercicio int, data dateTime", "listaFuncao", "funcao", "local"),
    _incremental("relacaoSubFuncao", "exercicio int, data dateTime", "listaSubFuncao", "subFuncao", "local"),
    _incremental("relacaoIduso", "exercicio int, data dateTime", "listaIduso", "iduso", "local"),
    _incremental("relacaoGrupoFonteRecurso", "exercicio int, data dateTime", "listaGrupoFonteRecurso",
                 "grupoFonteRecurso", "local"),
    _incremental("relacaoFonteRecursoV1", "exercicio int, data dateTime", "listaFonteRecursoV1",
                 "fonteRecursoV1", "local"),
    _incremental("relacaoEvento", "exercicio int, data dateTime", "listaEvento", "evento", "local"),
    _incremental("relacaoEventoPermuta", "exercicio int, data dateTime", "listaEventoPermuta",
                 "eventoPermutacao", "local"),
    _incremental("relacaoEventoRoteiro", "exercicio int, data dateTime", "listaEventoRoteiro",
                 "eventoRoteiro", "local"),
    _incremental("relacaoHistoricoPadrao", "exercicio int, data dateTime", "listaHistoricoPadrao",
                 "historicoPadrao", "local"),
    _incremental("relacaoTipoAlteracaoOrcamentaria", "data dateTime", "listaTipoAlteracaoOrcamentaria",
                 "tipoAlteracaoOrcamentaria", "utc"),
    _incremental("relacaoContaReceitaExercicio", "data dateTime, exercicio int", "listaContaReceitaExercicio",
                 "contaReceita", "utc-revenue"),
    _incremental("relacaoContaDespesaPorExercicio", "data dateTime, exercicio int",
                 "listaContaDespesaExercicio", "contaDespesa", "utc"),
    Operation("relacaoVersaoAnalisador", "exercicio int", "listaVersaoAnalisador", "versaoLog", filters=_YEAR),
    Operation("configuracaoAnalisador", "exercicio int", "configuracaoExercicio", "configAnalisador",
              filters={"exercicio": "ano"}, single=True),
    Operation("relacaoUnidadeGestora", "exercicio int, codigoMunicipio int", "listaGestora", "unidadeGestora",
              filters={"exercicio": "exercicio", "codigoMunicipio": "codigoMunicipio"}),
    Operation("relacaoUnidadeGeral", "codigoMunicipio int", "listaUnidadeGeral", "unidadeOrcamentaria",
              filters={"codigoMunicipio": "codigoMunicipio"}),
    Operation("relacaoEventoObrigaLicitacao", "exercicio int", "listaEventoObrigaLicitacao",
              "eventoObrigaLicitacao", filters=_YEAR),
    Operation("relacaoOrdenador", "exercicio int, codigoMunicipio int", "listaOrdenador", "ordenador",
              filters={"exercicio": "exercicio", "codigoMunicipio": "codigoMunicipio"}),
    Operation("relacaoContador", "exercicio int, codigoMunicipio int", "listaContador", "contador",
              filters={"exercicio": "exercicio", "codigoMunicipio": "codigoMunicipio"}),
    Operation("relacaoSaldoContabil", "codigoOrgao int, exercicio int, mes int", "listaSaldoContabil",
              "saldoContabil", filters={"codigoOrgao": "codigoOrgao", "exercicio": "exercicio", "mes": "mes"}),
    Operation("relacaoSaldoContabilMunicipio", "codigoMunicipioIbge int, exercicio int, mes int",
              "listaSaldoContabilMunicipio", "saldoContabil",
              filters={"codigoMunicipioIbge": "codigoMunicipio", "exercicio": "exercicio", "mes": "mes"}),
    Operation("relacaoContaBancaria", "codigoOrgao int", "listaContaBancaria", "contaBancaria",
              filters={"codigoOrgao": "codigoOrgao"}),
    Operation("relacaoExtratoPrestacaoMunicipio", "codigoMunicipioIbge int, exercicio int",
              "listaExtratoPrestacaoMunicipio", "extratoMunicipio",
              filters={"codigoMunicipioIbge": "codigoMunicipio", "exercicio": "exercicio"}),
]}

# Declared by the interface but never called by the program: refused with a fault.
UNCALLED = {
    "relacaoTodasContaBancaria", "relacaoFonteRecurso", "relacaoContaDespesa", "relacaoRemessaEnviada",
    "relacaoTipoTransacaoBancaria", "relacaoCompetenciaConfig", "relacaoRegraValidacao",
    "relacaoTipoInformacaoZelvani", "relacaoUnidade", "relacaoContrato", "relacaoContaReceita",
}


def tables():
    """Fixture table name -> (entity, set of columns the operations filter on)."""
    result = {}
    for op in OPERATIONS.values():
        entity, columns = result.setdefault(op.table, (op.entity, set()))
        columns.update(op.filters.values())
    return result
