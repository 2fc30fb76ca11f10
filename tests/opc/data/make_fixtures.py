#!/usr/bin/env python3
"""Writes the OPC fixture packages of the opc tests with Python's zipfile module.

Run from this folder: python3 make_fixtures.py
"""
import io
import zipfile

STAMP = (2024, 1, 1, 0, 0, 0)


def member(archive, name, data, compress=zipfile.ZIP_DEFLATED):
    info = zipfile.ZipInfo(name, date_time=STAMP)
    info.compress_type = compress
    archive.writestr(info, data)


def document_package():
    """An office-document-like package written to a seekable file."""
    with zipfile.ZipFile("document_package.zip", "w") as z:
        member(z, "[Content_Types].xml",
               '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
               '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
               '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
               '<Default Extension="xml" ContentType="application/xml"/>'
               '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
               '<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>'
               '</Types>')
        member(z, "_rels/.rels",
               '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
               '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
               '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>'
               '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>'
               '</Relationships>')
        member(z, "docProps/core.xml",
               '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
               '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" '
               'xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>Brake system requirements</dc:title>'
               '</cp:coreProperties>')
        member(z, "word/document.xml",
               '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
               '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>'
               + '<w:p><w:r><w:t>The brake pedal shall respond within 50 ms.</w:t></w:r></w:p>' * 40
               + '</w:body></w:document>')
        member(z, "word/_rels/document.xml.rels",
               '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
               '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>')


class Unseekable(io.RawIOBase):
    """A write-only stream: zipfile then writes data descriptors, as streaming zip tools do."""

    def __init__(self, sink):
        self.sink = sink

    def writable(self):
        return True

    def write(self, data):
        return self.sink.write(data)


def minimal_package():
    """Deflated and stored members, directory entries, a prefixed content-types document and
    data descriptors; [Content_Types].xml is not the first item."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(Unseekable(buffer), "w") as z:
        member(z, "vordastore/", b"", zipfile.ZIP_STORED)
        member(z, "vordastore/data.xml",
               '<?xml version="1.0" encoding="UTF-8"?>\n<kz:model xmlns:kz="urn:example"/>\n' * 20)
        member(z, "media/", b"", zipfile.ZIP_STORED)
        member(z, "media/logo.PNG", bytes(range(256)) * 4, zipfile.ZIP_STORED)
        member(z, "[Content_Types].xml",
               '<?xml version="1.0" encoding="UTF-8"?>\n'
               '<ct:Types xmlns:ct="http://schemas.openxmlformats.org/package/2006/content-types">'
               '<ct:Default Extension="XML" ContentType="application/xml"/>'
               '<ct:Default Extension="png" ContentType="image/png"/>'
               '</ct:Types>', zipfile.ZIP_STORED)
    with open("minimal_package.zip", "wb") as out:
        out.write(buffer.getvalue())


if __name__ == "__main__":
    document_package()
    minimal_package()
