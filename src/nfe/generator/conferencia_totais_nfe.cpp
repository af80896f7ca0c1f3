/*
 * Recomputes an NF-e's totals from its libxml2 tree and returns a message for the first one that
 * does not agree. One pass over the det elements gathers item sums in cents, keyed by element
 * name; these are compared with ICMSTot, and then vNF is rebuilt mainly from those totals. The
 * small node helpers accept null, so a missing element counts as empty text or zero. The tree
 * itself is not changed.
 */
#include "nfe/generator/conferencia_totais_nfe.h"

#include "core/texto/formato_br.h"

#include <libxml/tree.h>

#include <QHash>
#include <QStringList>

#include <cmath>

namespace {

QString nomeNo(const xmlNode* No)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(No->name));
}

// xmlNodeGetContent returns a copy that must be given back with xmlFree, hence the conversion
// first. For a null node it returns null, which becomes an empty string.
QString textoNo(xmlNode* No)
{
    xmlChar* t = xmlNodeGetContent(No);
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
    xmlFree(t);
    return r;
}

// Looks at direct children only, and a null Pai gives null, so calls can be nested along a path
// without testing each level.
xmlNode* filhoConferencia(xmlNode* Pai, const char* Nome)
{
    for (xmlNode* n = Pai ? Pai->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && nomeNo(n) == QLatin1String(Nome))
            return n;
    return nullptr;
}

// Values in cents, so that sums of two-decimal texts are exact.
qint64 centavos(xmlNode* No)
{
    // Rounding is needed because the product can fall just short: 19.99 * 100 is
    // 1998.9999999999998 as a double, which truncation would make 1998 and llround makes 1999.
    return No ? std::llround(textoNo(No).toDouble() * 100) : 0;
}

QString reais(qint64 Centavos)
{
    return formatoBR::numero(static_cast<double>(Centavos) / 100, 2);
}

// Adds up the elements of the names given found directly under No.
void somarFilhos(xmlNode* No, const QStringList& Nomes, QHash<QString, qint64>& Soma)
{
    for (xmlNode* n = No ? No->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && Nomes.contains(nomeNo(n)))
            Soma[nomeNo(n)] += centavos(n);
}

}  // namespace

namespace conferenciaTotaisNFe {

QString Divergencia(xmlDocPtr Documento, int ComposicaoImportacao)
{
    xmlNode* infNFe = filhoConferencia(Documento ? xmlDocGetRootElement(Documento) : nullptr, "infNFe");
    xmlNode* tot = filhoConferencia(filhoConferencia(infNFe, "total"), "ICMSTot");
    // An empty result here means not checked rather than in agreement. Past this point infNFe is
    // known to be non-null, since tot was found beneath it.
    if (!tot)
        return {};
    const QString fin = textoNo(filhoConferencia(filhoConferencia(infNFe, "ide"), "finNFe"));
    if (fin == QLatin1String("2") || fin == QLatin1String("3"))
        return {};

    // The items' values by the name of the total they make up.
    QHash<QString, qint64> itens;
    bool importacao = false;
    static const QStringList kProd{QStringLiteral("vFrete"), QStringLiteral("vSeg"), QStringLiteral("vDesc"),
                                   QStringLiteral("vOutro")};
    static const QStringList kIcms{QStringLiteral("vBC"), QStringLiteral("vICMS"), QStringLiteral("vBCST"),
                                   QStringLiteral("vICMSST"), QStringLiteral("vFCPST")};
    qint64 afrmm = 0;
    for (xmlNode* det = infNFe->children; det; det = det->next) {
        if (det->type != XML_ELEMENT_NODE || nomeNo(det) != QLatin1String("det"))
            continue;
        xmlNode* prod = filhoConferencia(det, "prod");
        xmlNode* imposto = filhoConferencia(det, "imposto");
        if (textoNo(filhoConferencia(prod, "CFOP")).startsWith(QLatin1Char('3')))
            importacao = true;
        // Services (indTot 0) make up ISSQNtot, not vProd.
        if (textoNo(filhoConferencia(prod, "indTot")) == QLatin1String("1"))
            itens[QStringLiteral("vProd")] += centavos(filhoConferencia(prod, "vProd"));
        somarFilhos(prod, kProd, itens);
        for (xmlNode* di = prod ? prod->children : nullptr; di; di = di->next)
            if (di->type == XML_ELEMENT_NODE && nomeNo(di) == QLatin1String("DI"))
                afrmm += centavos(filhoConferencia(di, "vAFRMM"));
        // The name of the group under ICMS varies with the item's tax situation, so each child
        // element is searched whatever it is called.
        if (xmlNode* icms = filhoConferencia(imposto, "ICMS"))
            for (xmlNode* g = icms->children; g; g = g->next)
                if (g->type == XML_ELEMENT_NODE)
                    somarFilhos(g, kIcms, itens);
        itens[QStringLiteral("vII")] += centavos(filhoConferencia(filhoConferencia(imposto, "II"), "vII"));
        itens[QStringLiteral("vIPI")]
            += centavos(filhoConferencia(filhoConferencia(filhoConferencia(imposto, "IPI"), "IPITrib"), "vIPI"));
        itens[QStringLiteral("vIPIDevol")]
            += centavos(filhoConferencia(filhoConferencia(filhoConferencia(det, "impostoDevol"), "IPI"), "vIPIDevol"));
    }

    const auto total = [tot](const char* Nome) { return centavos(filhoConferencia(tot, Nome)); };
    const auto mensagem = [](const QString& Nome, qint64 Total, qint64 Soma) {
        return QStringLiteral("Total %1 da NF-e (%2) difere da soma dos itens (%3).").arg(Nome, reais(Total), reais(Soma));
    };
    // Each total against its items; vST is the items' vICMSST.
    const struct {
        const char* total;
        const char* item;
    } pares[] = {{"vBC", "vBC"},     {"vICMS", "vICMS"},   {"vBCST", "vBCST"}, {"vST", "vICMSST"},
                 {"vFCPST", "vFCPST"}, {"vProd", "vProd"}, {"vFrete", "vFrete"}, {"vSeg", "vSeg"},
                 {"vDesc", "vDesc"},  {"vII", "vII"},      {"vIPI", "vIPI"},   {"vIPIDevol", "vIPIDevol"},
                 {"vOutro", "vOutro"}};
    // The order of pares decides which difference is reported first. An item name that was never
    // summed reads as 0, so its total must be 0 too, give or take a cent.
    for (const auto& p : pares) {
        const qint64 t = total(p.total), s = itens.value(QLatin1String(p.item));
        if (std::llabs(t - s) > 1)
            return mensagem(QLatin1String(p.total), t, s);
    }

    if (importacao && (ComposicaoImportacao == 6 || ComposicaoImportacao == 7 || ComposicaoImportacao == 9))
        return {};
    // vServ is added because vProd leaves services out. With vProd 100.00, vDesc 10.00, vST 5.00
    // and the rest zero, soma is 9500 cents; a vNF of 95.01 passes and 95.02 is reported.
    qint64 soma = total("vProd") - total("vDesc") + total("vST") + total("vFCPST") + total("vFrete") + total("vSeg")
                  + total("vOutro") + total("vII") + total("vIPI") + total("vIPIDevol")
                  + centavos(filhoConferencia(filhoConferencia(filhoConferencia(infNFe, "total"), "ISSQNtot"), "vServ"));
    if (importacao) {
        // Take soma 100.00, of which vII is 10.00, with vICMS 18.00 and afrmm 3.00: composition 8
        // gives 100 - 10 + 18 = 108.00, and composition 1 gives 100 + 3 + 18 = 121.00.
        const int c = ComposicaoImportacao;
        if (c == 8)
            soma -= total("vII");
        if (c != 8 && c != 11)
            soma += afrmm;
        if (c == 1 || c == 4 || c == 8)
            soma += total("vICMS");
        if (c == 4)
            soma += total("vPIS") + total("vCOFINS");
    }
    // The relieved ICMS may or may not have been taken from the total.
    const qint64 vNF = total("vNF"), deson = total("vICMSDeson");
    if (std::llabs(vNF - soma) > 1 && std::llabs(vNF - (soma - deson)) > 1)
        return mensagem(QStringLiteral("vNF"), vNF, soma);
    return {};
}

}  // namespace conferenciaTotaisNFe
