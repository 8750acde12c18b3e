"""SOAP 1.1 document/literal-wrapped messages: the strict reading of a request and the
writing of replies and faults. Request and reply children are unqualified; the
operation and reply elements are in the service namespace."""

import re
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

from . import values
from .fixtures import EMPTY, NIL, invalid_text
from .wire import ENTITIES, OPERATIONS, UNCALLED

ENVELOPE_NS = "http://schemas.xmlsoap.org/soap/envelope/"
XSI_NS = "http://www.w3.org/2001/XMLSchema-instance"
DECLARED_ENCODING = re.compile(rb"""^\s*<\?xml[^>]*\bencoding\s*=\s*["']([^"']+)["']""")


class Refused(Exception):
    """A request that is not what the service speaks; answered by a Client fault."""


def split(tag):
    """'{ns}local' -> (ns, local); a tag without namespace has ns ''."""
    if tag.startswith("{"):
        ns, local = tag[1:].split("}", 1)
        return ns, local
    return "", tag


def operation_name(body):
    """The local name of the body's first element, for the log; None when unreadable."""
    try:
        root = ET.fromstring(body)
        for child in root:
            if split(child.tag) == (ENVELOPE_NS, "Body"):
                return next((split(op.tag)[1] for op in child), None)
    except ET.ParseError:
        pass
    return None


def read_request(body, namespace):
    """(operation, {field: text}) of a request, or Refused saying what differs."""
    if b"<!DOCTYPE" in body or b"<!ENTITY" in body:
        raise Refused("declaração de tipo de documento não é aceita")
    declared = DECLARED_ENCODING.match(body)
    if declared and declared.group(1).lower() != b"utf-8":
        raise Refused(f"a codificação declarada deve ser UTF-8: {declared.group(1).decode('ascii', 'replace')}")
    try:
        body.decode("utf-8")
        root = ET.fromstring(body)
    except UnicodeDecodeError:
        raise Refused("o corpo da requisição não é UTF-8")
    except ET.ParseError as e:
        raise Refused(f"XML malformado: {e}")
    if split(root.tag) != (ENVELOPE_NS, "Envelope"):
        raise Refused(f"o elemento raiz {root.tag} não é o Envelope do SOAP 1.1")
    parts = [split(child.tag) for child in root]
    if parts not in ([(ENVELOPE_NS, "Body")], [(ENVELOPE_NS, "Header"), (ENVELOPE_NS, "Body")]):
        raise Refused("o Envelope deve conter Header opcional e Body")
    elements = list(root[len(parts) - 1])
    if len(elements) != 1:
        raise Refused(f"o Body deve conter um elemento de operação, contém {len(elements)}")
    return read_operation(elements[0], namespace)


def read_operation(element, namespace):
    ns, name = split(element.tag)
    if name in UNCALLED:
        raise Refused(f"operação {name} não é oferecida por este serviço")
    if name not in OPERATIONS:
        raise Refused(f"operação desconhecida: {name}")
    if ns != namespace:
        raise Refused(f"operação {name} fora do namespace do serviço ({ns or 'sem namespace'})")
    if element.attrib:
        raise Refused(f"{name} não leva atributos (estilo document/literal): {sorted(element.attrib)}")
    op = OPERATIONS[name]
    expected = [field for field, _ in op.request]
    given = [element_name(child) for child in element]
    if given != expected:
        raise Refused(f"campos de {name}: recebidos {given}, esperados {expected}")
    if (element.text or "").strip() or any((child.tail or "").strip() for child in element):
        raise Refused(f"texto solto dentro de {name}")
    request = {}
    for (field, kind), child in zip(op.request, element):
        request[field] = read_field(name, field, kind, child)
    return op, request


def element_name(child):
    ns, local = split(child.tag)
    return f"{{{ns}}}{local}" if ns else local


def read_field(operation, field, kind, child):
    if len(child) or child.attrib:
        raise Refused(f"{operation}.{field} deve ser um valor simples, sem atributos nem elementos")
    text = (child.text or "").strip()
    why = values.problem(kind, text) if text else "valor ausente"
    if why:
        raise Refused(f"{operation}.{field}: {why}")
    return int(text) if kind in values.INT_RANGE else text


def envelope(inner, prefix):
    return (f'<?xml version="1.0" encoding="UTF-8"?>'
            f'<{prefix}:Envelope xmlns:{prefix}="{ENVELOPE_NS}"><{prefix}:Body>'
            f'{inner}</{prefix}:Body></{prefix}:Envelope>').encode("utf-8")


def reply(op, rows, namespace, prefix):
    """The reply element with one child per row, named as the operation's field."""
    fields = ENTITIES[op.entity]
    nil = ' xmlns:xsi="%s"' % XSI_NS if any(NIL in row.values() for row in rows) else ""
    out = [f'<ns2:{op.response} xmlns:ns2="{namespace}"{nil}>']
    for row in rows:
        out.append(f"<{op.field}>")
        for field, _ in fields:
            cell = row.get(field, "")
            if cell == NIL:
                out.append(f'<{field} xsi:nil="true"/>')
            elif cell:
                text = invalid_text(cell)
                text = ("" if cell == EMPTY else cell) if text is None else text
                out.append(f"<{field}>{escape(text)}</{field}>")
        out.append(f"</{op.field}>")
    out.append(f"</ns2:{op.response}>")
    return envelope("".join(out), prefix)


def nil_reply(op, namespace, prefix):
    """The reply element sent nil: the service answering with no response object."""
    return envelope(f'<ns2:{op.response} xmlns:ns2="{namespace}" xmlns:xsi="{XSI_NS}" xsi:nil="true"/>', prefix)


def fault(code, message, prefix):
    """A SOAP 1.1 fault; code 'Client' for a refused request, 'Server' otherwise."""
    return envelope(f"<{prefix}:Fault><faultcode>{prefix}:{code}</faultcode>"
                    f"<faultstring>{escape(message)}</faultstring></{prefix}:Fault>", prefix)
