/*
 * Turns a sale held in memory into a complete DANFE document with placeholders where the
 * authorised number and key would be, then draws it on screen or sends it straight to the printer.
 * A builder object fills one document in fixed steps, reading options and tables first, then
 * items, then the parameters of each block of the page. Later steps depend on what earlier ones
 * left in shared members, such as the item totals, the recipient's city and the purchase-return
 * flag, so the steps cannot be reordered freely. The static rules at the top take plain arguments
 * and touch no database, which lets the builder call them through its private base.
 */
#include "nfe/danfe/danfe_previa.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_texto.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/itens/item.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/grades/grade_dao.h"
#include "nfe/danfe/desenho_danfe.h"
#include "nfe/danfe/formatos_danfe.h"
#include "nfe/danfe/termo_agrotoxico.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paramsped.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradiv.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "printing/impressao_desenhada.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/grades/subgrade_dao.h"

#include <QDate>
#include <QFile>
#include <QTime>

namespace danfePreviaDetalhe {

QString valor(double V, int Decimais) { return TFormatosDanfe::FFormataNumero(V, Decimais); }
QString valor2(double V) { return valor(V, 2); }

QString cidadePrevia(TSQLConnection* Conexao, const QString& CodCidade)
{
    return TCidadesDao(Conexao).RetornaNomeCidade(CodCidade).trimmed();
}

// Tests a stored flag: outer spaces are ignored but case is not, so "S " is true while "s", "N"
// and an empty text are false.
bool sim(const QString& Texto) { return Texto.trimmed() == QLatin1String("S"); }

QString grade(const TItem& Item)
{
    // When the item has a stock variation, its grid code wins even if it is blank. The result is
    // not trimmed, and the same untrimmed text is the key under which the grid names are stored
    // and looked up.
    if (const auto& v = Item.GetEstoqueVariacao())
        return v->Codgrade();
    return Item.GetCodGrade();
}

}  // namespace danfePreviaDetalhe

using namespace danfePreviaDetalhe;

// Strips the trailing spaces the wrapping may leave on each line. Leading spaces stay, so the one
// FMontaItens puts before a description is not removed here.
QStringList TDanfePreviaBO::PQuebraTextoPrevia(const QString& Texto, int Largura)
{
    QStringList linhas;
    TFormatosDanfe::PQuebraTexto(linhas, Texto, Largura);
    for (QString& l : linhas) {
        while (l.endsWith(u' '))
            l.chop(1);
    }
    return linhas;
}

// The rice ICMS flag is tested first and gives "4" whatever adjustment code the operation stores.
// FMontaItens uses the result to choose the NCM, and PTransporte to choose the freight mode.
QString TDanfePreviaBO::FTipoAjuste(const TCdoperc& Op)
{
    if (sim(Op.GetAntecipaicmsarroz()))
        return QStringLiteral("4");
    return Op.GetNfeajuste().trimmed();
}

// Each later test overwrites the earlier result, so a return ("4") beats an adjustment ("3"),
// which beats a complement ("2") or a normal note ("1"). For example, a complement with adjustment
// "1" on an operation of type "A" marked as a sales return goes from "2" to "3" and ends as "4". A
// symbolic return gives "4" for any operation type.
QString TDanfePreviaBO::FFinalidadeNFe(const TCdoperc& Op, bool Complemento)
{
    QString fin = Complemento ? QStringLiteral("2") : QStringLiteral("1");
    const QString ajuste = Op.GetNfeajuste().trimmed();
    if (ajuste == QLatin1String("1") || ajuste == QLatin1String("2") || ajuste == QLatin1String("3")
        || sim(Op.GetAntecipaicmsarroz()))
        fin = QStringLiteral("3");
    const QString tipo = Op.GetTpoperacao().trimmed();
    if ((tipo == QLatin1String("A") && sim(Op.GetDevvenda())) || (tipo == QLatin1String("B") && sim(Op.GetDevcmp()))
        || sim(Op.GetDevolucaosimbolica()) || (tipo == QLatin1String("A") && sim(Op.GetDevolucaovariospedidos())))
        fin = QStringLiteral("4");
    return fin;
}

// Decides by the first character of the operation code. "2" and "6" never print the vehicle, and
// anything other than "1" or "5", an empty code included, always does. With "1" or "5" the vehicle
// prints unless the branch's state is in the parameter, in which case both cities must match. So
// "5102" for a branch in RS, with RS in the list and different cities, gives false.
bool TDanfePreviaBO::FGeraVeiculoTransporte(const QString& Nop, const QString& UFFilial,
                                            const QString& EstadosParametro, const QString& CidadeFilial,
                                            const QString& CidadeCliente)
{
    const QChar d = Nop.trimmed().isEmpty() ? QChar() : Nop.trimmed().at(0);
    if (d == u'2' || d == u'6')
        return false;
    if (d != u'1' && d != u'5')
        return true;
    // The list is searched as plain text, so any separator between states works. The empty test
    // has to come first: contains() is true for an empty string, and a branch with no state would
    // otherwise fall through to the city comparison.
    if (UFFilial.trimmed().isEmpty() || !EstadosParametro.contains(UFFilial.trimmed()))
        return true;
    // The city codes are compared exactly as received, so the caller must trim both, as
    // PTransporte does. Two empty codes count as the same city.
    return CidadeFilial == CidadeCliente;
}

QString TDanfePreviaBO::TextoICMSUFDestItem(const TICMS& Icms)
{
    QString t;
    const auto m = [](double V) { return formatoBR::numero(V, 2); };
    if (Icms.GetVlrFCPUFDest() > 0)
        t += QStringLiteral(" FCP UF Dest.: R$ ") + m(Icms.GetVlrFCPUFDest());
    // One positive share is enough to print both, so the other may appear as zero beside it.
    if (Icms.GetVlrIcmsUfDest() > 0 || Icms.GetVlrIcmsUfOrig() > 0)
        t += QStringLiteral(" ICMS UF Dest.: R$ ") + m(Icms.GetVlrIcmsUfDest()) + QStringLiteral(" ICMS UF Orig.: R$ ")
             + m(Icms.GetVlrIcmsUfOrig());
    return t;
}

// Builds the FCP passage that PDadosAdicionais appends to the additional data, which is why each
// part starts with its own separator. The no-charge text is a fallback that appears only when not
// a single total was printed.
QString TDanfePreviaBO::TextoFCPTotais(TVendaNF& Venda, const QString& TextoNaoCobranca)
{
    QString t;
    if (Venda.GetTotalFCPUFDest() > 0)
        t += QStringLiteral(" FCP UF Dest.: R$ ") + valor2(Venda.GetTotalFCPUFDest());
    if (Venda.GetTotalIcmsUfDest() > 0 || Venda.GetTotalIcmsUfOrig() > 0)
        t += QStringLiteral(" ICMS UF Dest.: R$ ") + valor2(Venda.GetTotalIcmsUfDest())
             + QStringLiteral(" ICMS UF Orig.: R$ ") + valor2(Venda.GetTotalIcmsUfOrig());
    if (Venda.GetTotalFCP() > 0.0001)
        t += QStringLiteral("; Tot.FCP: R$") + valor2(Venda.GetTotalFCP());
    // The FCP of a return is considered only when there is no FCP-ST total, so the two never
    // appear together.
    if (Venda.GetTotalFCPST() > 0)
        t += QStringLiteral("; Tot.FCP-ST: R$ ") + valor2(Venda.GetTotalFCPST());
    else if (Venda.GetTotalFCPDevolucao() > 0.0001)
        t += QStringLiteral("; Tot.FCP: R$") + valor2(Venda.GetTotalFCPDevolucao());
    if (t.isEmpty())
        t = TextoNaoCobranca.trimmed();
    return t;
}

// In landscape the sentence is split over two lines, filling the first up to 90 characters word by
// word. With a company name of 20 characters the fixed start takes 45, and the words up to
// "FISCAL" bring it to 85. "ELETRÔNICA" would make 96, so it opens the second line. The company
// name itself is never cut, so a long one can pass 90 on its own.
void TDanfePreviaBO::PTextoRecebemos(const QString& Empresa, bool Paisagem, QString& Texto, QString& Texto2)
{
    // Cleared first because the portrait branch returns without writing the second line, and the
    // caller's variable could hold older text.
    Texto2.clear();
    if (!Paisagem) {
        Texto = QStringLiteral("RECEBEMOS DE ") + Empresa
                + QStringLiteral(" OS PRODUTOS E/OU SERVIÇOS CONSTANTES NA NOTA FISCAL ELETRÔNICA AO LADO");
        return;
    }
    Texto = QStringLiteral("RECEBEMOS DE ") + Empresa + QStringLiteral(" OS PRODUTOS");
    const QStringList palavras = {QStringLiteral("E/OU"), QStringLiteral("SERVIÇOS"), QStringLiteral("CONSTANTES"),
                                  QStringLiteral("NA"),   QStringLiteral("NOTA"),     QStringLiteral("FISCAL"),
                                  QStringLiteral("ELETRÔNICA"), QStringLiteral("AO"), QStringLiteral("LADO")};
    // Once a word fails to fit, all the following ones go to the second line. Without this flag a
    // shorter word could still slip into the first: after 85 characters "ELETRÔNICA" does not fit
    // but "AO" would, at 88, and the sentence would be out of order.
    bool cabe = true;
    for (const QString& p : palavras) {
        if (cabe && Texto.size() + 1 + p.size() <= 90)
            Texto += u' ' + p;
        else {
            cabe = false;
            Texto2 += (Texto2.isEmpty() ? QString() : QStringLiteral(" ")) + p;
        }
    }
}

// Makes one full line for each item that is not cancelled, plus continuation lines for the
// description that does not fit, and adds up the discount, product and deferral totals on the way.
// NCMs, grid names and serial numbers come ready in the maps, so nothing is read from the database
// here. A null operation is accepted and turns off the rules that depend on it; a sale without an
// item list gives an empty result.
TItensDanfePrevia TDanfePreviaBO::FMontaItens(TVendaNF& Venda, const TOpcoesDanfePrevia& Opcoes, const TCdoperc* Op,
                                               const QMap<QString, QString>& NCMs, const QMap<QString, QString>& Grades,
                                               const QMap<int, QString>& Series)
{
    const TOpcoesDanfe& o = Opcoes.Danfe;
    TItensDanfePrevia r;
    if (!Venda.vItens)
        return r;
    const QString tipoAjuste = Op ? FTipoAjuste(*Op) : QString();
    // Passing false for the complement is harmless: that argument only chooses between "1" and
    // "2", and the only answer that matters here is "4".
    const bool finalidade4 = Op && FFinalidadeNFe(*Op, false) == QLatin1String("4");
    const bool tipoC = Op && Op->GetTpoperacao().trimmed() == QLatin1String("C");
    const bool devCmp = Op && sim(Op->GetDevcmp());
    // Characters available for the description. Printing the item discount without the reference
    // narrows it to 43 in either orientation; otherwise it is 33 in landscape and 51 in portrait.
    const int largura = !o.ImpReferencia && o.ImpDescontoItem ? 43 : (o.DanfePaisagem ? 33 : 51);
    const auto notas = [](double V) { return formatoBR::numero(V, 2); };
    int seq = 0;
    for (const auto& ptr : Venda.vItens->Itens()) {
        TItem& item = *ptr;
        // Skipped before the counter moves, so a cancelled item leaves no gap in the sequence and
        // adds nothing to the totals.
        if (item.GetStatus() == pedidos::tsCancelado)
            continue;
        const TProduto* produto = item.GetProduto().get();
        const bool servico = produto && produto->GetTipoprod() == QLatin1String("S");
        const TImposto& imp = *item.GetImpostos();
        const TICMS* icms = imp.GetICMS();
        TLinhaDanfe l;
        // The sequence counts printed lines, not items: if the first item takes three lines they
        // are numbered 1 to 3, and the second item starts at 4.
        l.Seq = ++seq;
        // Code.
        l.cProd = produto ? (o.ImpReferencia ? produto->GetReferencia() : produto->GetCodprod()) : QString();
        const QString codGrade = grade(item);
        // A blank grid is written as "0000" so that the code keeps its grid suffix: product "1234"
        // without a grid prints as "12340000".
        if (o.ConcatenarProdutoGrade > 0)
            l.cProd += codGrade.trimmed().isEmpty() ? QStringLiteral("0000") : codGrade;
        // Discount.
        l.vDescItem = valor2(item.GetDesconto());
        // The discount is per unit and the apportioned part is for the whole item, so 10 units at
        // 0.50 with 2.00 apportioned add 7.00. TotalProdutos gathers net values, and PTotais adds
        // this discount back to reach the gross value of the products.
        r.DescontoItens += item.GetQuantidade() * item.GetDesconto() + item.GetDescontoRateado();
        if (!servico)
            r.TotalProdutos += item.GetTotalLiquido();
        // Description.
        QString d;
        // With the three-description option the text is the three fields joined by spaces, and the
        // serial numbers are not printed.
        if (Opcoes.Produto3Descricoes && produto)
            d = QStringList{produto->GetDescricao(), produto->GetDescricao2(), produto->GetDescricao3()}.join(u' ');
        else {
            d = u' ' + (produto ? produto->GetDescricao() : QString());
            if (produto && produto->GetControleserie().trimmed() == QLatin1String("S"))
                d += QStringLiteral(" No.Serie(s) - ") + Series.value(item.GetIdItem());
        }
        // A grid missing from the map prints nothing. PLerTabelasItens stores only names that are
        // not blank, so this test also drops grids that have no name.
        if (Opcoes.DetalhaGradeSped && !codGrade.trimmed().isEmpty() && codGrade != QLatin1String("0000")
            && Grades.contains(codGrade))
            d += (o.ConcatenarProdutoGrade <= 0 ? QStringLiteral(" ") : QStringLiteral(" - ")) + Grades.value(codGrade);
        // Tax notes.
        if (icms) {
            if (icms->GetBaseICMSST() > 0 && icms->GetValorICMSST() > 0)
                d += QStringLiteral(" BC. ICMS ST: R$") + notas(icms->GetBaseICMSST()) + QStringLiteral(" VLR. ICMS ST: R$")
                     + notas(icms->GetValorICMSST());
            // Values up to 0.001 count as zero, and all three must exceed it, so the note never
            // appears with one of its figures missing.
            if (const TFCP* f = icms->GetFCP(); f && f->GetBase() > 0.001 && f->GetAliquota() > 0.001 && f->GetValor() > 0.001)
                d += QStringLiteral(" B.C.FCP: R$") + notas(f->GetBase()) + QStringLiteral("; Alq.FCP: ")
                     + notas(f->GetAliquota()) + QStringLiteral("; Vlr.FCP: R$") + notas(f->GetValor());
            const TFCP* st = icms->GetFCPST();
            // The FCP of a return is printed only when the FCP-ST note is not, and only for a
            // purchase return by a branch under the Simples regime.
            if (st && st->GetBase() > 0 && st->GetAliquota() > 0 && st->GetValor() > 0)
                d += QStringLiteral(" B.C.FCP-ST: R$") + notas(st->GetBase()) + QStringLiteral("; Alq.FCP-ST: ")
                     + notas(st->GetAliquota()) + QStringLiteral("; Vlr.FCP-ST: R$") + notas(st->GetValor());
            else if (Opcoes.RegimeSimples && devCmp && icms->GetFCP() && icms->GetFCP()->GetValorDevol() > 0.001) {
                const TFCP* f = icms->GetFCP();
                d += QStringLiteral(" B.C.FCP: R$") + notas(f->GetBaseDevol()) + QStringLiteral("; Alq.FCP: ")
                     + notas(f->GetAliquotaDevol()) + QStringLiteral("; Vlr.FCP: R$") + notas(f->GetValorDevol());
            }
            const qsizetype sub = d.indexOf(u'_');
            if (sub >= 0)
                d[sub] = u' ';
            d += TextoICMSUFDestItem(*icms);
            // The first digit of the CST is the origin of the goods, so only the last two are
            // compared and both "051" and "151" match. The count and the sum kept here become the
            // deferral sentence that PDadosAdicionais writes.
            if (icms->GetCST().right(2) == QLatin1String("51") && icms->GetPercDiferimento() > 0.0001) {
                d += QStringLiteral(" Perc. Diferim. ") + formatoBR::numero(icms->GetPercDiferimento(), 4, false)
                     + QStringLiteral("%") + QStringLiteral(" Vlr. Diferido R$") + notas(icms->GetVlrICMSDiferido());
                ++r.ItensDiferidos;
                r.TotalDiferido += icms->GetVlrICMSDiferido();
            }
        }
        const QStringList linhas = PQuebraTextoPrevia(d, largura);
        // value(0) gives an empty text if the wrapping returned no line, where indexing would be
        // invalid.
        l.xProd = linhas.value(0);
        // NCM.
        l.Ncm = QStringLiteral("00");
        // "00" stays for services, for items without a product, for adjustments "1" and "2", and
        // for operations of type "C" unless they are returns of purpose "4". Adjustments "3" and
        // "4" do not suppress the NCM. A classification missing from the map also gives "00".
        if (!servico && (!tipoC || finalidade4) && tipoAjuste != QLatin1String("1") && tipoAjuste != QLatin1String("2")
            && produto)
            l.Ncm = NCMs.value(produto->GetCodclasfis(), QStringLiteral("00"));
        l.cfop = imp.GetCFOP();
        l.uCom = item.GetUnidade();
        l.qCom = valor(item.GetQuantidade(), o.DecimaisQtde);
        l.vUnTrib = valor(item.GetPrecoVenda(), o.DecimaisPreco);
        l.vTotal = valor2(item.GetTotalBruto());
        l.vTotalLiqProd = valor2(item.GetTotalLiquido());
        // Services keep this field empty. The option decides whether the column shows the CSOSN or
        // the CST.
        if (!servico && icms)
            l.cst = o.ImpCstComoCsosn ? icms->GetCSOSN() : icms->GetCST();
        l.vbcIcms = valor2(icms ? icms->GetBase() : 0);
        l.vIcms = valor2(icms ? icms->GetValor() : 0);
        // The test is made on the code as printed. With "060" the ST base and value columns show
        // zero, but the ST note in the description still uses the real figures, since it was
        // written earlier from the tax itself.
        const bool cst60 = l.cst == QLatin1String("060");
        const double baseSt = icms && !cst60 ? icms->GetBaseICMSST() : 0;
        const double valorSt = icms && !cst60 ? icms->GetValorICMSST() : 0;
        l.vBcIcmsST = valor2(baseSt);
        l.vIcmsST = valor2(valorSt);
        l.AliqIcms = valor2(icms ? icms->GetAliquota() : 0);
        // The margin is shown only if the option is on and there is an ST base or value. It looks
        // at the tax's own figures, not at the zeroed ones above, so an item with "060" can still
        // show it.
        l.Iva = o.SubsTribSaida && icms && (icms->GetBaseICMSST() != 0 || icms->GetValorICMSST() != 0)
                    ? formatoBR::numero(icms->GetPercMVAICMSST(), 2)
                    : QStringLiteral("0,00");
        const TIPI* ipi = imp.GetIPI();
        l.AliqIpi = o.ImpDecimaisIPI ? valor2(ipi ? ipi->GetAliquota() : 0)
                                     : valor(ipi ? ipi->GetAliquota() : 0, 0);
        l.vIpi = valor2(ipi ? ipi->GetValor() : 0);
        r.Linhas << l;
        // The rest of the description goes on lines that carry only a sequence number and text;
        // their other fields keep their defaults, so no value is printed twice.
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            TLinhaDanfe c;
            c.Seq = ++seq;
            c.xProd = linhas[i];
            r.Linhas << c;
        }
    }
    return r;
}

// Pads the list so that the pages come out full. The capacities must equal LinhasPrimeiraPagina
// and LinhasDemaisPaginas set in PMontarItens, or the padding and the drawn pages would no longer
// agree.
void TDanfePreviaBO::PPreenchePaginasPrevia(QList<TLinhaDanfe>& Linhas, bool Paisagem)
{
    TItensDanfeBO::PPreenchePaginas(Linhas, FBasePagina(Paisagem) - 2, Paisagem ? 21 : 31);
}

namespace danfePreviaDetalhe {

// The preview document built one block at a time; each step reads what the
// earlier ones left in the members, in the order of the document. It reaches
// the preview's static helpers as its base.
class TMontagemDanfePrevia : private TDanfePreviaBO {
public:
    // Keeps the connection and the sale without owning them, so both must outlive the builder.
    TMontagemDanfePrevia(TSQLConnection* C, TVendaNF& V) : Conexao(C), Venda(V) {}

    // The order is a requirement. PLerTabelasItens needs the options, PEmitente uses the company
    // name set by PRecebimento, PTotais uses the sums of PMontarItens, PTransporte needs the city
    // found by PDestinatario, and PDadosAdicionais needs the client data and the flag set by
    // PTotais.
    TDocumentoDanfe Montar()
    {
        PLerOpcoes();
        PLerTabelasItens();
        PMontarItens();
        PRecebimento();
        PEmitente();
        POperacao();
        PDestinatario();
        PPagamentos();
        PTotais();
        PTransporte();
        PServicos();
        PDadosAdicionais();
        // A member is not moved automatically on return, so std::move avoids copying the whole
        // document. It also empties the builder, which therefore serves for a single call.
        return std::move(documento);
    }

private:
    // The DANFE options, the NF-e settings, the branch and the operation of the sale.
    void PLerOpcoes();
    // The NCMs of the products' classifications, the grids' names and the serial numbers of the items.
    void PLerTabelasItens();
    // The item lines in pages, the project that prints them and its rows.
    void PMontarItens();
    // The receipt stub and the placeholders of number and key.
    void PRecebimento();
    // The issuer.
    void PEmitente();
    // The operation and the dates.
    void POperacao();
    // The recipient.
    void PDestinatario();
    // The payments.
    void PPagamentos();
    // The totals.
    void PTotais();
    // The carrier, the freight mode, the vehicle and the volumes.
    void PTransporte();
    // The services and the retentions.
    void PServicos();
    // The additional data, the kind of document and the logo.
    void PDadosAdicionais();

    TSQLConnection* Conexao;
    TVendaNF& Venda;
    // These initialisers run in the order of declaration: this one reads Venda, codEmpresa reads
    // this one, and parametros reads Conexao. Moving a member above the one it reads would use it
    // before it has a value. Null when the sale has no header, in which case the branch code is
    // empty.
    const TPedidoc* cab = Venda.vCabecalho.get();
    const QString codEmpresa = cab ? cab->GetCodempresa() : QString();
    TParametrosBO* parametros = TParametrosBO::get(Conexao);
    TOpcoesDanfePrevia op;
    std::shared_ptr<const TParanfe> paranfe;
    QMap<QString, QString> filial;
    // Null when the sale has no header, so later steps must test it, or test devCmp, which is true
    // only when the operation exists.
    std::unique_ptr<TCdoperc> oper;
    QMap<QString, QString> ncms, grades;
    QMap<int, QString> series;
    TDocumentoDanfe documento;
    bool paisagem = false;
    // Kept after the lines are copied to the document, because PTotais and PDadosAdicionais still
    // need its totals.
    TItensDanfePrevia itens;
    int base = 0;
    QString empresa;
    // Filled by PDestinatario; PDadosAdicionais reads it again to know whether the client is an
    // ICMS contributor.
    QMap<QString, QString> cli;
    QString cidadeCliente;
    bool devCmp = false;
};

void TMontagemDanfePrevia::PLerOpcoes()
{
    op.Danfe = TOpcoesDanfeBO::Ler(codEmpresa, Conexao);
    op.Produto3Descricoes = sim(parametros->RetornaParanf()->GetProduto3descricoes());
    // A branch without SPED parameters leaves the grid detail option at its default value.
    if (const auto sped = parametros->BuscaParamsped(codEmpresa))
        op.DetalhaGradeSped = sim(sped->GetSpeddetalhamentodegrade());
    paranfe = parametros->RetornaParanfe(codEmpresa);

    filial = TFiliaisDao(Conexao).RetornaDadosDanfe(codEmpresa);
    op.RegimeSimples = sim(filial.value(QStringLiteral("REGIMETRIBUTARIO")));
    oper = cab ? TCdopercDaoImpl(Conexao).BuscaPorCodigo(cab->GetCodoper()) : std::unique_ptr<TCdoperc>();
}

// Gathers every lookup the item lines need, so that FMontaItens can work from maps alone.
// Cancelled items are read as well; their entries simply go unused, unless another item shares
// them.
void TMontagemDanfePrevia::PLerTabelasItens()
{
    // The NCMs of the products' classifications and the grids' names.
    TClasfiscDao classificacoes(Conexao);
    grades::TGradeDaoImpl gradesDao(Conexao);
    // The same choice of separator FMontaItens makes between description and grid, so a composed
    // name is divided in the same way as the text around it.
    const QString separadorGrade = op.Danfe.ConcatenarProdutoGrade <= 0 ? QStringLiteral(" ") : QStringLiteral(" - ");
    for (const auto& item : Venda.vItens ? Venda.vItens->Itens() : QList<std::shared_ptr<TItem>>()) {
        if (const auto& p = item->GetProduto(); p && cab && p->GetControleserie().trimmed() == QLatin1String("S")) {
            using G = TClassGerarXmlNfe;
            const QString id = QString::number(item->GetIdItem());
            QString s = G::FNumerosSerieItem(Conexao, cab->GetCodempresa(), cab->GetTipopedido(), cab->GetCodpedido(),
                                             p->GetCodprod(), id);
            // If this order has no serial numbers for the item and was imported from another, they
            // are looked up under the source order, with the same product and item number.
            if (s.isEmpty() && !cab->GetCodpedidoimportado().trimmed().isEmpty())
                s = G::FNumerosSerieItem(Conexao, cab->GetCodEmpresaImportado(), cab->GetTipopedidoimportado(),
                                         cab->GetCodpedidoimportado(), p->GetCodprod(), id);
            series[item->GetIdItem()] = s;
        }
        // Each classification is read once, however many items share it. One that has no NCM is
        // stored as "00", so it is not read again either.
        if (const auto& p = item->GetProduto(); p && !ncms.contains(p->GetCodclasfis()))
            ncms[p->GetCodclasfis()] =
                classificacoes.RetornaCodigoNcm(p->GetCodclasfis()).value_or(QStringLiteral("00")).trimmed();
        const QString g = grade(*item);
        if (op.DetalhaGradeSped && !g.trimmed().isEmpty() && !grades.contains(g)) {
            const QString nome = gradesDao.RetornaDescricaoDanfe(g).trimmed();
            if (!nome.isEmpty()) {
                grades[g] = nome;
            } else if (!gradesDao.ExisteGrade(g)) {
                // A composed grid: the names of its two subgrids.
                QStringList nomes;
                grades::TSubgradeDaoImpl subgrades(Conexao);
                for (int divisao = 1; divisao <= 2; ++divisao) {
                    // The code is cut into pairs of characters, one per division: "0102" asks for
                    // "01" in division 1 and "02" in division 2. This happens only when the whole
                    // code is not a registered grid; a registered one with a blank name stays
                    // without a name. A single name found is enough to store an entry.
                    const QString descricao = subgrades.RetornaDescricaoDivisao(g.mid(2 * (divisao - 1), 2), divisao);
                    if (!descricao.isEmpty())
                        nomes << descricao;
                }
                if (!nomes.isEmpty())
                    grades[g] = nomes.join(separadorGrade);
            }
        }
    }
}

void TMontagemDanfePrevia::PMontarItens()
{
    paisagem = op.Danfe.DanfePaisagem;
    itens = FMontaItens(Venda, op, oper.get(), ncms, grades, series);
    // The padding lines go into the document's own copy, so the list in itens keeps only real
    // lines.
    documento.Linhas = itens.Linhas;
    base = FBasePagina(paisagem);
    PPreenchePaginasPrevia(documento.Linhas, paisagem);
    documento.Projeto.Projeto = QStringLiteral("DanfeSemVlrFiscalReduzido") + (op.Danfe.ImpReferencia ? QStringLiteral("Ref") : QString());
    // The first page holds two lines fewer than the page base, the same figure
    // PPreenchePaginasPrevia uses for padding.
    documento.Projeto.LinhasPrimeiraPagina = base - 2;
    documento.Projeto.LinhasDemaisPaginas = paisagem ? 21 : 31;
    TProjetoDanfe::PVerificaProjeto(documento.Projeto.Projeto);

    TParametrosDanfe& p = documento.Parametros;
    // One more than the number of lines on the first page: with a base of 30 this says 29 while
    // LinhasPrimeiraPagina is 28.
    p[QStringLiteral("QtdProd")] = QString::number(base - 1);
    p[QStringLiteral("LinhaFinal")] = QStringLiteral("S");
    p[QStringLiteral("ImpCstComoCsosn")] = op.Danfe.ImpCstComoCsosn ? QStringLiteral("S") : QStringLiteral("N");
}

void TMontagemDanfePrevia::PRecebimento()
{
    TParametrosDanfe& p = documento.Parametros;
    // Receipt stub and placeholders.
    empresa = filial.value(QStringLiteral("RAZAOSOCIAL")).trimmed();
    // Both entries are created here and filled through references; in portrait the second stays
    // empty.
    PTextoRecebemos(empresa, paisagem, p[QStringLiteral("TextoRecebemos")], p[QStringLiteral("TextoRecebemos2")]);
    const QString numero = QStringLiteral("XXX.XXX.XXXXX");
    p[QStringLiteral("NroNfeRec")] = numero;
    p[QStringLiteral("NroNfe")] = numero;
    p[QStringLiteral("SerieNfeRec")] = QStringLiteral("XXX");
    // An access key has 44 digits and exists only for a numbered note, so a run of X of the same
    // length holds its place in the layout.
    p[QStringLiteral("ChaveAcesso")] = QString(44, u'X');
    p[QStringLiteral("CodBarra")] = QString(13, u'X');
    p[QStringLiteral("ChaveConting")] = QString(40, u'X');
    p[QStringLiteral("CodBarraConting")] = QString();
    // Unlike the stub, which shows XXX, the body of the note prints the series held by the sale.
    p[QStringLiteral("SerieNfe")] = Venda.Serie;
}

void TMontagemDanfePrevia::PEmitente()
{
    TParametrosDanfe& p = documento.Parametros;
    // Issuer.
    p[QStringLiteral("Emitente")] = empresa;
    // The whole address is a single parameter, with carriage returns separating its lines. The
    // labels are printed even when the field after them is empty.
    p[QStringLiteral("EndEmitente")] =
        QStringLiteral("Endereço: ") + filial.value(QStringLiteral("ENDERECO")).trimmed() + u' '
        + filial.value(QStringLiteral("NUMERO")).trimmed() + u' ' + filial.value(QStringLiteral("COMPLEMENTO")).trimmed()
        + QStringLiteral("\rBairro: ") + filial.value(QStringLiteral("BAIRRO")).trimmed() + QStringLiteral("\rCidade: ")
        + cidadePrevia(Conexao, filial.value(QStringLiteral("CODCIDADE"))) + QStringLiteral(" - UF: ")
        + filial.value(QStringLiteral("ESTADO")).trimmed() + QStringLiteral("\rFone: ")
        + FFormataTelefone(filial.value(QStringLiteral("TELEFONE"))) + QStringLiteral(" - CEP: ")
        + TFormatosDanfe::FFormataCEP(filial.value(QStringLiteral("CEP")).trimmed());
    p[QStringLiteral("CNPJ")] = TFormatosDanfe::FFormataCNPJ(filial.value(QStringLiteral("CGC")).trimmed());
    p[QStringLiteral("IE")] = filial.value(QStringLiteral("INSCEST")).trimmed();
    p[QStringLiteral("IEST")] = QString();
    p[QStringLiteral("CAMPOLIVRE1")] = op.Danfe.CampoLivre1;
    p[QStringLiteral("CAMPOLIVRE2")] = op.Danfe.CampoLivre2;
}

void TMontagemDanfePrevia::POperacao()
{
    TParametrosDanfe& p = documento.Parametros;
    // Operation and dates.
    if (oper) {
        // Joins the two codes and cleans what is left over: "5102" with an empty second code gives
        // "5102/" and then "5102", while "5102/" with "6102" gives "5102//6102" and then
        // "5102/6102".
        QString nop = oper->GetNop().trimmed() + u'/' + oper->GetNop2().trimmed();
        nop.remove(u' ');
        nop.replace(QStringLiteral("//"), QStringLiteral("/"));
        if (nop.endsWith(u'/'))
            nop.chop(1);
        p[QStringLiteral("NatOp")] = nop + u' ' + oper->GetDescricao().trimmed();
    }
    // Today's date in every layout version: a preview without dates helps nobody.
    p[QStringLiteral("dEmi")] = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    p[QStringLiteral("dSaiEnt")] = p[QStringLiteral("dEmi")];
    // The time is that of the preview itself, and the field is blank unless the option asks for
    // it.
    p[QStringLiteral("horaSaida")] = op.Danfe.ImpHoraSaida ? QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) : QString();
}

void TMontagemDanfePrevia::PDestinatario()
{
    TParametrosDanfe& p = documento.Parametros;
    // Recipient.
    const QString codCliente = cab ? cab->GetCodcliente() : QString();
    cli = TClienteDao(Conexao).RetornaDadosDanfe(codCliente);
    const QMap<QString, QString> comp = TCompclieDao(Conexao).RetornaEnderecoNFe(codCliente);
    // With the parameter at 1 the client's code goes before the name, joined by a hyphen.
    p[QStringLiteral("destxNome")] =
        paranfe->GetMostrarcodclientedanfe() == 1 ? codCliente + u'-' + cli.value(QStringLiteral("NOME")).trimmed()
                                                  : cli.value(QStringLiteral("NOME")).trimmed();
    const QString doc_ = cli.value(QStringLiteral("CGCCPF")).trimmed();
    // Only "J" is formatted as a CNPJ; any other value, blank included, is treated as a CPF. The
    // carrier in PTransporte uses the opposite default.
    p[QStringLiteral("destCNPJ")] = cli.value(QStringLiteral("PESSOA_FJ")).trimmed() == QLatin1String("J")
                                        ? TFormatosDanfe::FFormataCNPJ(doc_)
                                        : TFormatosDanfe::FFormataCPF(doc_);
    // The street decides for the whole address. If the complementary record has one, all the
    // address fields come from it, even those it leaves blank, so an address never mixes two
    // records.
    const bool usaComp = !comp.value(QStringLiteral("ENDERECONFE")).trimmed().isEmpty();
    const auto end = [&](const char* DeCliente, const char* DeComp) {
        return (usaComp ? comp.value(QLatin1String(DeComp)) : cli.value(QLatin1String(DeCliente))).trimmed();
    };
    p[QStringLiteral("destEnder")] = end("ENDERECO", "ENDERECONFE") + QStringLiteral(" , ") + end("NUMERO", "NUMERONFE") + u' ';
    p[QStringLiteral("destxBairro")] = end("BAIRRO", "BAIRRONFE");
    p[QStringLiteral("destCep")] = TFormatosDanfe::FFormataCEP(end("CEP", "CEPNFE"));
    p[QStringLiteral("destUF")] = end("ESTADO", "ESTADONFE");
    // Kept trimmed in a member because PTransporte compares it with the branch's city.
    cidadeCliente = end("CODCIDADE", "CODCIDADENFE");
    p[QStringLiteral("destxMun")] = cidadePrevia(Conexao, cidadeCliente);
    p[QStringLiteral("destFone")] = FFormataTelefone(cli.value(QStringLiteral("FONE")));
    p[QStringLiteral("destIE")] = cli.value(QStringLiteral("INSCEST")).trimmed();
    p[QStringLiteral("destEmail")] = cli.value(QStringLiteral("EMAIL")).trimmed();
}

// All twelve slots are blanked first, because two of the three cases below write only the first
// one and the others must not be left undefined.
void TMontagemDanfePrevia::PPagamentos()
{
    TParametrosDanfe& p = documento.Parametros;
    // Payments.
    for (int i = 0; i < 12; ++i)
        for (const char* s : {"indPag", "Venc", "Valor"})
            p[QLatin1String(s) + QString::number(i)] = QString();
    const QString codPrazo = cab ? cab->GetCodprazo().trimmed() : QString();
    const QMap<QString, QString> prazo = TCondpagDaoImpl(Conexao).RetornaDadosDanfe(codPrazo);
    // "000" prints as cash. A plan of more than 12 instalments does not fit the slots, so its
    // description takes the first. Everything else fills all 36 fields with X, even a plan of 3
    // instalments; a missing count reads as 0 and ends there too.
    if (codPrazo == QLatin1String("000"))
        p[QStringLiteral("indPag0")] = QStringLiteral("A VISTA");
    else if (prazo.value(QStringLiteral("NUMPARCELAS")).toInt() > 12)
        p[QStringLiteral("indPag0")] = prazo.value(QStringLiteral("DESCRICAO")).trimmed();
    else
        for (int i = 0; i < 12; ++i)
            for (const char* s : {"indPag", "Venc", "Valor"})
                p[QLatin1String(s) + QString::number(i)] = QStringLiteral("XXXXXXXX");
}

void TMontagemDanfePrevia::PTotais()
{
    TParametrosDanfe& p = documento.Parametros;
    // Totals.
    devCmp = oper && sim(oper->GetDevcmp());
    p[QStringLiteral("vBC")] = valor2(Venda.GetTotalBaseICMS());
    p[QStringLiteral("VICMS")] = valor2(Venda.GetTotalICMS());
    p[QStringLiteral("VBCST")] = valor2(Venda.GetTotalBaseICMSST());
    p[QStringLiteral("VST")] = valor2(Venda.GetTotalICMSST());
    // Gross value of the products: a net total of 93.00 with 7.00 of discount gives 100.00, and
    // the same 7.00 is shown in VDesc.
    p[QStringLiteral("VProd")] = valor2(itens.TotalProdutos + itens.DescontoItens);
    p[QStringLiteral("VFrete")] = valor2(cab ? cab->GetFrete() : 0);
    p[QStringLiteral("VSeg")] = valor2(cab ? cab->GetSeguro() : 0);
    p[QStringLiteral("VDesc")] = valor2(itens.DescontoItens);
    // On a purchase return the returned IPI is shown within the other expenses. PDadosAdicionais
    // can add a sentence that explains this sum.
    p[QStringLiteral("VOutro")] =
        valor2((cab ? cab->GetOutrasdespesas() : 0) + (devCmp ? Venda.GetTotalIPIDevolucao() : 0));
    p[QStringLiteral("VIPI")] = valor2(Venda.GetTotalIPI());
    p[QStringLiteral("VII")] = valor2(Venda.GetTotalII());
    p[QStringLiteral("VNF")] = valor2(Venda.TotalNF);
    p[QStringLiteral("vPis")] = valor2(Venda.GetTotalPIS());
    p[QStringLiteral("vCofins")] = valor2(Venda.GetTotalCOFINS());
}

void TMontagemDanfePrevia::PTransporte()
{
    TParametrosDanfe& p = documento.Parametros;
    // Transport.
    const QString tipoAjuste = oper ? FTipoAjuste(*oper) : QString();
    const auto& transp = Venda.GetTranspnf();
    // Without a carrier code its parameters are not created at all, but the freight mode, vehicle
    // and volumes below are still filled.
    if (!transp->GetCodtransp().trimmed().isEmpty()) {
        const QMap<QString, QString> t = TTransptDao(Conexao).RetornaDadosDanfe(transp->GetCodtransp());
        p[QStringLiteral("transpXNome")] = t.value(QStringLiteral("NOME")).trimmed();
        // Only "F" is formatted as a CPF; a blank or unknown value is treated as a CNPJ.
        p[QStringLiteral("transpCNPJ")] = t.value(QStringLiteral("PESSOA_FJ")).trimmed() == QLatin1String("F")
                                              ? TFormatosDanfe::FFormataCPF(t.value(QStringLiteral("CGCCPF")).trimmed())
                                              : TFormatosDanfe::FFormataCNPJ(t.value(QStringLiteral("CGCCPF")).trimmed());
        QStringList partes;
        // Only trailing spaces are cut, and a blank part is dropped, so an address without a
        // district does not end in a loose comma.
        for (const char* c : {"ENDERECO", "BAIRRO"}) {
            QString v = t.value(QLatin1String(c));
            while (v.endsWith(u' '))
                v.chop(1);
            if (!v.trimmed().isEmpty())
                partes << v;
        }
        p[QStringLiteral("transpXEnder")] = partes.join(QStringLiteral(", "));
        p[QStringLiteral("transpXMnun")] = cidadePrevia(Conexao, t.value(QStringLiteral("CODCIDADE")));
        p[QStringLiteral("transpUF")] = t.value(QStringLiteral("ESTADO")).trimmed();
        p[QStringLiteral("transpIE")] = t.value(QStringLiteral("INSCEST")).trimmed();
    }
    // The stored code is one more than the printed mode: "1" becomes "0 - Remetente" and "5"
    // becomes "4 - Destinatário". A blank or unknown code falls back to 9, and adjustment type "4"
    // prints 9 whatever is stored.
    static const QMap<QString, QString> modos = {{QStringLiteral("1"), QStringLiteral("0 - Remetente")},
                                                 {QStringLiteral("2"), QStringLiteral("1 - Destinatário")},
                                                 {QStringLiteral("3"), QStringLiteral("2 - Terceiros")},
                                                 {QStringLiteral("4"), QStringLiteral("3 - Remetente")},
                                                 {QStringLiteral("5"), QStringLiteral("4 - Destinatário")}};
    p[QStringLiteral("modFrete")] = tipoAjuste == QLatin1String("4")
                                        ? QStringLiteral("9 - Sem Frete")
                                        : modos.value(cab ? cab->GetTipofrete().trimmed() : QString(),
                                                      QStringLiteral("9 - Sem Frete"));
    const QString estadosVeiculo = parametros->RetornaParaDiv(QStringLiteral("UF_GERAVEICULOTRANSPORTE"))->GetCampoString();
    // Both city codes arrive trimmed, as the exact comparison in FGeraVeiculoTransporte requires.
    // When the answer is false the vehicle parameters are not created.
    if (FGeraVeiculoTransporte(oper ? oper->GetNop() : QString(), filial.value(QStringLiteral("ESTADO")), estadosVeiculo,
                               filial.value(QStringLiteral("CODCIDADE")).trimmed(), cidadeCliente)) {
        p[QStringLiteral("veicPlaca")] = transp->GetPlaca().trimmed();
        p[QStringLiteral("veicUF")] = transp->GetUfplaca().trimmed();
        p[QStringLiteral("veicRNTC")] = transp->GetRntc().trimmed();
    }
    // The volume count governs the whole block: with none, the weights are printed as "0,00" even
    // if the sale has them; otherwise they take three decimals.
    if (transp->GetQtdvolumes() > 0) {
        p[QStringLiteral("qvol")] = valor(transp->GetQtdvolumes(), 0);
        p[QStringLiteral("especie")] = transp->GetEspecie().trimmed();
        p[QStringLiteral("marca")] = transp->GetMarcavolume().trimmed();
        p[QStringLiteral("nvol")] = transp->GetNumeracaovolume().trimmed();
        p[QStringLiteral("pesol")] = valor(transp->GetPesoliq(), 3);
        p[QStringLiteral("pesob")] = valor(transp->GetPesobruto(), 3);
    } else {
        p[QStringLiteral("qvol")] = QStringLiteral("0");
        p[QStringLiteral("especie")] = p[QStringLiteral("marca")] = p[QStringLiteral("nvol")] = QString();
        p[QStringLiteral("pesol")] = p[QStringLiteral("pesob")] = QStringLiteral("0,00");
    }
}

// The service fields exist only when there is ISS to show, and each retention only when its total
// is positive. What is zero is left out, not printed as zero.
void TMontagemDanfePrevia::PServicos()
{
    TParametrosDanfe& p = documento.Parametros;
    // Services and retentions.
    if (Venda.GetTotalISS() > 0) {
        p[QStringLiteral("issqnIM")] = TFiliaisDao(Conexao).RetornaInscricaoMunicipal(codEmpresa).trimmed();
        p[QStringLiteral("issqntotserv")] = valor2(Venda.GetTotalItensServico());
        p[QStringLiteral("issqnvbc")] = valor2(Venda.GetTotalBaseISS());
        p[QStringLiteral("issqnvissqn")] = valor2(Venda.GetTotalISS());
    }
    const std::pair<const char*, double> retencoes[] = {{"VlrRetPis", Venda.GetTotalPISRetido()},
                                                        {"VlrRetCofins", Venda.GetTotalCOFINSRetido()},
                                                        {"VlrRetCsll", Venda.GetTotalCSLL()},
                                                        {"VlrRetIrrf", Venda.GetTotalIRRF()},
                                                        {"VlrRetInss", Venda.GetTotalINSS()}};
    for (const auto& [nome, v] : retencoes)
        if (v > 0)
            p[QLatin1String(nome)] = valor2(v);
}

void TMontagemDanfePrevia::PDadosAdicionais()
{
    TParametrosDanfe& p = documento.Parametros;
    // Additional data.
    QString adic = Venda.DadosAdicionais;
    if (op.Danfe.QuebraLinhaDadosAdicionais)
        adic.replace(QStringLiteral(" \\ "), QStringLiteral("\r"));
    adic += TextoFCPTotais(Venda, parametros->RetornaParaDivEmp(codEmpresa, QStringLiteral("TEXTODENAOCOBRANCAFCP"))
                                      ->GetCampoString());
    const auto m = [](double V) { return formatoBR::numero(V, 2); };
    // devCmp is true only when there is an operation, so oper can be read here without another
    // test.
    if (devCmp && (Venda.GetTotalIPI() > 0 || Venda.GetTotalIPIDevolucao() > 0)) {
        const bool usaIpi = sim(oper->GetIpi());
        // The wording that places the IPI within the other expenses needs both the operation's IPI
        // flag and the branch parameter at 1. If either is missing, the plain return sentence with
        // the IPI total is used.
        if (usaIpi && parametros->RetornaParaDivEmp(codEmpresa, QStringLiteral("INFORMAIPIOUTRASDESPEDASDECRETO7212_2010"))
                              ->GetCampoInteger()
                          == 1)
            adic += QStringLiteral(" \\ Valor do IPI somado ao Total do documento fiscal em outras despesas R$ ")
                    + m(Venda.GetTotalIPIDevolucao()) + u'.';
        else
            adic += QStringLiteral(" \\ Valor IPI Devolução: R$ ") + m(Venda.GetTotalIPI()) + QStringLiteral(". ");
    }
    if (itens.ItensDiferidos > 0)
        adic += QStringLiteral("; Total ICMS Diferido referente a ") + QString::number(itens.ItensDiferidos)
                + QStringLiteral(" item(s): R$") + m(itens.TotalDiferido);
    if (const auto paranf = parametros->RetornaParanf();
        paranf && paranf->GetExibeIRRFComoDescontoDANFE() == 1 && Venda.GetTotalIRRF() > 0.0001)
        adic += QStringLiteral("; R$ ") + m(Venda.GetTotalIRRF())
                + QStringLiteral(" incluído no campo de desconto é referente ao Imposto de Renda Retido na Fonte.");
    // All of these must hold: the branch parameter, the operation's own setting, a client who is
    // not a contributor, and an ST total above 0.001. A client record without the contributor
    // field reads as 0 and so counts as a non-contributor.
    if (oper && parametros->RetornaParaDivEmp(codEmpresa, QStringLiteral("GERARICMSSTNAOCONTRIBUINTE"))->GetCampoInteger() == 1
        && oper->GetGeraIcmsStNaoContribuinte() == 1 && cli.value(QStringLiteral("CONTRIBUINTEICMS")).toInt() != 1
        && Venda.GetTotalICMSST() > 0.001)
        adic += QStringLiteral("Valor total ICMS ST conforme legislação para vendas internas a não contribuintes: R$ ")
                + m(Venda.GetTotalICMSST());
    p[QStringLiteral("infAdic")] = adic;
    const QString tipo = oper ? oper->GetTpoperacao().trimmed() : QString();
    // In the NF-e standard 0 is an incoming note and 1 an outgoing one. Types "9", "A" and "D" and
    // any sales return are incoming; a sale with no operation is shown as outgoing.
    p[QStringLiteral("TpNF")] = tipo == QLatin1String("9") || tipo == QLatin1String("A") || tipo == QLatin1String("D")
                                        || (oper && sim(oper->GetDevvenda()))
                                    ? QStringLiteral("0")
                                    : QStringLiteral("1");
    p[QStringLiteral("Canc")] = QStringLiteral("S");
    if (!op.Danfe.Logotipo.trimmed().isEmpty()) {
        QFile logo(op.Danfe.Logotipo.trimmed());
        // A logo that cannot be opened is skipped without an error, and the preview is drawn
        // without it.
        if (logo.open(QIODevice::ReadOnly))
            documento.Logotipo = logo.readAll();
    }
}

}  // namespace danfePreviaDetalhe

// The builder lives only for this call; the document is moved out of it before it is destroyed.
TDocumentoDanfe TDanfePreviaBO::FMontaDocumento(TSQLConnection* Conexao, TVendaNF& Venda)
{
    return TMontagemDanfePrevia(Conexao, Venda).Montar();
}

// The DANFE goes out first and the agrochemical term follows as a separate job with its own title,
// both to the destination the branch's direct-print option selects.
void TDanfePreviaBO::VisualizarDanfe(TSQLConnection* Conexao, TVendaNF& Venda)
{
    const TDocumentoDanfe doc = FMontaDocumento(Conexao, Venda);
    const QList<TPaginaDanfe> paginas = TDesenhoDanfe::FPaginas(doc);
    const QString codEmpresa = Venda.vCabecalho ? Venda.vCabecalho->GetCodempresa() : QString();
    const bool direto = TOpcoesDanfeBO::Ler(codEmpresa, Conexao).ImpDanfeDireto;
    IImpressaoDesenhada& impressao = Registro<IImpressaoDesenhada>::exigido();
    // The drawing function holds the pages by reference, so it must be run before Imprimir or
    // Visualizar returns. This matters most for the term, whose pages are a temporary that dies
    // when the call to mostrar ends.
    const auto mostrar = [&](const QString& Titulo, const QList<TPaginaDanfe>& Paginas) {
        const IImpressaoDesenhada::Desenho desenho = [&Paginas](QPagedPaintDevice& D) {
            return desenharPaginasDanfe(D, Paginas);
        };
        if (direto)
            impressao.Imprimir(Titulo, desenho, QString(), false);
        else
            impressao.Visualizar(Titulo, desenho);
    };
    mostrar(QStringLiteral("DANFE"), paginas);
    // A term without lines means there is nothing to show, and the preview ends with the DANFE.
    const TTermoAgrotoxico termo = TTermoAgrotoxicoBO::FPreparaTermo(Conexao, codEmpresa, Venda.Numnf, Venda.Serie);
    if (!termo.Linhas.isEmpty())
        mostrar(QStringLiteral("TERMO DE REMESSA E RESPONSABILIDADE"), TTermoAgrotoxicoBO::FPaginas(termo));
}
