"""Which fixture rows answer a request: rows whose selection columns equal the
request's values, and for the incremental fetches rows changed after the date sent."""

import datetime

from . import values
from .soap import Refused

# The revenue fetch sends this date in place of the 1899 base date of a first run.
REVENUE_FIRST_RUN = datetime.date(1, 1, 1)


def rows_for(op, request, world):
    since = changed_since(op, request["data"]) if op.date_form else None
    rows = []
    for row in world[op.table]:
        if not all(selected(row, column, request[field]) for field, column in op.filters.items()):
            continue
        if since is not None and not changed_after(row, since):
            continue
        rows.append(row)
    return rows[:1] if op.single else rows


def selected(row, column, value):
    """A row without the column, or with it empty, answers every value."""
    cell = row.get(column, "")
    return cell == "" or values.same_key(cell, value)


def changed_after(row, since):
    """Rows without a change date are always sent."""
    cell = row.get("dataAtualizacao", "")
    return not values.DATE.match(cell) or values.clock_date(cell) > since


def changed_since(op, text):
    """The date of the request's `data`, read as the clock value written, after
    checking the form the operation's table uses."""
    suffix = values.zone(text)
    date = values.clock_date(text)
    if op.date_form == "local":
        if not suffix:
            raise Refused(f"{op.name}.data deve trazer o fuso local (±hh:mm) ou Z: {text}")
    elif suffix != "Z":
        raise Refused(f"{op.name}.data deve terminar em Z (valor sem conversão): {text}")
    if op.date_form == "utc-revenue" and date.year == 1899:
        raise Refused(f"{op.name}.data: a data-base de 1899 é enviada como 0001-01-01: {text}")
    return date
