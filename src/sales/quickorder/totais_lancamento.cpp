// The day's totals listing of the counter orders: the launches of the
// period, the gaps in their numbering and the totals.
#include "sales/quickorder/totais_lancamento.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "core/db/condicao_sql.h"
#include "model/pagamentos/bancos/moviban_dao.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "sales/quickorder/consultas_totais_lancamento.h"
#include "sales/prints/constantes_lancamento.h"
#include "model/pagamentos/formas/planosfinanc_dao.h"
#include "sales/quickorder/totais_lancamento_linha.h"

#include <QDateTime>
#include <memory>

using namespace Qt::Literals::StringLiterals;



using namespace lancaTotaisDetalhe;

// Only keeps the connection and the branch; queries start with Montar or ColunasCabecalho, so the
// connection must still be valid then. The filters arrive with Montar, and the helper methods read
// them from filtros_.
TListagemTotaisLancamento::TListagemTotaisLancamento(TSQLConnection* Conexao, const QString& CodEmpresa)
    : conexao_(Conexao), filial_(CodEmpresa)
{
}

// The answer picks both the headings and the values of the columns at 105 and 116, so the heading
// and the launch lines have to rely on this same test.
bool TListagemTotaisLancamento::temFinanciamento()
{
    // A database without the financing plans has none.
    if (conexao_->ColunasDaTabela(u"PLANOSFINANC"_s).isEmpty())
        return false;
    return TPlanosfinancDao(conexao_).ExistePlano();
}

// The heading must keep to the positions used by Montar. Both variants of the middle part are 21
// characters long, so VENDEDOR starts at 136 in either case, where the launch line writes the
// seller.
QString TListagemTotaisLancamento::ColunasCabecalho()
{
    return u"NO PED   CLIENTE      TOTAL PED   CH VISTA   CH PRAZO  CONVENIOS   DINHEIRO CONTAS REC    TROCO  "
           "ACRESC."_s +
           (temFinanciamento() ? u"   FINANC.   FIN. LIQ"_s : u" CRD. APVT. CRD. GER."_s) +
           u"     TROCA VENDEDOR        ORC."_s;
}

// Reports the codes strictly between Anterior and Atual that the listing skipped without a known
// reason. With 100 and 103 it looks at 00000101 and 00000102; neighbouring codes give nothing.
// Anterior is updated for the caller, ready for the next launch.
void TListagemTotaisLancamento::checarNumeracao(double& Anterior, double Atual, const QString& CodEmpresa,
                                                bool FiltraUsuario, QStringList& Saida)
{
    // A gap wider than the check's window is checked over its last codes.
    if (Atual - Anterior > 49)
        Anterior = Atual - 49;
    // After the cut above, a jump from 100 to 200 starts at 151 and checks 152 to 199. The
    // difference is then exactly 49, which still passes the limit of 50 here.
    if (Anterior >= 0 && Atual - Anterior > 1 && Atual - Anterior < 50) {
        // Created only when there is a gap, and then shared by all the codes of that gap.
        auto consultas = std::make_unique<TConsultasTotaisLancamento>(conexao_);
        for (double c = Anterior + 1; c < Atual; ++c) {
            // Codes are stored as text of eight characters with leading zeros, so the number is
            // brought to that form before the search.
            const QString codigo = QString::number(static_cast<qint64>(c)).rightJustified(8, u'0');
            TSQLQuery& q = consultas->PedidoDaNumeracao(CodEmpresa, lanca::kTipo, codigo);
            if (q.IsEmpty()) {
                Saida << TLinhaTotais{}.em(0, codigo).em(42, u"* * * * * AUSENTE * * * * *"_s).texto;
                continue;
            }
            const QString vendedor = q.FieldByName(u"CODVENDEDOR"_s).AsString().trimmed();
            // Skips an order whose absence is explained: CODPEDIDOVENDA is filled, or the seller
            // or user filter left it out. FiltraUsuario lets the caller switch off the user test.
            if (!q.FieldByName(u"CODPEDIDOVENDA"_s).AsString().trimmed().isEmpty() ||
                (!filtros_.CodVendedor.isEmpty() && vendedor != filtros_.CodVendedor) ||
                (FiltraUsuario && !filtros_.Usuario.isEmpty() &&
                 q.FieldByName(u"USUARIO"_s).AsString().trimmed() != filtros_.Usuario))
                continue;
            TLinhaTotais l;
            l.em(0, codigo)
                .em(9, q.FieldByName(u"NOME"_s).AsString().trimmed().left(11))
                .em(21, valor(kV, q.FieldByName(u"TOTALPEDIDO"_s).AsFloat()));
            // The order exists but was not listed, and the line says why. Not billed comes first;
            // a billed order dated inside the period has no explanation, and one dated outside is
            // out of order. For a period of one day, 10/03, an order of 11/03 gives FORA DE ORDEM.
            const QDate data = q.FieldByName(u"DATAPEDIDO"_s).AsDateTime().date();
            if (q.FieldByName(u"FATURADO"_s).AsString() != u"S"_s)
                l.em(40, u"* * * * * NAO FATURADO * * * * *"_s);
            else if (data >= formatoBR::lerData(filtros_.DataIni) && data <= formatoBR::lerData(filtros_.DataFim))
                l.em(36, u"* * * * * PROBLEMA DESCONHECIDO * * * * *"_s);
            else
                l.em(40, u"* * * * * FORA DE ORDEM * * * * *"_s);
            // Seller and CODORC go to the same positions as in a launch line, so the notices line
            // up with the listing.
            l.em(136, vendedor + u" "_s + q.FieldByName(u"NOMEVEND"_s).AsString().trimmed().left(8))
                .em(150, q.FieldByName(u"CODORC"_s).AsString().trimmed());
            Saida << l.texto;
        }
    }
    // Done even when nothing was checked, so the next call measures its gap from this launch.
    Anterior = Atual;
}

// Runs the full Montar and keeps the main part alone; sections asked for in the filters are still
// built, then dropped.
QStringList TListagemTotaisLancamento::Gerar(const TFiltrosTotaisLancamento& Filtros)
{
    return Montar(Filtros).Principal;
}

// Builds the report in one pass over the launches, then appends totals, returns, covenants and
// payment terms, and last the optional sections. Lines go to saida in printing order, so moving a
// block moves it on paper.
TRelatorioTotaisLancamento TListagemTotaisLancamento::Montar(const TFiltrosTotaisLancamento& Filtros)
{
    // Copied into the member first because the condition, the numbering check and the sections
    // read the filters from there.
    filtros_ = Filtros;
    // A date with only the mask's slashes counts as empty and is opened to the widest period.
    if (QString(filtros_.DataIni).remove(u'/').trimmed().isEmpty())
        filtros_.DataIni = u"01/01/1950"_s;
    if (QString(filtros_.DataFim).remove(u'/').trimmed().isEmpty())
        filtros_.DataFim = u"31/12/2999"_s;
    // Asked once, so all the launch lines use the same meaning for the two variable columns.
    const bool financiamento = temFinanciamento();
    // The statements asked for every launch are prepared once for the listing.
    TConsultasTotaisLancamento consultas(conexao_);
    TPedidocDaoImpl pedidos(conexao_);
    TCreditosDaoImpl creditos(conexao_);
    TMovibanDao depositosDao(conexao_);
    // The names E, DI and DF must match the placeholders written by condicaoPedidosBalcao.
    const QList<QPair<QString, QVariant>> periodo{
        {u"E"_s, filial_}, {u"DI"_s, dia(filtros_.DataIni)}, {u"DF"_s, dia(filtros_.DataFim)}};

    // The value -1 stands for no known limit. With 100 and 120 as the first and last codes of the
    // period, anterior becomes 99 and ultimo 121: launch 100 opens no gap, and codes after the
    // last one listed, up to 120, can still be checked at the end.
    double anterior = -1, ultimo = -1;
    if (const auto limites = pedidos.LimitesLancamentosPeriodo(filial_, dia(filtros_.DataIni), dia(filtros_.DataFim))) {
        const double menor = numeroPedido(limites->first);
        const double maior = numeroPedido(limites->second);
        anterior = menor < 0 ? -1 : menor - 1;
        ultimo = maior < 0 ? -1 : maior + 1;
    }

    // The launches' selection, shared by the covenants.
    TCondicaoSQL selecao(condicaoPedidosBalcao(), periodo);
    if (!filtros_.CodVendedor.isEmpty()) {
        selecao.Texto += u" AND E.CODVENDEDOR = :V"_s;
        selecao.Parametros.append({u"V"_s, filtros_.CodVendedor});
    }
    if (!filtros_.Usuario.isEmpty()) {
        selecao.Texto += u" AND P.USUARIO = :U"_s;
        selecao.Parametros.append({u"U"_s, filtros_.Usuario});
    }
    TRelatorioTotaisLancamento relatorio;

    QStringList saida;
    if (filtros_.FiltraDtFatur)
        saida << u"* * * * * * * * * * * * * * * * * * * * * * ATENCAO * * * * * * * * * * * * * * * * * * * * * *"_s
              << u"Este relatorio esta sendo impresso com a opcao \"Filtrar por Data de Faturamento\" ativada."_s
              << u"Por esta razao, os resultados aqui exibidos poderao diferir de outros relatorios do sistema."_s
              << u"Se desejar comparar os resultados deste relatorio com outro relatorio do sistema, voce devera"_s
              << u"desativar esta opcao em primeiro lugar."_s
              << u"* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *"_s
              << QString();

    // Column 21, 32 ... 126 totals, in the launch line's order.
    double tot[11] = {0};
    // receberDia gathers only the receivables marked with "*"; it is subtracted from their column
    // total further down.
    double depositos = 0, frete = 0, receberDia = 0;
    int quantos = 0;
    // A list instead of a map, so the payment terms print in the order in which they first appear.
    QList<QPair<QString, double>> prazos;
    TSQLQuery lanc(conexao_);
    consultas.AbreLancamentos(lanc, selecao);
    for (lanc.First(); !lanc.Eof(); lanc.Next()) {
        const auto s = [&](const char* c) { return lanc.FieldByName(QString::fromLatin1(c)).AsString(); };
        const auto f = [&](const char* c) { return lanc.FieldByName(QString::fromLatin1(c)).AsFloat(); };
        const QString empresa = s("CODEMPRESA"), tipo = s("TIPOPEDIDO"), codigo = s("CODPEDIDO").trimmed();
        const QString cliente = s("CODCLIENTE");
        // The user of the report is taken from the first launch; with no launches this loop leaves
        // the field unset.
        if (quantos == 0)
            relatorio.Usuario = s("USUARIO").trimmed();
        // The check may add notices to saida, and it runs before the launch's own line is added,
        // so a missing code prints just above the launch that revealed it.
        if (filtros_.ChecaAusentes)
            checarNumeracao(anterior, numeroPedido(codigo), empresa, true, saida);
        else
            anterior = numeroPedido(codigo);
        // A launch whose FATURADO is "X" adds nothing to the freight sum and prints no CODORC. Its
        // FRETE still counts in the total of the line.
        const bool cabecalho = s("FATURADO") != u"X"_s;
        if (cabecalho)
            frete += f("FRETE");
        const double usados = creditos.SomaUsadosNoDocumento(empresa, cliente, tipo, codigo);
        const double gerados = creditos.SomaGeradosNoDocumento(empresa, cliente, tipo, codigo);
        const bool noDia = consultas.RecebidoNoDia(cliente, tipo + codigo);
        const double total = f("TOTALPEDIDO") + f("FRETE");
        // Without financing plans the credits generated are taken out of the change: VLRTROCO 50
        // with 20 generated prints 30 as change and 20 at column 116. With plans the change is
        // printed whole and both columns carry financing values.
        const double troco = financiamento ? f("VLRTROCO") : f("VLRTROCO") - gerados;
        const double col105 = financiamento ? f("VLRFINANC") : usados;
        const double col116 = financiamento ? f("VLRFINLIQ") : gerados;
        TLinhaTotais l;
        // Texts are cut to fit before the next column: a name starting at 9 with 11 characters
        // ends before 21. A null name prints as question marks, so a launch without a matching
        // record stays visible.
        l.em(0, codigo)
            .em(9, lanc.FieldByName(u"NOME"_s).AsVariant().isNull() ? u"???????????"_s : s("NOME").trimmed().left(11))
            .em(21, valor(kV, total))
            .em(32, valor(kV, f("VLRCHEQUE")))
            .em(43, valor(kV, f("VLRCHPREDATADO")))
            .em(54, valor(kV, f("VLRCONVENIO")))
            .em(65, valor(kV, f("VLRDINHEIRO")))
            .em(76, valor(kV, f("VLRRECEBER")));
        // The mark takes the single position between the receivable at 76 and the change at 87.
        if (noDia)
            l.em(86, u"*"_s);
        l.em(87, valor(u"#,##0.00"_s, troco))
            .em(96, valor(u"#,##0.00"_s, f("VLRACRESCIMO")))
            .em(105, valor(u"##,##0.00"_s, col105))
            .em(116, valor(u"##,##0.00"_s, col116))
            .em(126, valor(u"##,##0.00"_s, f("DESCONTOTROCA")))
            .em(136, s("CODVENDEDOR").trimmed() + u" "_s +
                         (lanc.FieldByName(u"NOMEVEND"_s).AsVariant().isNull() ? u"????????"_s
                                                                             : s("NOMEVEND").trimmed().left(8)))
            .em(150, cabecalho ? s("CODORC").trimmed() : QString());
        saida << l.texto;

        const QVariant deposito =
            depositosDao.DepositoDoDia(empresa, tipo + codigo, lanc.FieldByName(u"DATAFATURA"_s).AsVariant());
        // A deposit that was found wins over VLRBANCO, even when it is zero; the launch's own
        // value serves only when the search returns null. The extra line appears for positive
        // amounts only.
        const double banco = !deposito.isNull() ? deposito.toDouble() : f("VLRBANCO");
        if (banco > 0) {
            saida << TLinhaTotais{}.em(117, u"VALOR DEPÓSITO BANCÁRIO -> "_s).em(127, valor(u"##,##0.00"_s, banco)).texto;
            depositos += banco;
        }
        // The order must match colunas and mascaras below, and the fixed indices used later: 0
        // total, 1 and 2 cheques, 4 cash, 5 receivables, 6 change, 10 exchange discount.
        const double linhaTot[11] = {total,           f("VLRCHEQUE"),    f("VLRCHPREDATADO"), f("VLRCONVENIO"),
                                     f("VLRDINHEIRO"), f("VLRRECEBER"),   troco,               f("VLRACRESCIMO"),
                                     col105,          col116,            f("DESCONTOTROCA")};
        for (int i = 0; i < 11; ++i)
            tot[i] += linhaTot[i];
        if (noDia)
            receberDia += f("VLRRECEBER");
        ++quantos;
        // Launches with no term share one group, and names equal in their first 30 characters fall
        // together.
        const QString prazo =
            lanc.FieldByName(u"PRAZO"_s).AsVariant().isNull() ? u"OUTROS PRAZOS"_s : s("PRAZO").left(30);
        // Cash enters net of the whole VLRTROCO, not of the change reduced by credits. The card
        // amount counts here although it has no column: cash 100, change 20 and card 50 give 130.
        const double pago = f("VLRCHEQUE") + f("VLRCHPREDATADO") + f("VLRCONVENIO") +
                            (f("VLRDINHEIRO") - f("VLRTROCO")) + f("VLRRECEBER") + f("VLRCARTAO");
        auto it = std::find_if(prazos.begin(), prazos.end(), [&](const auto& p) { return p.first == prazo; });
        if (it == prazos.end())
            prazos.append({prazo, pago});
        else
            it->second += pago;
    }
    lanc.Close();
    // Covers the stretch after the last launch listed. ultimo is one past the last code of the
    // period, so that code is examined too. The user test is off here, so orders of other users in
    // this stretch are reported.
    if (filtros_.ChecaAusentes && ultimo != -1)
        checarNumeracao(anterior, ultimo, filial_, false, saida);

    saida << QString();
    TLinhaTotais totais;
    totais.em(0, u"TOTAIS --->"_s);
    // The same positions as in the launch line, so each total prints under its column.
    const int colunas[11] = {21, 32, 43, 54, 65, 76, 87, 96, 105, 116, 126};
    const QString mascaras[11] = {kV, kV, kV, kV, kV, kV, u"#,##0.00"_s, u"#,##0.00"_s, u"##,##0.00"_s,
                                  u"##,##0.00"_s, u"##,##0.00"_s};
    for (int i = 0; i < 11; ++i)
        totais.em(colunas[i], valor(mascaras[i], tot[i]));
    saida << totais.texto << QString()
          << TLinhaTotais{}.em(0, u"TOTAL DEPÓSITOS BANCÁRIOS->"_s).em(32, valor(kV, depositos)).texto << QString();
    // Carries the totals that the optional sections build on; Troco is the printed change, already
    // reduced by credits when there are no financing plans.
    TTotaisPrincipais principais;
    principais.Dinheiro = tot[4];
    principais.Troco = tot[6];
    principais.Cheques = tot[1];
    principais.ChequesPre = tot[2];
    // listarDevolucoes adds its own lines to saida and returns a positive sum, so it has to run
    // before the net line is added. A total of 1000 with 50 exchanged and 30 returned gives 920.
    if (filtros_.ImpDevVenda) {
        principais.Devolucoes = listarDevolucoes(consultas, saida);
        saida << TLinhaTotais{}
                     .em(0, u"(Total - Troca - DEVOLUCAO) --->"_s)
                     .em(21, valor(kV, tot[0] - tot[10] - principais.Devolucoes))
                     .texto;
    } else {
        saida << TLinhaTotais{}.em(0, u"(Total - Troca) --->"_s).em(21, valor(kV, tot[0] - tot[10])).texto;
    }
    // The last value on the first line is the receivables without the marked ones: 300 in the
    // column with 100 marked gives 200.
    saida
          << TLinhaTotais{}
                 .em(0, u"(Dinheiro - Troco)-->"_s)
                 .em(21, valor(kV, tot[4] - tot[6]))
                 .em(36, u"(Receber pago após o dia da emissão)-->"_s)
                 .em(76, valor(kV, tot[5] - receberDia))
                 .texto
          << TLinhaTotais{}.em(0, u"Quant. Pedidos --->"_s).em(21, valor(u"###,##0"_s, quantos)).texto;
    // Uses the same selection as the launches, including the seller and user filters, so the
    // covenants cover the same orders.
    listarConvenios(consultas, selecao, saida);
    saida << QString() << TLinhaTotais{}.em(0, u"** TOTAL  DO FRETE **:"_s).em(22, valor(kV, frete)).texto
          << u"** TOTAIS POR PRAZO DE PAGAMENTO **"_s << QString();
    for (const auto& [prazo, pago] : prazos)
        saida << TLinhaTotais{}.em(0, prazo).em(50, valor(kV, pago)).texto;
    // The main part is complete here; the sections are kept apart from it and follow in the order
    // of these tests.
    relatorio.Principal = saida;
    if (filtros_.Liquidados)
        relatorio.Secoes << secaoLiquidacoes(principais);
    if (filtros_.Cheques)
        relatorio.Secoes << secaoCheques(principais);
    if (filtros_.CaixaDia)
        relatorio.Secoes << secaoFechamentoCaixa(principais);
    if (filtros_.AutorizaDesc)
        relatorio.Secoes << secaoDescontos();
    return relatorio;
}

// Chooses which date decides the period: billing, which also demands an empty CODPEDIDOVENDA, or
// movement. The text relies on the aliases P and E in the query that receives it, and BETWEEN
// includes both end dates.
QString TListagemTotaisLancamento::condicaoPedidosBalcao() const
{
    return filtros_.FiltraDtFatur
               ? u"P.DATAFATURA IS NOT NULL AND P.DATAFATURA BETWEEN :DI AND :DF AND P.TIPOPEDIDO = '55' AND "
                 "P.CODEMPRESA = :E AND P.CODPEDIDOVENDA IS NULL"_s
               : u"E.DT_MOVIMENTO BETWEEN :DI AND :DF AND E.TIPOPEDIDO = '55' AND E.CODEMPRESA = :E"_s;
}

// The sale returns of the period; their sum.
double TListagemTotaisLancamento::listarDevolucoes(TConsultasTotaisLancamento& Consultas, QStringList& Saida)
{
    Saida << u"DEVOLUCOES"_s << traco(157);
    // An operation counts as a return when its DEVVENDA is "S"; the query gets these codes
    // together with the period and the seller filter. The user filter is not passed on.
    const QStringList operacoes = TCdopercDaoImpl(conexao_).Codigos(TCondicaoSQL(u"DEVVENDA = 'S'"_s));
    TSQLQuery& q = Consultas.Devolucoes(filial_, dia(filtros_.DataIni), dia(filtros_.DataFim), operacoes,
                                        filtros_.CodVendedor);
    double soma = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // Lines and total print as negatives while the sum stays positive: returns of 30 and 20
        // print -30, -20 and -50, and the method returns 50 for the caller to subtract.
        const double total = q.FieldByName(u"TOTALPEDIDO"_s).AsFloat();
        soma += total;
        Saida << TLinhaTotais{}
                     .em(0, q.FieldByName(u"CODPEDIDO"_s).AsString().trimmed())
                     .em(10, q.FieldByName(u"NOME"_s).AsString().trimmed().left(11))
                     .em(21, valor(u"##,##0.00"_s, -total))
                     .texto;
    }
    q.Close();
    Saida << TLinhaTotais{}.em(21, u"----------"_s).texto << TLinhaTotais{}.em(21, valor(u"##,##0.00"_s, -soma)).texto;
    return soma;
}

// The covenants paid in the launches: gross and net of each covenant's
// discount. A launch's covenant rows name their own covenant; without them
// the closing's covenant counts.
void TListagemTotaisLancamento::listarConvenios(TConsultasTotaisLancamento& Consultas, const TCondicaoSQL& Selecao,
                                                QStringList& Saida)
{
    TSQLQuery q(conexao_);
    Consultas.AbreConvenios(q, Selecao);
    struct Convenio {
        QString codigo, nome;
        double bruto = 0, liquido = 0;
    };
    QList<Convenio> convenios;
    for (q.First(); !q.Eof(); q.Next()) {
        // NOME2 decides for the whole row, so code, name, amount and discount come from the same
        // source and are never mixed.
        const bool proprio = !q.FieldByName(u"NOME2"_s).AsVariant().isNull();
        const QString codigo = q.FieldByName(proprio ? u"CONV2"_s : u"CONV1"_s).AsString().trimmed();
        const QString nome = q.FieldByName(proprio ? u"NOME2"_s : u"NOME1"_s).AsString().trimmed();
        const double valorPago = q.FieldByName(proprio ? u"VALOR"_s : u"VLRCONVENIO"_s).AsFloat();
        const double desconto = q.FieldByName(proprio ? u"PERC2"_s : u"PERC1"_s).AsFloat();
        // Rows are grouped by code; the first row of a code supplies the name, and the covenants
        // print in order of first appearance.
        auto it = std::find_if(convenios.begin(), convenios.end(), [&](const Convenio& c) { return c.codigo == codigo; });
        if (it == convenios.end())
            it = convenios.insert(convenios.end(), Convenio{codigo, nome});
        it->bruto += valorPago;
        // The discount is applied row by row as a percentage, so rows of one covenant may differ:
        // 200 at 5 percent adds 200 to the gross and 190 to the net.
        it->liquido += valorPago * (100 - desconto) / 100;
    }
    q.Close();
    Saida << QString()
          << TLinhaTotais{}.em(0, u"CONVENIO:"_s).em(34, u"     BRUTO"_s).em(46, u"   LIQUIDO"_s).texto;
    // Summed from the groups, so the closing line equals the covenant lines above it; with no
    // covenants it shows zeros.
    double bruto = 0, liquido = 0;
    for (const Convenio& c : convenios) {
        Saida << TLinhaTotais{}.em(0, c.nome).em(34, valor(kV, c.bruto)).em(46, valor(kV, c.liquido)).texto;
        bruto += c.bruto;
        liquido += c.liquido;
    }
    Saida << TLinhaTotais{}.em(0, u"TOTAIS -->"_s).em(34, valor(kV, bruto)).em(46, valor(kV, liquido)).texto;
}
