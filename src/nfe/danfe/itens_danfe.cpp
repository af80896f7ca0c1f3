/*
 * Builds the rows of the product block from the items of the invoice XML. FMontaItens walks the
 * items: FDescricaoItem composes the description, the word wrap splits it, the first piece goes on
 * the item's row and the others on rows of their own. PRetornaValoresICMS reduces the item's ICMS
 * group to one set of texts, which feeds both the row and the two sums. The rows share one running
 * Seq, which PPreenchePaginas carries on, so it has to run after the items are complete.
 */
#include "nfe/danfe/itens_danfe.h"

#include "core/funcoes/excecao.h"
#include "nfe/binding/classes_nfe.h"
#include "nfe/danfe/formatos_danfe.h"
#include "nfe/danfe/projeto_danfe.h"

#include <QStringList>

namespace {

using F = TFormatosDanfe;

QString textoLoteDanfe(const QString& NLote, const QString& QLote, const QString& DFab, const QString& DVal)
{
    // The multi-argument arg fills the places in one pass, so a "%2" inside a lot number is left
    // as it is. The closing blank parts this lot from the text that follows.
    return QStringLiteral("Lote: %1 Qtd: %2 Fab: %3 Val: %4 ")
        .arg(NLote, F::FFormataValor(QLote, 2), F::FFormataData(DFab), F::FFormataData(DVal));
}

// The texts of the groups that carry orig and CST.
template <class G>
TValoresIcmsDanfe icmsTributadoDanfe(const G& Grupo)
{
    TValoresIcmsDanfe v;
    // Origin and CST are joined as texts: "0" and "00" give "000". The ST fields keep their "0"
    // unless icmsSTDanfe fills them afterwards.
    v.Cst = Grupo.Get_orig() + Grupo.Get_CST();
    v.Base = Grupo.Get_vBC();
    v.Valor = Grupo.Get_vICMS();
    v.Aliquota = Grupo.Get_pICMS();
    return v;
}

template <class G>
void icmsSTDanfe(TValoresIcmsDanfe& v, const G& Grupo)
{
    // Touches the three ST texts alone, so it can run before or after the group's own ICMS values
    // are set.
    v.BaseST = Grupo.Get_vBCST();
    v.ValorST = Grupo.Get_vICMSST();
    v.Mva = Grupo.Get_pMVAST();
}

// The groups without own ICMS: base and value "0.00", rate empty.
template <class G>
TValoresIcmsDanfe icmsSemValorDanfe(const G& Grupo)
{
    TValoresIcmsDanfe v;
    v.Cst = Grupo.Get_orig() + Grupo.Get_CST();
    v.Base = QStringLiteral("0.00");
    v.Valor = QStringLiteral("0.00");
    v.Aliquota.clear();
    return v;
}

}  // namespace

// The first group with a filled CST or CSOSN decides, so the order of the tests matters if more
// than one is filled. ICMS90 comes last and is taken without a test: it also serves the documents
// that none of the tests above recognises, and then gives the texts of an unfilled group.
TValoresIcmsDanfe TItensDanfeBO::PRetornaValoresICMS(const nfe::TXMLICMS& Icms)
{
    // Simples Nacional with ST: no CST, no own ICMS.
    auto somenteST = [](const auto& Grupo) {
        TValoresIcmsDanfe v;
        // The fields start as "0", so they must be cleared to count as absent. The row then shows
        // a blank CST, unless the CSOSN is printed in its place, and "0,00" for base, value and
        // rate.
        v.Cst.clear();
        v.Base.clear();
        v.Valor.clear();
        v.Aliquota.clear();
        icmsSTDanfe(v, Grupo);
        return v;
    };
    if (auto g = Icms.Get_ICMSSN201(); !g->Get_CSOSN().isEmpty())
        return somenteST(*g);
    if (auto g = Icms.Get_ICMSSN202(); !g->Get_CSOSN().isEmpty())
        return somenteST(*g);
    if (auto g = Icms.Get_ICMSSN900(); !g->Get_CSOSN().isEmpty()) {
        // The CST of an ICMS90 group, which such a document does not carry:
        // the origin alone.
        TValoresIcmsDanfe v;
        v.Cst = g->Get_orig() + Icms.Get_ICMS90()->Get_CST();
        v.Base = g->Get_vBC();
        v.Valor = g->Get_vICMS();
        v.Aliquota = g->Get_pICMS();
        icmsSTDanfe(v, *g);
        return v;
    }
    if (auto g = Icms.Get_ICMS00(); !g->Get_CST().isEmpty())
        return icmsTributadoDanfe(*g);
    if (auto g = Icms.Get_ICMS10(); !g->Get_CST().isEmpty()) {
        TValoresIcmsDanfe v = icmsTributadoDanfe(*g);
        icmsSTDanfe(v, *g);
        return v;
    }
    if (auto g = Icms.Get_ICMS20(); !g->Get_CST().isEmpty())
        return icmsTributadoDanfe(*g);
    if (auto g = Icms.Get_ICMS30(); !g->Get_CST().isEmpty()) {
        // Base, value and rate keep their initial "0", as this group gives ST values alone; the
        // row prints them as "0,00".
        TValoresIcmsDanfe v;
        v.Cst = g->Get_orig() + g->Get_CST();
        icmsSTDanfe(v, *g);
        return v;
    }
    if (auto g = Icms.Get_ICMS40(); !g->Get_CST().isEmpty())
        return icmsSemValorDanfe(*g);
    if (auto g = Icms.Get_ICMS51(); !g->Get_CST().isEmpty())
        return icmsTributadoDanfe(*g);
    if (auto g = Icms.Get_ICMS60(); !g->Get_CST().isEmpty()) {
        TValoresIcmsDanfe v = icmsSemValorDanfe(*g);
        // The ST amounts come from the fields for tax withheld earlier. Mva is not set and stays
        // "0".
        v.BaseST = g->Get_vBCSTRet();
        v.ValorST = g->Get_vICMSSTRet();
        return v;
    }
    if (auto g = Icms.Get_ICMS61(); !g->Get_CST().isEmpty()) {
        TValoresIcmsDanfe v = icmsSemValorDanfe(*g);
        v.BaseST = QStringLiteral("0.00");
        v.ValorST = QStringLiteral("0.00");
        return v;
    }
    if (auto g = Icms.Get_ICMS70(); !g->Get_CST().isEmpty()) {
        TValoresIcmsDanfe v = icmsTributadoDanfe(*g);
        icmsSTDanfe(v, *g);
        return v;
    }
    if (auto g = Icms.Get_ICMSST(); !g->Get_CST().isEmpty()) {
        TValoresIcmsDanfe v = icmsSemValorDanfe(*g);
        v.BaseST = g->Get_vBCSTRet();
        v.ValorST = g->Get_vICMSSTRet();
        return v;
    }
    auto g = Icms.Get_ICMS90();
    TValoresIcmsDanfe v = icmsTributadoDanfe(*g);
    icmsSTDanfe(v, *g);
    return v;
}

// Gives origin and CSOSN joined, "0" and "101" as "0101", from the first group that has a CSOSN.
// Without one the text is empty, and so is the CST column when ImpCstComoCsosn is on.
QString TItensDanfeBO::FRetornaCSTCSOSN(const nfe::TXMLICMS& Icms)
{
    const std::pair<QString, QString> grupos[] = {
        {Icms.Get_ICMSSN101()->Get_orig(), Icms.Get_ICMSSN101()->Get_CSOSN()},
        {Icms.Get_ICMSSN102()->Get_orig(), Icms.Get_ICMSSN102()->Get_CSOSN()},
        {Icms.Get_ICMSSN201()->Get_orig(), Icms.Get_ICMSSN201()->Get_CSOSN()},
        {Icms.Get_ICMSSN202()->Get_orig(), Icms.Get_ICMSSN202()->Get_CSOSN()},
        {Icms.Get_ICMSSN500()->Get_orig(), Icms.Get_ICMSSN500()->Get_CSOSN()},
        {Icms.Get_ICMSSN900()->Get_orig(), Icms.Get_ICMSSN900()->Get_CSOSN()},
    };
    for (const auto& [orig, csosn] : grupos)
        if (!csosn.isEmpty())
            return orig + csosn;
    return {};
}

void TItensDanfeBO::PTextoLotesItem(const nfe::TXMLTNFe& NFe, int Indice, QString& Texto)
{
    auto inf = NFe.Get_infNFe();
    auto prod = inf->Get_det()->Get_Item(Indice)->Get_prod();
    auto med = prod->Get_med();
    // Layouts other than 4.00 take the lots from the medicine group. In 4.00 the tracking group
    // goes first and the medicine group is read only when the first tracking entry is absent or
    // has no lot number.
    if (inf->Get_versao() != QLatin1String("4.00")) {
        for (int i = 0; i < med->Count(); ++i) {
            auto m = med->Get_Item(i);
            Texto += u' ' + textoLoteDanfe(m->Get_nLote(), m->Get_qLote(), m->Get_dFab(), m->Get_dVal());
        }
        return;
    }
    auto rastro = prod->Get_rastro();
    if (rastro->Count() > 0 && !rastro->Get_Item(0)->Get_nLote().isEmpty()) {
        for (int i = 0; i < rastro->Count(); ++i) {
            auto r = rastro->Get_Item(i);
            Texto += QStringLiteral(" / ") + textoLoteDanfe(r->Get_nLote(), r->Get_qLote(), r->Get_dFab(), r->Get_dVal());
        }
    } else if (med->Count() > 0 && !med->Get_Item(0)->Get_nLote().isEmpty()) {
        for (int i = 0; i < med->Count(); ++i) {
            auto m = med->Get_Item(i);
            Texto += QStringLiteral(" / ") + textoLoteDanfe(m->Get_nLote(), m->Get_qLote(), m->Get_dFab(), m->Get_dVal());
        }
    }
}

QString TItensDanfeBO::PTextoCodigoANP(const QString& Texto, const QString& CodigoANP, bool ImpDescCodANP)
{
    if (CodigoANP.isEmpty() || !ImpDescCodANP)
        return Texto;
    // The code must stay a pure suffix with a hyphen in it: FDescricaoItem finds the added part by
    // length, and PPosicionaRefFabricante cuts it at the hyphen.
    return Texto + QStringLiteral(" - Cód. ANP ") + CodigoANP;
}

int TItensDanfeBO::FLarguraRefFabricante(bool ImpReferencia, bool Paisagem, bool ImpDescontoItem)
{
    // These widths serve to place the manufacturer's reference. The wrap itself takes its width
    // from FLarguraDescricao, so a change in one does not reach the other.
    if (ImpReferencia)
        return Paisagem ? 30 : 28;
    return ImpDescontoItem ? 31 : 43;
}

int TItensDanfeBO::FTamanhoUltimaPalavra(const QString& Texto, int Largura)
{
    // Counts the letters after the last blank within the first Largura characters, the part of a
    // word that the column edge would cut. "abc defgh" with Largura 6 gives "abc de" and so 2;
    // without a blank the result is 0.
    const QString inicio = Texto.left(Largura);
    const qsizetype branco = inicio.lastIndexOf(u' ');
    return branco < 0 ? 0 : int(inicio.size() - branco - 1);
}

int TItensDanfeBO::FEspacosRefFabricante(const QString& Cabeca, int Largura)
{
    // Imitates the wrap to find how full the last line of the head is, and returns the blanks that
    // fill it up. "PARAFUSO SEXTAVADO" with Largura 10: the first cut sees "PARAFUSO S", gives
    // back 1 letter and drops 9 characters; "SEXTAVADO" has 9, so 1 blank is returned. Largura
    // must be above 0, or the loop would cut nothing and not end.
    QString resto = Cabeca.trimmed();
    while (resto.size() > Largura) {
        qsizetype i = 0;
        while (i < resto.size() && resto[i] == u' ')
            ++i;
        resto = resto.mid(i);
        if (resto.size() <= Largura)
            break;
        // Drops the line up to and including its last blank, so the cut word opens the next line
        // whole. A line without a blank is dropped at the full width.
        resto = resto.mid(Largura - FTamanhoUltimaPalavra(resto, Largura));
    }
    return resto.size() < Largura ? int(Largura - resto.size()) : 0;
}

QString TItensDanfeBO::PPosicionaRefFabricante(const QString& Texto, bool ImpRefFabricante, bool ImpReferencia,
                                               bool Paisagem, bool ImpDescontoItem, const QString& TextoANP)
{
    // The marker is two backslashes. What precedes it is the head of the description, what follows
    // is the reference, which is pushed to the start of a new line by blanks.
    const QString marca = QStringLiteral("\\\\");
    const qsizetype posicao = Texto.indexOf(marca);
    if (!ImpRefFabricante || posicao < 0)
        return Texto;
    QString depois = Texto.mid(posicao + marca.size());
    const bool comANP = !TextoANP.isEmpty() && depois.contains(TextoANP);
    // The ANP text was appended last and therefore sits behind the reference. It is taken off here
    // and joined to the head below: "FILTRO \\AB12 - Cód. ANP 123" becomes the head "FILTRO - Cód.
    // ANP 123" and the reference "AB12".
    if (comANP)
        depois = depois.left(depois.lastIndexOf(TextoANP));
    const QString referencia = depois.trimmed();
    if (referencia.isEmpty())
        return Texto;
    QString cabeca = Texto.left(posicao);
    if (comANP)
        cabeca += TextoANP.mid(TextoANP.indexOf(u'-'));
    cabeca = cabeca.trimmed();
    const int largura = FLarguraRefFabricante(ImpReferencia, Paisagem, ImpDescontoItem);
    // That head has 21 characters, so with a width of 43 it gets 22 blanks before "AB12".
    return (cabeca + QString(FEspacosRefFabricante(cabeca, largura), u' ') + referencia).trimmed();
}

QString TItensDanfeBO::PTextoICMSUFDest(const QString& Texto, const nfe::TXMLICMSUFDest& Grupo)
{
    const double dest = F::FLerValorOuZero(Grupo.Get_vICMSUFDest());
    const double remet = F::FLerValorOuZero(Grupo.Get_vICMSUFRemet());
    // The FCP amount alone does not bring the text out: one of the two ICMS shares must be above
    // zero. Missing or unreadable amounts count as 0.
    if (dest <= 0 && remet <= 0)
        return Texto;
    QString t = Texto;
    const double fcp = F::FLerValorOuZero(Grupo.Get_vFCPUFDest());
    if (fcp > 0)
        t += QStringLiteral(" FCP UF Dest.: R$ ") + F::FFormataNumero(fcp, 2);
    t += QStringLiteral(" ICMS UF Dest.: R$ ") + F::FFormataNumero(dest, 2);
    t += QStringLiteral(" ICMS UF Orig.: R$ ") + F::FFormataNumero(remet, 2);
    return t;
}

QString TItensDanfeBO::PTextoICMSST(const QString& Texto, const nfe::TXMLICMS10& Grupo)
{
    const double base = F::FLerValorOuZero(Grupo.Get_vBCST());
    const double valor = F::FLerValorOuZero(Grupo.Get_vICMSST());
    // Base and value must both be above zero. FDescricaoItem passes the ICMS10 group, so ST held
    // in another group adds no text.
    if (base <= 0 || valor <= 0)
        return Texto;
    return Texto + QStringLiteral(" BC. ICMS ST: R$") + F::FFormataNumero(base, 2) + QStringLiteral(" VLR. ICMS ST: R$") +
           F::FFormataNumero(valor, 2);
}

int TItensDanfeBO::FLarguraDescricao(const TOpcoesDanfe& Opcoes, const QString& Projeto)
{
    const bool paisagem = TProjetoDanfe::FPaisagem(Projeto);
    // The discount columns decide first, whatever the orientation. Without them portrait has one
    // width, and the reference matters in landscape only.
    if (Opcoes.ImpDescontoItem)
        return Opcoes.ImpReferencia ? 28 : 43;
    if (!paisagem)
        return 51;
    return Opcoes.ImpReferencia ? 30 : 33;
}

QString TItensDanfeBO::FDescricaoItem(const nfe::TXMLTNFe& NFe, int Indice, const TOpcoesDanfe& Opcoes,
                                      const QString& Projeto)
{
    auto det = NFe.Get_infNFe()->Get_det()->Get_Item(Indice);
    auto prod = det->Get_prod();
    QString adicional = u' ' + det->Get_infAdProd();
    // An additional text that is just "/" counts as none. Otherwise its first underscore becomes a
    // blank and later ones stay.
    if (adicional.trimmed() == QLatin1String("/")) {
        adicional.clear();
    } else {
        const qsizetype sublinhado = adicional.indexOf(u'_');
        if (sublinhado >= 0)
            adicional[sublinhado] = u' ';
    }
    QString texto = (prod->Get_xProd() + u' ' + adicional).trimmed();
    auto med = prod->Get_med();
    if (med->Count() > 0 || prod->Get_rastro()->Count() > 0) {
        if (med->Count() > 0) {
            // The price is taken from the first medicine entry and printed as the XML writes it,
            // with the decimal point.
            const QString pmc = med->Get_Item(0)->Get_vPMC();
            if (!pmc.isEmpty() && pmc != QLatin1String("0.00"))
                texto = (texto + QStringLiteral(" PMC: R$ ") + pmc).trimmed();
        }
        PTextoLotesItem(NFe, Indice, texto);
    }
    const QString codigoANP = prod->Get_comb()->Get_cProdANP();
    const QString comANP = PTextoCodigoANP(texto, codigoANP, Opcoes.ImpDescCodANP);
    // What PTextoCodigoANP added, or an empty text when it added nothing.
    const QString textoANP = comANP.mid(texto.size());
    texto = PPosicionaRefFabricante(comANP, Opcoes.ImpRefFabricante, Opcoes.ImpReferencia,
                                    TProjetoDanfe::FPaisagem(Projeto), Opcoes.ImpDescontoItem, textoANP);
    auto imposto = det->Get_imposto();
    // The tax texts come after the reference has been placed; added earlier, they would stand
    // behind the marker and be taken for part of the reference.
    texto = PTextoICMSUFDest(texto, *imposto->Get_ICMSUFDest());
    texto = PTextoICMSST(texto, *imposto->Get_ICMS()->Get_ICMS10());
    return texto;
}

TItensDanfe TItensDanfeBO::FMontaItens(const nfe::TXMLTNFe& NFe, const TOpcoesDanfe& Opcoes, const QString& Projeto,
                                       bool Imprimir, const TNotaItensDanfe& Nota)
{
    TItensDanfe r;
    auto dets = NFe.Get_infNFe()->Get_det();
    const int largura = FLarguraDescricao(Opcoes, Projeto);
    int contador = 1;
    for (int i = 0; i < dets->Count(); ++i) {
        auto det = dets->Get_Item(i);
        auto prod = det->Get_prod();
        TLinhaDanfe l;
        // Seq counts printed rows, Item keeps the number from the XML. An item wrapped into three
        // lines takes Seq 1 to 3, and the next item starts at 4.
        l.Seq = contador;
        l.Item = det->Get_nItem();
        l.cProd = prod->Get_cProd();

        if (!Imprimir && !Nota.DispensaVerificacao) {
            auto pertence = [&](auto campo) {
                return std::any_of(Nota.Itens.begin(), Nota.Itens.end(),
                                   [&](const TItemNotaDanfe& item) { return campo(item) == l.cProd; });
            };
            // The product code may match a stored reference only when references are printed; a
            // stored code matches in both cases. With an empty Itens the first product already
            // raises, which DispensaVerificacao avoids.
            const bool achou =
                (Opcoes.ImpReferencia && pertence([](const TItemNotaDanfe& item) { return item.Referencia; })) ||
                pertence([](const TItemNotaDanfe& item) { return item.CodProd; });
            if (!achou)
                throw Exception(QStringLiteral("Ao tentar imprimir o produto ") + l.cProd + u'-' + prod->Get_xProd() +
                                QStringLiteral("indentificou-se que o mesmo não pertence a nota ") + Nota.NumNF);
        }

        l.vDescItem = F::FFormataValor(prod->Get_vDesc(), 2, true);
        QStringList linhas;
        F::PQuebraTexto(linhas, FDescricaoItem(NFe, i, Opcoes, Projeto), largura);
        // value(0) gives an empty text when the description is blank and the wrap returned no
        // line.
        l.xProd = linhas.value(0);
        l.Ncm = prod->Get_NCM();
        l.cfop = prod->Get_CFOP();
        l.uCom = prod->Get_uCom();
        l.qCom = F::FFormataValor(prod->Get_qCom(), Opcoes.DecimaisQtde);
        l.vUnCom = F::FFormataValor(prod->Get_vUnCom(), Opcoes.DecimaisPreco);
        l.vUnTrib = F::FFormataValor(prod->Get_vUnTrib(), Opcoes.DecimaisPreco);
        l.vTotal = F::FFormataValor(prod->Get_vProd(), 2);
        // A blank discount counts as 0; "100.00" less "10.50" prints "89,50".
        l.vTotalLiqProd = F::FFormataNumero(F::FLerValor(prod->Get_vProd()) - F::FLerValor(prod->Get_vDesc()), 2);

        auto imposto = det->Get_imposto();
        const TValoresIcmsDanfe icms = PRetornaValoresICMS(*imposto->Get_ICMS());
        l.Iva = QStringLiteral("0,00");
        // The texts are compared, not the amounts: "0" is the initial value of a group without ST,
        // while "0.00" passes the test.
        if (Opcoes.SubsTribSaida && (icms.BaseST != QLatin1String("0") || icms.ValorST != QLatin1String("0")))
            l.Iva = F::FFormataNumero(F::FLerValorOuZero(icms.Mva), 2);
        // The sums take the XML amounts, not the formatted ones, and blank texts add 0. ST is
        // added before the "060" case below, so it counts even where the row shows "0,00".
        r.SomaIcms += F::FLerValorOuZero(icms.Valor);
        r.SomaST += F::FLerValorOuZero(icms.ValorST);
        l.cst = Opcoes.ImpCstComoCsosn ? FRetornaCSTCSOSN(*imposto->Get_ICMS()) : icms.Cst;
        l.vbcIcms = F::FFormataValor(icms.Base, 2, true);
        l.vIcms = F::FFormataValor(icms.Valor, 2, true);
        // Compares the text chosen above with its origin digit, so it stands for origin 0 with CST
        // 60.
        if (l.cst != QLatin1String("060")) {
            l.vBcIcmsST = F::FFormataValor(icms.BaseST, 2);
            l.vIcmsST = F::FFormataValor(icms.ValorST, 2);
        } else {
            l.vBcIcmsST = QStringLiteral("0,00");
            l.vIcmsST = QStringLiteral("0,00");
        }
        l.AliqIcms = F::FFormataValor(icms.Aliquota.isEmpty() ? QStringLiteral("0.00") : icms.Aliquota, 2);
        auto ipi = imposto->Get_IPI()->Get_IPITrib();
        // Without the decimals option the rate is rounded to a whole number: 9.75 prints "10".
        l.AliqIpi = F::FFormataValor(ipi->Get_pIPI(), Opcoes.ImpDecimaisIPI ? 2 : 0, true);
        l.vIpi = F::FFormataValor(ipi->Get_vIPI(), 2);
        const QString infAdProd = det->Get_infAdProd();
        // mid(11) skips the 11 characters of the marker, counted from the start of the text:
        // "/Qtde/Adic:5.5" gives "5,50".
        if (!Nota.Itens.isEmpty() && infAdProd.contains(QLatin1String("/Qtde/Adic:")))
            l.QtdAdc = F::FFormataValor(infAdProd.mid(11), 2);
        r.Linhas << l;
        ++contador;
        for (qsizetype k = 1; k < linhas.size(); ++k) {
            TLinhaDanfe c;
            c.Seq = contador++;
            QString linha = linhas[k];
            qsizetype b = 0;
            // The wrap keeps runs of blanks, so a piece can begin with some; they are removed to
            // align the row on the left.
            while (b < linha.size() && linha[b] == u' ')
                ++b;
            c.xProd = linha.mid(b);
            r.Linhas << c;
        }
    }
    return r;
}

void TItensDanfeBO::PPreenchePaginas(QList<TLinhaDanfe>& Linhas, int PrimeiraPagina, int DemaisPaginas)
{
    const int vazias = TProjetoDanfe::FLinhasVazias(int(Linhas.size()), PrimeiraPagina, DemaisPaginas);
    // Carries on from the last row, or starts at 1 when the list is empty.
    int seq = Linhas.isEmpty() ? 0 : Linhas.last().Seq;
    for (int i = 0; i < vazias; ++i) {
        TLinhaDanfe vazia;
        vazia.Seq = ++seq;
        Linhas << vazia;
    }
}
