/*
 * Finds one item of a signed NF-e by its position and returns its code and description as one
 * text. The branch parameters give the folder and the invoice number gives the file name; the
 * content is then parsed with libxml2 and walked by element name. Standard exceptions raised on
 * the way from folder to item leave under one common message.
 */
#include "model/fiscal/emissao/xml_nf_util.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/mapeamento_caminhos.h"
#include "core/rede/xml_externo.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"

#include <QFile>
#include <QFileInfo>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>

namespace {

// Compares the local name only, so the default namespace an NF-e declares does not get in the way.
bool ehElementoXmlNf(const xmlNode* No, const char* Nome)
{
    return No && No->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(No->name), Nome) == 0;
}

// A null parent gives null, so lookups can be chained: a document without infNFe simply ends in an
// empty result.
xmlNode* filhoXmlNf(const xmlNode* Pai, const char* Nome)
{
    for (xmlNode* f = Pai ? Pai->children : nullptr; f; f = f->next) {
        if (ehElementoXmlNf(f, Nome))
            return f;
    }
    return nullptr;
}

QString textoXmlNf(const xmlNode* Pai, const char* Nome)
{
    xmlNode* no = filhoXmlNf(Pai, Nome);
    if (!no)
        return {};
    // libxml2 returns an allocated copy here; fromUtf8 copies it again, so it can be freed before
    // returning.
    xmlChar* t = xmlNodeGetContent(no);
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(t));
    xmlFree(t);
    return texto;
}

}  // namespace

QString TXMLNFUtil::ItemDoXML(const QByteArray& Conteudo, int Item)
{
    // A signed invoice is plain data: no network access, no entities
    // expanded, no DTD, no more than an answer may hold.
    if (!xmlExterno::recusa(Conteudo).isEmpty())
        throw Exception(QStringLiteral("O arquivo XML não pôde ser carregado."));
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        xmlReadMemory(Conteudo.constData(), static_cast<int>(Conteudo.size()), "nfe.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!doc)
        throw Exception(QStringLiteral("O arquivo XML não pôde ser carregado."));
    xmlNode* infNFe = filhoXmlNf(xmlDocGetRootElement(doc.get()), "infNFe");
    int contador = 0;
    // Only the item elements are counted: a number past the last item finds
    // none, whatever follows the items.
    for (xmlNode* det = filhoXmlNf(infNFe, "det"); det; det = det->next) {
        // Siblings include whitespace text nodes and the elements after the items, hence the check
        // on each step.
        if (!ehElementoXmlNf(det, "det"))
            continue;
        // Position in the file decides, not an attribute of det. For Item 2 the second det
        // matches; 0 or a negative number never does.
        if (++contador == Item) {
            const xmlNode* prod = filhoXmlNf(det, "prod");
            // An item without prod still gives " - ", not an empty text.
            return textoXmlNf(prod, "cProd") + QStringLiteral(" - ") + textoXmlNf(prod, "xProd");
        }
    }
    return {};
}

void TXMLNFUtil::RetornaItemXMLAssinado(const QString& Item, const QString& CodEmpresa, QString& Descricao,
                                        const QString& NumNF)
{
    // Cleared first, so the early return for a missing file cannot leave the caller's old text in
    // place.
    Descricao.clear();
    try {
        const QString pasta = TParametrosBO::NovaInstancia(TConexao::getInstancia()->GetConexao())
                                  ->RetornaParanfe(CodEmpresa)
                                  ->GetDiretorioxml();
        const QString arquivo = caminhos::mapearCaminho(pasta + QStringLiteral("\\NFE_ASSINADA")
                                                        + TFuncoes::PreencherZerosEsquerda(NumNF, 8)
                                                        + QStringLiteral(".XML"));
        // Tested before the item number is parsed: a missing file gives an empty description even
        // when Item is no number.
        if (!QFileInfo(arquivo).isFile())
            return;
        bool numero = false;
        const int item = Item.trimmed().toInt(&numero);
        if (!numero)
            throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(Item));
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(f.errorString());
        Descricao = ItemDoXML(f.readAll(), item);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possivel localizar o item.\r\n") + MensagemDe(e));
    }
}
