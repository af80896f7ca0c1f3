/*
 * Collects how an invoice was paid and writes the result as the pag group of the NF-e XML.
 * PGerarTagPag creates one Pagamentos and a Coleta that fills it; coletar queries the order or
 * invoice, sweeps the tPag codes still absent, then calls itself for linked orders until the
 * amounts match vNF. Copies of Coleta refer to the same Pagamentos and the same set of visited
 * scopes, so what one order adds decides what the next still looks for. PGerarTagPag then corrects
 * excess or shortfall against vNF before turning the entries into XML nodes.
 */
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "nfe/generator/consultas_pagamento_nfe.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradiv.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <QList>
#include <QSet>

#include <memory>

#include <libxml/tree.h>

namespace pagamentoNFeDetalhe {

using G = TClassGerarXmlNfe;

// Two rows count as the same card only when all four fields agree; see the merge test in
// adicionar.
struct Cartao {
    QString tpIntegra, cnpj, tBand, cAut;
};

// One future detPag element. vPag has to start at zero because adicionar adds each row's value to
// it, the first one included.
struct DetPag {
    QString indPag, tPag, xPag;
    double vPag = 0;
    bool temCartao = false;
    Cartao cartao;
};

// vTroco is kept apart from the entries: total() is the gross amount, and whoever compares it with
// vNF must subtract the change first.
struct Pagamentos {
    QList<DetPag> lista;
    double vTroco = 0;
    double total() const
    {
        double t = 0;
        for (const DetPag& p : lista)
            t += p.vPag;
        return t;
    }
    // Tells the sweep and the service-order step that a code is already covered, so the same
    // payment is not counted again through another query.
    bool temTPag(const QString& TPag) const
    {
        for (const DetPag& p : lista)
            if (p.tPag == TPag)
                return true;
        return false;
    }
};

// One run of the collector: the scope's keys, the invoice's customer and date.
struct Coleta {
    // Being references, these two survive the copying of a Coleta: a linked order adds to the same
    // list and is measured against the same vNF.
    TGeracaoNFe& ger;
    Pagamentos& pag;
    QString padrao;          // the default receivable tPag
    bool receberComoDinheiro;
    // Layout switches. a2024 moves store credit from code 05 to 21 and adds CreditoConvenio,
    // a2020_10 reads Deposito in place of Outros, and a2020_120 lets a 99 entry carry its xPag.
    bool a2024, a2020_10, a2020_120, tagPix;
    QString tipoPedido, codPedido, numNF, serie, codCliente;
    QDate emissao;
    QString empresa;  // the branch of the scope; the invoice's when empty
    // The scopes read in this run, shared by the collectors of the links.
    std::shared_ptr<QSet<QString>> visitados = std::make_shared<QSet<QString>>();

    TConsultasPagamentoNFe consultas() const { return TConsultasPagamentoNFe(ger.conexao); }

    // The scope of this run's keys: the invoice of several orders (Nota) or
    // the order, or the order's service orders.
    TEscopoPagamentoNFe escopo(bool Nota, bool OrdemServico = false) const
    {
        TEscopoPagamentoNFe e;
        e.Nota = Nota;
        e.OrdemServico = OrdemServico;
        e.CodEmpresa = empresa.isEmpty() ? ger.codEmpresa : empresa;
        e.TipoPedido = tipoPedido;
        e.CodPedido = codPedido;
        e.SerieNFe = serie;
        e.NumeroNFe = numNF;
        e.CodCliente = codCliente;
        e.Emissao = emissao;
        return e;
    }

    // Adds the payment rows of the scope.
    void adicionar(const TConsultasPagamentoNFe::Linhas& Linhas, bool Troco = false)
    {
        DetPag* anterior = nullptr;
        // Starts at -1 on each call, so rows are never merged with an entry left by an earlier
        // query. An index is kept between rows because append may reallocate the list and leave a
        // pointer dangling.
        int indiceAnterior = -1;
        for (const TLinhaPagamentoNFe& linha : Linhas) {
            const double vPag = linha.VPag, vTroco = linha.VTroco;
            const QString tPag = linha.TPag, tpIntegra = linha.TpIntegra;
            // A row without a positive value creates no entry. It can still bring change, but only
            // as cash (01) and when the caller passed Troco; that amount replaces vTroco, whereas
            // the paid rows below add to it.
            if (!(vPag > 0)) {
                if (vTroco > 0.001 && tPag == QLatin1String("01") && Troco)
                    pag.vTroco = vTroco;
                continue;
            }
            const bool comCartao = tpIntegra == QLatin1String("1") || tpIntegra == QLatin1String("2");
            const Cartao c{tpIntegra, linha.Cnpj, linha.TBand, linha.CAut};
            anterior = indiceAnterior >= 0 ? &pag.lista[indiceAnterior] : nullptr;
            // Only the entry of the preceding paid row is considered, so the result depends on the
            // row order. Two 03 rows of 50 and 30 on the same card become one entry of 80; the
            // sequence 01, 03, 01 stays three entries.
            const bool junta = anterior && anterior->tPag == tPag
                               && (!comCartao
                                   || (anterior->temCartao && anterior->cartao.tpIntegra == c.tpIntegra
                                       && anterior->cartao.cnpj == c.cnpj && anterior->cartao.tBand == c.tBand
                                       && anterior->cartao.cAut == c.cAut));
            if (!junta) {
                DetPag novo;
                novo.indPag = linha.IndPag;
                novo.tPag = tPag;
                if (tPag == QLatin1String("99") && a2020_120)
                    novo.xPag = linha.XPag;
                novo.temCartao = comCartao;
                if (comCartao)
                    novo.cartao = c;
                pag.lista.append(novo);
                indiceAnterior = int(pag.lista.size()) - 1;
            }
            // Reached by new and merged rows alike. A merged row contributes only its value and
            // change; indPag and xPag remain those of the first row.
            pag.lista[indiceAnterior].vPag += vPag;
            pag.vTroco += vTroco;
        }
    }

    // Compares the net amount with vNF, within a tenth of a cent for rounding in doubles. 120 paid
    // with 20 of change settles an invoice of 100; being absolute, the test fails for an excess as
    // well as for a shortfall.
    bool quitado() const { return std::abs(pag.total() - pag.vTroco - ger.vNF) <= 0.001; }

    // Looks for payments by code, skipping those already in the list. The test is repeated before
    // each code since an earlier query of the same sweep may have added it.
    void varredura(const TEscopoPagamentoNFe& E)
    {
        for (const char* c : {"01", "03", "04", "05", "10", "11", "12", "13", "14", "21"}) {
            const QString codigo = QString::fromLatin1(c);
            if (pag.temTPag(codigo))
                continue;
            TConsultasPagamentoNFe q = consultas();
            // Codes 10 to 13 share one branch and pass the code minus 8 to the card query, so 10
            // gives 2 and 13 gives 5. Store credit is asked as 05 before a2024 and as 21 from then
            // on; for a Nota scope 21 is left out here because coletar reads it directly.
            if (codigo == QLatin1String("01"))
                adicionar(q.ReceberAVista(E, padrao, receberComoDinheiro, tipoPedido == QLatin1String("56")));
            else if (codigo == QLatin1String("03"))
                adicionar(q.Cartao(E, QStringLiteral("1"), codigo, 1, true));
            else if (codigo == QLatin1String("04"))
                adicionar(q.Cartao(E, QStringLiteral("0"), codigo, 0, true));
            else if (codigo == QLatin1String("05") && !a2024)
                adicionar(q.CreditoLoja(E, QStringLiteral("05")));
            else if (codigo.startsWith(QLatin1Char('1')) && codigo != QLatin1String("14"))
                adicionar(q.Cartao(E, QStringLiteral("1"), codigo, codigo.toInt() - 8, false));
            else if (codigo == QLatin1String("14"))
                adicionar(q.ReceberAPrazo(E, padrao, receberComoDinheiro));
            else if (codigo == QLatin1String("21") && a2024 && !E.Nota)
                adicionar(q.CreditoLoja(E, QStringLiteral("21")));
        }
    }

    bool coletar()
    {
        // With no order type, or with VP, the keys of the invoice are used instead of those of a
        // single order.
        const bool nota = tipoPedido.isEmpty() || tipoPedido == QLatin1String("VP");
        const TEscopoPagamentoNFe e = escopo(nota);
        TConsultasPagamentoNFe q = consultas();
        if (nota) {
            // The direct queries run only while nothing has been collected. In a linked order
            // reached after some payment was found, just the sweep for absent codes remains.
            if (pag.total() == 0) {
                adicionar(q.Dinheiro(e, receberComoDinheiro));
                adicionar(q.Cheque(e));
                adicionar(a2020_10 ? q.Deposito(e) : q.Outros(e, a2024 ? QStringLiteral("05") : QStringLiteral("99")));
                adicionar(q.CarteiraDigital(e, a2024, tagPix));
                if (a2024) {
                    adicionar(q.CreditoConvenio(e));
                    adicionar(q.CreditoLoja(e, QStringLiteral("21")));
                }
            }
            varredura(e);
            // This branch follows no links. In a recursive call, false sends the caller on to its
            // next link.
            return false;
        }
        if (pag.total() == 0) {
            // The cheque's change is asked of the invoice's own branch.
            TEscopoPagamentoNFe daNota = e;
            daNota.CodEmpresa = ger.codEmpresa;
            // Cheques above the invoice value mean change was given: with cheques of 150 and vNF
            // of 100, the cash query may then supply vTroco from a row that has no paid value.
            const bool troco = q.ValorCheque(daNota) - ger.vNF > 0.001;
            adicionar(q.Dinheiro(e, receberComoDinheiro), troco);
            adicionar(q.Cheque(e));
            adicionar(a2020_10 ? q.Deposito(e) : q.Outros(e, a2024 ? QStringLiteral("05") : QStringLiteral("99")));
            adicionar(q.CarteiraDigital(e, a2024, tagPix));
            if (a2024)
                adicionar(q.CreditoConvenio(e));
        }
        varredura(e);
        if (quitado())
            return true;
        // The orders billed with this one, else the order imported into it.
        QList<TVinculoPagamentoNFe> vinculos = q.PedidosDaNota(ger.codEmpresa, numNF, FStrZero(serie, 2));
        if (vinculos.isEmpty())
            vinculos = q.PedidoImportado(ger.codEmpresa, tipoPedido, codPedido);
        for (const TVinculoPagamentoNFe& l : vinculos) {
            // The copy keeps the switches, the issue date and the shared state; only the keys of
            // the order and invoice are replaced. Its empresa stays empty, so the recursive call
            // reads in the invoice's branch, while the service orders below use the branch of the
            // linked order.
            Coleta outra = *this;
            outra.tipoPedido = l.TipoPedido;
            outra.codPedido = l.CodPedido;
            outra.numNF = l.NumNF;
            outra.serie = l.Serie;
            outra.codCliente = l.CodCliente;
            // A link that leads back to a scope already read ends there.
            const QString escopoLido = outra.tipoPedido + QLatin1Char('|') + outra.codPedido + QLatin1Char('|')
                                       + outra.numNF + QLatin1Char('|') + outra.serie;
            if (visitados->contains(escopoLido))
                continue;
            // Marked before the recursion, so that orders linked to each other cannot call back
            // and forth without end.
            visitados->insert(escopoLido);
            // The service orders of the linked order, at sight and on term.
            Coleta servicos = outra;
            servicos.empresa = l.CodEmpresaPedido;
            const TEscopoPagamentoNFe os = servicos.escopo(false, true);
            // Each query is skipped when its code is already in the shared list, and the balance
            // is checked before going deeper into the links.
            if (!pag.temTPag(QStringLiteral("01")))
                servicos.adicionar(q.ReceberAVista(os, padrao, receberComoDinheiro, false));
            if (!pag.temTPag(QStringLiteral("14")))
                servicos.adicionar(q.ReceberAPrazo(os, padrao, receberComoDinheiro));
            if (quitado())
                return true;
            if (outra.coletar())
                return true;
        }
        return false;
    }
};

}  // namespace pagamentoNFeDetalhe

// Needs an order code or an invoice number, except for the FCP complement, which returns before
// they are read. Any unpaid remainder becomes a 99 entry, so the entries less the change add up to
// vNF whenever payments were collected.
void TGeradorNFe::PGerarTagPag(bool Faturamento)
{
    using namespace pagamentoNFeDetalhe;
    xmlDocPtr d = g_.documento;
    xmlNodePtr pagNo = Nfe::FCriarElemento(d, QStringLiteral("pag"));
    // Writes one entry. The tags are added in the sequence the NF-e schema demands (indPag, tPag,
    // xPag, vPag, card), so the calls cannot be reordered freely.
    const auto detPag = [&](const DetPag& P, bool ComIndPag, bool ComCnpj) {
        xmlNodePtr n = Nfe::FCriarElemento(d, QStringLiteral("detPag"));
        Nfe::PAdicionarNo(pagNo, n);
        const auto tag = [&](xmlNodePtr Pai, const char* Nome, const QString& Valor) {
            Nfe::PAdicionarTag(d, Pai, QString::fromLatin1(Nome), Valor, true);
        };
        if (ComIndPag)
            tag(n, "indPag", P.indPag);
        tag(n, "tPag", P.tPag);
        if (!P.xPag.isEmpty())
            tag(n, "xPag", P.xPag);
        tag(n, "vPag", Nfe::FFormataNumero(P.vPag, 2));
        if (P.temCartao) {
            xmlNodePtr c = Nfe::FCriarElemento(d, QStringLiteral("card"));
            Nfe::PAdicionarNo(n, c);
            tag(c, "tpIntegra", P.cartao.tpIntegra);
            // The card's CNPJ is dropped when the state does not ask for it or when nothing is
            // left after filtering; the other card tags are written regardless.
            const QString cnpj = Nfe::FSomenteNumeros(P.cartao.cnpj);
            if (ComCnpj && !cnpj.isEmpty())
                tag(c, "CNPJ", cnpj);
            tag(c, "tBand", P.cartao.tBand);
            tag(c, "cAut", P.cartao.cAut);
        }
    };
    // The complement carries a single 90 entry of value zero, with indPag whatever the date, and
    // reads no parameters or payments.
    if (g_.complementoFcp) {
        DetPag p;
        p.indPag = QStringLiteral("0");
        p.tPag = QStringLiteral("90");
        detPag(p, true, false);
        Nfe::PAdicionarNo(g_.infNFe, pagNo);
        return;
    }
    TParametrosBO* parametros = g_.parametros.get();
    const QString logada = sessaoAtual::codigoFilial();
    const QDate hoje = relogio::hoje();
    // True from the configured day onwards, that day included. It compares today's date, not the
    // issue date of the invoice.
    const auto desde = [&](const QString& CodEmpresa, const char* Chave) {
        return hoje >= parametros->RetornaParaDivEmp(CodEmpresa, QString::fromLatin1(Chave))->GetCampoDate().date();
    };
    const QString codPedido = g_.campo("CODPEDIDO"), numNF = g_.numNF;
    if (codPedido.isEmpty() && numNF.isEmpty())
        throw Exception(QString::fromUtf8("É necessário informar o código do pedido ou da nota fiscal."));
    Pagamentos pag;
    const int outrosTipo = g_.tipoPagamentoOutros;
    const QString padrao = Faturamento && outrosTipo != 1 ? QStringLiteral("15") : QStringLiteral("99");
    // For these two purposes nothing is collected, so the list stays empty and ends in the 90
    // entry further down.
    if (g_.finNFe != QLatin1String("3") && g_.finNFe != QLatin1String("4")) {
        // Aggregate initialization goes by position: the values must follow the field order of
        // Coleta, and two swapped bools would still compile. The closing braces leave empresa
        // empty, and visitados takes its own fresh set.
        Coleta coleta{
            g_,
            pag,
            padrao,
            parametros->RetornaParaDivEmp(logada, QStringLiteral("RECEBERAVISTACOMODINHEIRO_NFE"))->GetCampoInteger()
                != 0,
            desde(logada, "DATA_NT_2024.0107"),
            desde(logada, "DATA_NT_2020.006_1.0"),
            desde(logada, "DATA_NT_2020.006_1.20"),
            parametros->RetornaParaDivEmp(logada, QStringLiteral("TAG_CARD_PIX_NT_2023.004_NFE"))->GetCampoInteger()
                == 1,
            g_.campo("TIPOPEDIDO"),
            codPedido,
            numNF,
            g_.serie,
            g_.campo("CODCLIENTE"),
            g_.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date(),
            {}};
        // The result is not needed here, since the amounts themselves are compared with vNF below.
        coleta.coletar();
    }
    const auto receber = [&pag](double Valor) {
        DetPag p;
        p.indPag = QStringLiteral("0");
        p.tPag = QStringLiteral("99");
        p.xPag = QStringLiteral("Receber");
        p.vPag = Valor;
        pag.lista.append(p);
    };
    const double total = pag.total();
    if (!pag.lista.isEmpty() && total > 0.001) {
        // Too much was found, so the entries are replaced by one worth vNF. vTroco is kept: with
        // 130 paid, 10 of change and vNF of 100, the new entry is 100, the net is 90, and the next
        // step adds 10, which again leaves 100 after the change.
        if (total - pag.vTroco - g_.vNF > 0.001) {
            pag.lista.clear();
            if (outrosTipo != 1 && g_.grupoCobranca) {
                DetPag p;
                p.indPag = QStringLiteral("1");
                p.tPag = QStringLiteral("15");
                p.vPag = g_.vNF;
                pag.lista.append(p);
            } else {
                receber(g_.vNF);
            }
        }
        // Computed again because the list may just have been replaced. With vNF of 100 and a net
        // of 60, a 99 entry of 40 is added.
        const double restante = pag.total() - pag.vTroco;
        if (g_.vNF - restante > 0.001)
            receber(g_.vNF - restante);
    }
    // Nothing collected: the whole value goes out as 99 if payment forms are in use and the
    // purpose allows it, otherwise as a 90 entry.
    if (pag.lista.isEmpty()) {
        if (g_.finNFe != QLatin1String("3") && g_.finNFe != QLatin1String("4") && g_.usaFormasPagamento) {
            receber(g_.vNF);
        } else {
            DetPag p;
            p.indPag = QStringLiteral("0");
            p.tPag = QStringLiteral("90");
            // The 90 entry is worth zero only when layout 4.00 and the date parameter both apply;
            // if either fails it carries vNF. The date is read for the invoice's branch, not the
            // logged one.
            p.vPag = g_.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00")
                             && desde(g_.codEmpresa, "DATA_NT_1.6")
                         ? 0.0
                         : g_.vNF;
            pag.lista.append(p);
        }
    }
    const bool comIndPag = hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_1.5"))->GetCampoDate().date();
    // The parameter is searched for the state as a substring. An empty state would be found in any
    // text, hence the second condition.
    const bool comCnpj = parametros->RetornaParaDiv(QStringLiteral("UF_ENVIACNPJADMCARTAO"))
                             ->GetCampoString()
                             .contains(g_.filialLogada->GetEstado().trimmed())
                         && !g_.filialLogada->GetEstado().trimmed().isEmpty();
    for (const DetPag& p : pag.lista)
        detPag(p, comIndPag, comCnpj);
    // Change follows the detPag elements, as the schema orders them, and is omitted when it is
    // practically zero.
    if (pag.vTroco > 0.001)
        Nfe::PAdicionarTag(d, pagNo, QStringLiteral("vTroco"), Nfe::FFormataNumero(pag.vTroco, 2), true);
    Nfe::PAdicionarNo(g_.infNFe, pagNo);
}
