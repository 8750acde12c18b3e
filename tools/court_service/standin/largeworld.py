"""A large world for the synchronisation benchmark, made in memory on top of the
fixture world: at scale 1, 100,000 chart accounts, 20,000 events with five script
rows each, and 5,000 bodies of one municipality."""

LARGE_MUNICIPALITY = "99"
CHANGED = "2025-01-02"


def extend(world, scale):
    accounts = [f"8{n:08d}" for n in range(int(100_000 * scale))]
    world["planoConta"] += [chart_row(conta) for conta in accounts]
    for n in range(int(20_000 * scale)):
        codigo = str(100_000 + n)
        world["evento"].append({"codigo": codigo, "descricao": f"EVENTO GERADO {codigo}",
                                "dataAtualizacao": CHANGED, "natureza": "D", "ativo": "S"})
        for k in range(5):
            world["eventoRoteiro"].append({
                "subEvento": str(1 + k // 2), "codigoEvento": codigo,
                "planoConta": accounts[(5 * n + k) % len(accounts)] if accounts else "331110100",
                "tipoOperacao": "D" if k % 2 == 0 else "C", "excessoes": "",
                "dataAtualizacao": CHANGED, "ativo": "S"})
    world["municipios"].append({"codigoIBGE": LARGE_MUNICIPALITY, "nome": "CIDADE GRANDE",
                                "dataUltimaAtualizacao": CHANGED + "T00:00:00", "ativo": "S"})
    for n in range(int(5_000 * scale)):
        codigo = str(990_001 + n)
        gestora = "" if n % 5 == 0 else str(990_001 + n - n % 5)
        body = {"codigoMunicipio": LARGE_MUNICIPALITY, "tipoOrgao": "1", "nome": f"ÓRGÃO GERADO {codigo}",
                "cnpj": "", "codigoZelvani": codigo, "dataUltimaAtualizacao": CHANGED, "ativo": "S"}
        world["unidadeOrcamentaria"].append(dict(body))
        world["unidadeGestora"].append(dict(body, codigoZelvaniGestora=gestora, dataAtivacao="2020-01-01"))
    return world


def chart_row(conta):
    masked = ".".join([conta[0], conta[1], conta[2], conta[3], conta[4], conta[5:7], conta[7:9]])
    return {"conta": masked, "titulo": f"CONTA GERADA {conta}", "funcao": "Conta gerada para medição.",
            "sinal": "1", "pcaspFederacao": "1", "superavit": "F", "contaCorrente": "", "entidadeUtiliza": "T",
            "escritura": "S", "fundamento": "", "rpps": "N", "tamanho": "9", "contaSemMascara": conta,
            "dataAtualizacao": CHANGED, "ativo": "S"}
