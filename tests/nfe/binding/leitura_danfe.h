/*
 * Walks a loaded NF-e from its identification to the additional data and flattens it into a list
 * of strings, which a test can search without knowing the node classes. Single values give one
 * line even when empty, repeated groups give one line per entry, and some related values are
 * joined with spaces into one line. The tax code of an item comes from a helper that tries the
 * ICMS variants in turn. Getters for absent fields and groups add empty nodes, so the document may
 * hold more elements after the walk than before.
 */
#pragma once

// Every value the DANFE prints, read the way its printing reads them, as
// "path=value" lines in document order: what the binding must hand it.

#include "nfe/binding/classes_nfe.h"

#include <QStringList>
#include <functional>

namespace leituraDanfe {

// The item's tax situation: the origin and the first variant code that is
// not empty, in the order the printing tries them.
inline QString situacaoIcms(const std::shared_ptr<nfe::TXMLICMS>& Icms)
{
    // Generic because the variants are separate classes that share only the getter names. An empty
    // code is returned as it is, without the origin, since an origin alone would look like a hit
    // to the loop below. Origin 0 with code 00 gives "000".
    auto cst = [](const auto& g) { const QString c = g->Get_CST(); return c.isEmpty() ? c : g->Get_orig() + c; };
    auto csosn = [](const auto& g) { const QString c = g->Get_CSOSN(); return c.isEmpty() ? c : g->Get_orig() + c; };
    // The calls are wrapped in functions so that a variant is touched only when its turn comes:
    // asking for an absent one adds an empty group to the document. For an item with ICMS10,
    // ICMS00 is added and the sixteen variants after ICMS10 are left alone.
    const std::function<QString()> variantes[] = {
        [&] { return cst(Icms->Get_ICMS00()); },
        [&] { return cst(Icms->Get_ICMS10()); },
        [&] { return cst(Icms->Get_ICMS20()); },
        [&] { return cst(Icms->Get_ICMS30()); },
        [&] { return cst(Icms->Get_ICMS40()); },
        [&] { return cst(Icms->Get_ICMS51()); },
        [&] { return cst(Icms->Get_ICMS60()); },
        [&] { return cst(Icms->Get_ICMS61()); },
        [&] { return cst(Icms->Get_ICMS70()); },
        [&] { return cst(Icms->Get_ICMS90()); },
        [&] { return cst(Icms->Get_ICMSPart()); },
        [&] { return cst(Icms->Get_ICMSST()); },
        [&] { return csosn(Icms->Get_ICMSSN101()); },
        [&] { return csosn(Icms->Get_ICMSSN102()); },
        [&] { return csosn(Icms->Get_ICMSSN201()); },
        [&] { return csosn(Icms->Get_ICMSSN202()); },
        [&] { return csosn(Icms->Get_ICMSSN500()); },
        [&] { return csosn(Icms->Get_ICMSSN900()); },
    };
    for (const auto& variante : variantes) {
        const QString situacao = variante();
        if (!situacao.isEmpty())
            return situacao;
    }
    // Reached when no variant holds a code; the caller then writes "ICMS=" with nothing after it.
    return QString();
}

// Expects a non-null root. The returned strings are independent of the document.
inline QStringList lerCampos(const std::shared_ptr<nfe::TXMLTNFe>& Nfe)
{
    QStringList c;
    // Keeps empty values too, so a missing field shows as "ide=" and the number of lines for a
    // single group does not depend on its content.
    auto campo = [&c](const char* Caminho, const QString& Valor) { c << QLatin1String(Caminho) + QLatin1Char('=') + Valor; };
    auto inf = Nfe->Get_infNFe();
    campo("versao", inf->Get_versao());
    campo("Id", inf->Get_Id());
    auto ide = inf->Get_ide();
    // The values in braces are read from left to right, which fixes the order of the lines. They
    // share the label "ide"; in the example indPag, dEmi and dSaiEnt are absent and give three
    // "ide=" lines.
    for (const QString& v : {ide->Get_natOp(), ide->Get_indPag(), ide->Get_serie(), ide->Get_nNF(), ide->Get_dEmi(),
                             ide->Get_dSaiEnt(), ide->Get_dhEmi(), ide->Get_dhSaiEnt(), ide->Get_tpNF(),
                             ide->Get_idDest(), ide->Get_tpEmis(), ide->Get_tpAmb(), ide->Get_finNFe()})
        campo("ide", v);
    auto emitente = inf->Get_emit();
    auto ee = emitente->Get_enderEmit();
    for (const QString& v : {emitente->Get_CNPJ(), emitente->Get_xNome(), ee->Get_xLgr(), ee->Get_nro(), ee->Get_xCpl(),
                             ee->Get_xBairro(), ee->Get_xMun(), ee->Get_UF(), ee->Get_CEP(), ee->Get_fone(),
                             emitente->Get_IE(), emitente->Get_IEST(), emitente->Get_IM()})
        campo("emit", v);
    auto dest = inf->Get_dest();
    auto ed = dest->Get_enderDest();
    // CNPJ and CPF are both read, whichever of the two the recipient has; the other gives an empty
    // "dest=" line.
    for (const QString& v : {dest->Get_CNPJ(), dest->Get_CPF(), dest->Get_xNome(), ed->Get_xLgr(), ed->Get_nro(),
                             ed->Get_xCpl(), ed->Get_xBairro(), ed->Get_xMun(), ed->Get_UF(), ed->Get_CEP(),
                             ed->Get_fone(), dest->Get_indIEDest(), dest->Get_IE(), dest->Get_email()})
        campo("dest", v);
    auto itens = inf->Get_det();
    for (int i = 0; i < itens->Count(); ++i) {
        auto det = itens->Get_Item(i);
        auto prod = det->Get_prod();
        // Number and additional text share a line, as in "det=2 Item 2".
        campo("det", det->Get_nItem() + QLatin1Char(' ') + det->Get_infAdProd());
        for (const QString& v : {prod->Get_cProd(), prod->Get_xProd(), prod->Get_NCM(), prod->Get_CFOP(),
                                 prod->Get_uCom(), prod->Get_qCom(), prod->Get_vUnCom(), prod->Get_vProd(),
                                 prod->Get_vUnTrib(), prod->Get_vDesc()})
            campo("prod", v);
        // A repeated group: an item without batches gives no line at all. In the example just the
        // first item has one.
        for (int r = 0; r < prod->Get_rastro()->Count(); ++r) {
            auto lote = prod->Get_rastro()->Get_Item(r);
            campo("rastro", lote->Get_nLote() + QLatin1Char(' ') + lote->Get_qLote() + QLatin1Char(' ')
                                + lote->Get_dFab() + QLatin1Char(' ') + lote->Get_dVal());
        }
        for (int m = 0; m < prod->Get_med()->Count(); ++m) {
            auto med = prod->Get_med()->Get_Item(m);
            campo("med", med->Get_nLote() + QLatin1Char(' ') + med->Get_qLote() + QLatin1Char(' ') + med->Get_dFab()
                             + QLatin1Char(' ') + med->Get_dVal() + QLatin1Char(' ') + med->Get_vPMC());
        }
        // A single group, so this line appears for every item, empty when there is no fuel code.
        campo("comb", prod->Get_comb()->Get_cProdANP());
        auto imposto = det->Get_imposto();
        campo("ICMS", situacaoIcms(imposto->Get_ICMS()));
        auto ipi = imposto->Get_IPI()->Get_IPITrib();
        campo("IPI", ipi->Get_pIPI() + QLatin1Char(' ') + ipi->Get_vIPI());
        auto difal = imposto->Get_ICMSUFDest();
        // The separators stay when values are missing, so the position of a value tells which one
        // it is: "2.00 6.00 0.00" for the first item of the example, two bare spaces for the
        // others.
        campo("ICMSUFDest", difal->Get_vFCPUFDest() + QLatin1Char(' ') + difal->Get_vICMSUFDest() + QLatin1Char(' ')
                                + difal->Get_vICMSUFRemet());
    }
    auto total = inf->Get_total();
    auto t = total->Get_ICMSTot();
    // The same figure can come up more than once under this label: with three items vBC, vProd and
    // vNF are all 300.00.
    for (const QString& v : {t->Get_vBC(), t->Get_vICMS(), t->Get_vBCST(), t->Get_vST(), t->Get_vProd(),
                             t->Get_vFrete(), t->Get_vSeg(), t->Get_vDesc(), t->Get_vII(), t->Get_vIPI(),
                             t->Get_vPIS(), t->Get_vCOFINS(), t->Get_vOutro(), t->Get_vNF()})
        campo("ICMSTot", v);
    // Absent from the example, where it gives six empty lines and leaves an empty group in the
    // document.
    auto s = total->Get_ISSQNtot();
    for (const QString& v : {s->Get_vServ(), s->Get_vBC(), s->Get_vISS(), s->Get_vPIS(), s->Get_vCOFINS(),
                             s->Get_vISSRet()})
        campo("ISSQNtot", v);
    auto r = total->Get_retTrib();
    for (const QString& v : {r->Get_vRetPIS(), r->Get_vRetCOFINS(), r->Get_vRetCSLL(), r->Get_vIRRF(), r->Get_vRetPrev()})
        campo("retTrib", v);
    auto transp = inf->Get_transp();
    campo("modFrete", transp->Get_modFrete());
    auto ta = transp->Get_transporta();
    for (const QString& v : {ta->Get_CNPJ(), ta->Get_CPF(), ta->Get_xNome(), ta->Get_IE(), ta->Get_xEnder(),
                             ta->Get_xMun(), ta->Get_UF()})
        campo("transporta", v);
    auto veic = transp->Get_veicTransp();
    campo("veicTransp", veic->Get_placa() + QLatin1Char(' ') + veic->Get_UF() + QLatin1Char(' ') + veic->Get_RNTC());
    for (int i = 0; i < transp->Get_vol()->Count(); ++i) {
        auto vol = transp->Get_vol()->Get_Item(i);
        // join puts a space between all six values, so a volume with just a quantity and a kind
        // ends in four spaces: "vol=1 PALETE    ".
        campo("vol", QStringList{vol->Get_qVol(), vol->Get_esp(), vol->Get_marca(), vol->Get_nVol(), vol->Get_pesoL(),
                                 vol->Get_pesoB()}.join(QLatin1Char(' ')));
    }
    // Reads the instalments alone; the invoice group fat beside them is not part of the list.
    auto dups = inf->Get_cobr()->Get_dup();
    for (int i = 0; i < dups->Count(); ++i) {
        auto dup = dups->Get_Item(i);
        campo("dup", dup->Get_nDup() + QLatin1Char(' ') + dup->Get_dVenc() + QLatin1Char(' ') + dup->Get_vDup());
    }
    auto pagamentos = inf->Get_pag()->Get_detPag();
    // One line per payment with its code first, as in "detPag=03 300.00".
    for (int i = 0; i < pagamentos->Count(); ++i)
        campo("detPag", pagamentos->Get_Item(i)->Get_tPag() + QLatin1Char(' ') + pagamentos->Get_Item(i)->Get_vPag());
    campo("infAdFisco", inf->Get_infAdic()->Get_infAdFisco());
    campo("infCpl", inf->Get_infAdic()->Get_infCpl());
    return c;
}

}  // namespace leituraDanfe
