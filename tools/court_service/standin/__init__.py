"""Local stand-in of the court's SOAP service: wire types, fixture world, server."""
