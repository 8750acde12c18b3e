"""The stand-in's world: one CSV file per support table, columns named as the wire
fields of its entity plus the columns the operations select rows by."""

import csv
import re
import os

from . import values
from .wire import ENTITIES, tables

# Cell markers: an empty cell leaves the element out of the reply.
NIL = "{nil}"
EMPTY = "{empty}"
PROGRAM_VERSION = "{versao}"
# "{invalid:TEXT}": TEXT sent as written though it is no value of its field, to try how a
# client copes with a faulty reply.
INVALID = "{invalid:"


def invalid_text(cell):
    """The text of an {invalid:...} cell, or None for any other cell."""
    return cell[len(INVALID):-1] if cell.startswith(INVALID) and cell.endswith("}") else None

SHIPPED = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "fixtures")


class FixtureError(Exception):
    pass


def load(folder, program_version):
    """Table name -> list of rows (dict column -> cell text); every table of the
    operations must have its file, and every cell must be a value of its field."""
    world = {}
    for table, (entity, selectors) in sorted(tables().items()):
        path = os.path.join(folder, table + ".csv")
        if not os.path.exists(path):
            raise FixtureError(f"{path}: arquivo da tabela {table} não encontrado")
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.DictReader(f))
        world[table] = [check_row(path, n + 2, entity, selectors, row, program_version)
                        for n, row in enumerate(rows)]
    return world


def check_row(path, line, entity, selectors, row, program_version):
    fields = dict(ENTITIES[entity])
    for column, cell in row.items():
        if column is None or cell is None:
            raise FixtureError(f"{path}:{line}: número de colunas diferente do cabeçalho")
        if column not in fields and column not in selectors:
            raise FixtureError(f"{path}: coluna {column} não é campo de {entity} nem critério de seleção")
        if cell == PROGRAM_VERSION:
            row[column] = cell = program_version
        if column in fields and cell not in ("", NIL, EMPTY) and invalid_text(cell) is None:
            why = values.problem(fields[column], cell)
            if why:
                raise FixtureError(f"{path}:{line}: {column}: {why}")
    return row


def program_version_from(cmake_lists):
    """The four-number version of `project(... VERSION x.y.z.w ...)`."""
    with open(cmake_lists, encoding="utf-8") as f:
        match = re.search(r"project\s*\([^)]*\bVERSION\s+([0-9.]+)", f.read())
    if not match:
        raise FixtureError(f"{cmake_lists}: versão do projeto não encontrada")
    return match.group(1)
