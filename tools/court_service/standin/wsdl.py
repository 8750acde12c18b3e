"""The WSDL of the operations served, written from the wire table: SOAP 1.1,
document/literal-wrapped, empty SOAP action, unqualified children."""

from xml.sax.saxutils import quoteattr

from .wire import ENTITIES, OPERATIONS, XSD_TYPES

SERVICE = "AnalisadorService"
PORT = "AnalisadorV1ServicePort"
PORT_TYPE = "AnalisadorV1Service"


def _sequence(fields, entry):
    return "<xsd:sequence>" + "".join(entry(name, kind) for name, kind in fields) + "</xsd:sequence>"


def _schema(namespace):
    out = [f'<xsd:schema targetNamespace={quoteattr(namespace)} elementFormDefault="unqualified">']
    for entity, fields in ENTITIES.items():
        out.append(f'<xsd:complexType name="{entity}">')
        out.append(_sequence(fields, lambda n, k: (
            f'<xsd:element name="{n}" type="{XSD_TYPES[k]}" minOccurs="0" nillable="true"/>')))
        out.append("</xsd:complexType>")
    for op in OPERATIONS.values():
        out.append(f'<xsd:element name="{op.name}" type="tns:{op.name}"/>')
        out.append(f'<xsd:complexType name="{op.name}">')
        out.append(_sequence(op.request, lambda n, k: f'<xsd:element name="{n}" type="{XSD_TYPES[k]}"/>'))
        out.append("</xsd:complexType>")
        occurs = 'maxOccurs="1"' if op.single else 'maxOccurs="unbounded"'
        out.append(f'<xsd:element name="{op.response}" type="tns:{op.response}"/>')
        out.append(f'<xsd:complexType name="{op.response}"><xsd:sequence>'
                   f'<xsd:element name="{op.field}" type="tns:{op.entity}" minOccurs="0" {occurs}/>'
                   f'</xsd:sequence></xsd:complexType>')
    out.append("</xsd:schema>")
    return "".join(out)


def wsdl(namespace, address):
    ops = OPERATIONS.values()
    messages = "".join(
        f'<wsdl:message name="{name}"><wsdl:part name="parameters" element="tns:{name}"/></wsdl:message>'
        for op in ops for name in (op.name, op.response))
    port_ops = "".join(
        f'<wsdl:operation name="{op.name}"><wsdl:input message="tns:{op.name}"/>'
        f'<wsdl:output message="tns:{op.response}"/></wsdl:operation>' for op in ops)
    binding_ops = "".join(
        f'<wsdl:operation name="{op.name}"><soap:operation soapAction=""/>'
        f'<wsdl:input><soap:body use="literal"/></wsdl:input>'
        f'<wsdl:output><soap:body use="literal"/></wsdl:output></wsdl:operation>' for op in ops)
    return ('<?xml version="1.0" encoding="UTF-8"?>'
            '<wsdl:definitions xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/"'
            ' xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"'
            ' xmlns:xsd="http://www.w3.org/2001/XMLSchema"'
            f' xmlns:tns={quoteattr(namespace)} targetNamespace={quoteattr(namespace)} name="{SERVICE}">'
            f'<wsdl:types>{_schema(namespace)}</wsdl:types>{messages}'
            f'<wsdl:portType name="{PORT_TYPE}">{port_ops}</wsdl:portType>'
            f'<wsdl:binding name="{PORT_TYPE}Binding" type="tns:{PORT_TYPE}">'
            '<soap:binding style="document" transport="http://schemas.xmlsoap.org/soap/http"/>'
            f'{binding_ops}</wsdl:binding>'
            f'<wsdl:service name="{SERVICE}"><wsdl:port name="{PORT}" binding="tns:{PORT_TYPE}Binding">'
            f'<soap:address location={quoteattr(address)}/></wsdl:port></wsdl:service>'
            '</wsdl:definitions>').encode("utf-8")
