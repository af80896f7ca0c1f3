// libFuzzer target over the check made before any outside XML is parsed:
// for any bytes, the check must never crash, hang or trip a sanitizer, and a
// text it lets through must be one in which libxml2 finds no DOCTYPE (the
// parser stopped at one, as the node layer stops it), read as bytes or as
// text.
//
// Built and run as described in the README (fuzz/build.sh).
#include "core/rede/xml_externo.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <libxml/parser.h>

#include <cstdint>
#include <cstdlib>

namespace {

void comDoctype(void* Contexto, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* contexto = static_cast<xmlParserCtxtPtr>(Contexto);
    contexto->_private = contexto;
    xmlStopParser(contexto);
}

bool libxmlVeDoctype(const QByteArray& Texto, const char* Codificacao)
{
    xmlParserCtxtPtr contexto = xmlNewParserCtxt();
    if (!contexto)
        std::abort();
    contexto->sax->internalSubset = comDoctype;
    xmlDocPtr doc = xmlCtxtReadMemory(contexto, Texto.constData(), int(Texto.size()), nullptr, Codificacao,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    const bool viu = contexto->_private != nullptr || (doc && (doc->intSubset || doc->extSubset));
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(contexto);
    return viu;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A program folder without settings: the default bound.
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/xml-externo-fuzz-XXXXXX"));
    qputenv("MOVANTA_HOME", pasta.path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    if (xmlExterno::recusa(bytes).isEmpty() && libxmlVeDoctype(bytes, nullptr))
        std::abort();
    const QString texto = QString::fromUtf8(bytes);
    if (xmlExterno::recusa(texto).isEmpty() && libxmlVeDoctype(texto.toUtf8(), "UTF-8"))
        std::abort();
    return 0;
}
