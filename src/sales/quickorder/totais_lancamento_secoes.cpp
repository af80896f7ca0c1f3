// The optional parts of the day's totals listing: the liquidations of
// receivables, the cheques received, the cash closing and the orders with
// authorised discounts. Each starts on a new page.
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/bancos/preterc_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "params/financeiro/pararec.h"
#include "params/parametros_bo.h"
#include "sales/quickorder/consultas_totais_lancamento.h"
#include "sales/quickorder/liqreceberchequeprecabec_dao.h"
#include "sales/quickorder/totais_lancamento.h"
#include "sales/quickorder/totais_lancamento_linha.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace lancaTotaisDetalhe;

namespace lancaSecoesDetalhe {

// One digit group wider than kV, which gives cheque and cash closing amounts room for millions.
const QString kCheque = u"#,###,##0.00"_s;

using Valores = QList<QPair<QString, QVariant>>;

}  // namespace lancaSecoesDetalhe

using namespace lancaSecoesDetalhe;

// Leaves the page header on and the width at 153, the struct's defaults. secaoDescontos needs the
// header off and builds its section without this method.
TSecaoTotaisLancamento TListagemTotaisLancamento::novaSecao(const QString& Titulo, const QString& Cabecalho) const
{
    TSecaoTotaisLancamento s;
    s.Titulo1 = Titulo;
    s.Cabecalho = Cabecalho;
    return s;
}

// Movements of the branch: with PARAREC's USAFILIAISLIQCHEQUE "S" the
// branch that received the movement, when it is named, else the
// document's; the detail list counts the "VC" liquidations by the branch
// that received them and the others by the document's.
QString TListagemTotaisLancamento::condicaoFilialMovimento(bool Detalhe)
{
    // -1 means not read yet. The switch is looked up on first use and kept for the life of this
    // object, so a later change in PARAREC goes unseen. A missing parameter record counts as off.
    if (usaFiliaisLiqCheque_ < 0) {
        const auto pararec = TParametrosBO::NovaInstancia(conexao_)->RetornaPararec();
        usaFiliaisLiqCheque_ = pararec && pararec->GetUsafiliaisliqcheque().trimmed() == u"S"_s ? 1 : 0;
    }
    if (usaFiliaisLiqCheque_ == 0)
        return u"M.CODEMPRESA = :E"_s;
    // A "VC" movement with no CODEMPRESAMOV fails both sides here, whereas the condition below
    // sends it to the document's branch. With the switch on, the detail list can therefore cover
    // other movements than the lists by form and by customer.
    if (Detalhe)
        return u"((M.CODFORMAPGTO = 'VC' AND M.CODEMPRESAMOV = :E) OR (M.CODFORMAPGTO <> 'VC' AND M.CODEMPRESA = :E))"_s;
    // COALESCE makes null and empty alike: a movement with CODEMPRESAMOV '02' belongs to branch 02
    // whatever its document says, and one with none falls back to M.CODEMPRESA.
    return u"((COALESCE(M.CODEMPRESAMOV, '') <> '' AND M.CODEMPRESAMOV = :E) OR "
           "(COALESCE(M.CODEMPRESAMOV, '') = '' AND M.CODEMPRESA = :E))"_s;
}

// The payment forms chosen, as bound values; with none chosen, no movement
// matches (or every one, when VazioTodas).
QString TListagemTotaisLancamento::condicaoFormas(Valores& Parametros, bool VazioTodas) const
{
    // An empty list would produce "IN ()", which is not valid SQL, so a constant condition takes
    // its place and Parametros is left untouched.
    if (filtros_.FormasPgto.isEmpty())
        return VazioTodas ? u"1 = 1"_s : u"1 = 0"_s;
    QStringList marcas;
    // Two forms give "M.CODFORMAPGTO IN (:FP0, :FP1)" and append FP0 and FP1 to Parametros.
    // Numbering restarts at 0 on each call, so the list passed in must not hold the values of an
    // earlier one.
    for (int i = 0; i < filtros_.FormasPgto.size(); ++i) {
        const QString nome = u"FP%1"_s.arg(i);
        marcas << u":"_s + nome;
        Parametros.append({nome, filtros_.FormasPgto.at(i)});
    }
    return u"M.CODFORMAPGTO IN ("_s + marcas.join(u", "_s) + u")"_s;
}

// Builds three sections over the period's movements: one by one, by payment form and by customer.
// The main part's cash and change serve just for one closing line of the first. With no form
// chosen the conditions match nothing, yet the three sections are still returned with their
// headings.
QList<TSecaoTotaisLancamento> TListagemTotaisLancamento::secaoLiquidacoes(const TTotaisPrincipais& Principais)
{
    const Valores periodo{{u"E"_s, filial_}, {u"DI"_s, dia(filtros_.DataIni)}, {u"DF"_s, dia(filtros_.DataFim)}};
    // A null ESTORNADO counts as not reversed. The text ends in AND, so a further condition must
    // follow it.
    const QString movimentos = u" COALESCE(M.ESTORNADO, 'N') = 'N' AND M.DT_MOVIMENTO BETWEEN :DI AND :DF AND "
                               "M.TIPOMOV IN ('04', '05') AND "_s;
    QList<TSecaoTotaisLancamento> secoes;

    // The movements one by one.
    TSecaoTotaisLancamento detalhe =
        novaSecao(u"LIQUIDACOES"_s, u"Cod. Docto     Cod. Emp      Valor R$    Juros R$     Desconto R$           "
                                    "Data Mov.     Cod. Cliente.    Nome"_s);
    TConsultasTotaisLancamento consultas(conexao_);
    Valores valores = periodo;
    TSQLQuery q(conexao_);
    {
        // condicaoFormas fills valores while the text is being built. The separate statement
        // guarantees that the values are there when TCondicaoSQL receives the list; as arguments
        // of a single call, their order of evaluation would not be fixed.
        const QString texto = movimentos + condicaoFormas(valores, false) + u" AND "_s + condicaoFilialMovimento(true);
        consultas.AbreLiquidacoes(q, TCondicaoSQL(texto, valores));
    }
    double geral = 0, doDia = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const auto f = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsFloat(); };
        const QDate movimento = q.FieldByName(u"DT_MOVIMENTO"_s).AsDateTime().date();
        // A same-day liquidation is a TIPOMOV "04" movement whose document was issued on the
        // movement's own date; a null issue date does not qualify.
        const bool mesmoDia = q.FieldByName(u"TIPOMOV"_s).AsString() == u"04"_s &&
                              !q.FieldByName(u"DT_EMISSAO"_s).AsVariant().isNull() &&
                              q.FieldByName(u"DT_EMISSAO"_s).AsDateTime().date() == movimento;
        // em cuts nothing: a piece that overruns its gap pushes the next ones to the right. The
        // name starts at column 107, so one longer than 43 characters moves the (*) past column
        // 150.
        TLinhaTotais l;
        l.em(0, q.FieldByName(u"CODDOCTO"_s).AsString().trimmed())
            .em(18, q.FieldByName(u"CODEMPRESA"_s).AsString().trimmed())
            .em(27, valor(kV, f("VALORMOV")))
            .em(39, valor(kV, f("JUROSMULTA")))
            .em(55, valor(kV, f("VALORDESC")))
            .em(75, formatoBR::data(movimento))
            .em(90, q.FieldByName(u"CODCLIENTE"_s).AsString().trimmed())
            .em(107, q.FieldByName(u"NOME"_s).AsString().trimmed());
        if (mesmoDia) {
            l.em(150, u"(*)"_s);
            // The day's share adds the document's value, while geral adds the movement's. A
            // same-day document of 100 with a movement of 105 leaves 5 in LIQ. ANT. below.
            doDia += f("VALORDOCTO");
        }
        geral += f("VALORMOV");
        detalhe.Linhas << l.texto;
    }
    q.Close();
    // With cash 500, change 20 and liquidations 300, the Dinheiro figure is 780. LIQ. ANT. is not
    // summed on its own but is what the (*) movements leave of the total.
    detalhe.Linhas << traco(detalhe.LarguraPagina)
                   << TLinhaTotais{}
                          .em(0, u"TOTAl GERAL -->"_s)
                          .em(15, valor(kV, geral))
                          .em(30, u"--->> Dinheiro + Liquidacoes - Troco...:"_s)
                          .em(70, valor(kV, Principais.Dinheiro - Principais.Troco + geral))
                          .texto
                   << TLinhaTotais{}.em(0, u"LIQ. DIA -------->"_s).em(20, valor(kV, doDia)).texto
                   << TLinhaTotais{}.em(0, u"LIQ. ANT. ------->"_s).em(20, valor(kV, geral - doDia)).texto;
    secoes << detalhe;

    // By payment form; the "VC" liquidations with what their orders took.
    const QString colunasFormas =
        u"Forma                                Total      Cheque    Dinheiro      Cartao  Crd. Aprv.   Crd. Ger."_s;
    TSecaoTotaisLancamento formas = novaSecao(u"LIQUIDACOES (POR FORMAS DE PAGAMENTO)"_s, colunasFormas);
    formas.Linhas << QString() << u"POR FORMAS DE PAGAMENTO"_s << QString() << colunasFormas;
    // Back to the plain period: valores still holds the FP names of the previous query, and they
    // would be bound twice.
    valores = periodo;
    TSQLQuery pf(conexao_);
    {
        const QString texto = movimentos + condicaoFormas(valores, false) + u" AND "_s + condicaoFilialMovimento(false);
        consultas.AbreLiquidacoesPorForma(pf, TCondicaoSQL(texto, valores));
    }
    for (pf.First(); !pf.Eof(); pf.Next()) {
        // Fields are read by position (code, description, total), so the select order of
        // AbreLiquidacoesPorForma must match.
        const QString codigo = pf.Fields(0).AsString().trimmed();
        const double total = pf.Fields(2).AsFloat();
        TLinhaTotais l;
        l.em(0, codigo).em(4, pf.Fields(1).AsString().trimmed()).em(32, valor(kV, total));
        if (codigo == u"VC"_s) {
            // The breakdown is asked for by branch and dates alone; neither the chosen forms nor
            // PARAREC's switch is passed on.
            const TSomasLiquidacoes c =
                consultas.LiquidacoesDoCheque(filial_, dia(filtros_.DataIni), dia(filtros_.DataFim));
            const double cartao = c.Convenio, cheques = c.Cheque;
            const double gerado = c.CredGerado, usado = c.CredAprovt;
            // Cash is derived, not read: total 1000, cheques 300, card 200, credit used 50 and
            // credit generated 20 give 470. Used credit settles a debt without money, while
            // generated credit is money taken beyond it.
            l.em(44, valor(kV, cheques))
                .em(56, valor(kV, total - cheques - cartao - usado + gerado))
                .em(68, valor(kV, cartao))
                .em(80, valor(kV, usado))
                .em(92, valor(kV, gerado));
        }
        formas.Linhas << l.texto;
    }
    pf.Close();
    secoes << formas;

    // By customer.
    const QString colunasClientes =
        u"Cliente                                                                      Total"_s;
    TSecaoTotaisLancamento clientes = novaSecao(u"LIQUIDACOES (POR CLIENTE)"_s, colunasClientes);
    clientes.Linhas << QString() << u"POR CLIENTE"_s << QString() << colunasClientes;
    valores = periodo;
    TSQLQuery pc(conexao_);
    {
        // Takes the branch rule of the list by form, not the one of the detail list.
        const QString texto = movimentos + condicaoFormas(valores, false) + u" AND "_s + condicaoFilialMovimento(false);
        consultas.AbreLiquidacoesPorCliente(pc, TCondicaoSQL(texto, valores));
    }
    for (pc.First(); !pc.Eof(); pc.Next())
        clientes.Linhas << TLinhaTotais{}
                               .em(0, pc.Fields(0).AsString().trimmed())
                               .em(10, pc.Fields(1).AsString().trimmed())
                               .em(72, valor(kV, pc.Fields(2).AsFloat()))
                               .texto;
    pc.Close();
    secoes << clientes;
    return secoes;
}

// Fills two sections with the same lambda, all the cheques and then the PDV ones. The second total
// is kept to be checked against the cheques the main part added up.
QList<TSecaoTotaisLancamento> TListagemTotaisLancamento::secaoCheques(const TTotaisPrincipais& Principais)
{
    const QString colunas = u"Emissao     Entrada     Banco                       Agen.  Conta            Cheque      "
                            "Sacado                                 Valor"_s;
    // The cheques of the branch issued in the period; the total.
    const auto listar = [&](TSecaoTotaisLancamento& Secao, bool SoPdv) {
        TSQLQuery q(conexao_);
        TPretercDaoImpl(conexao_).AbreChequesDoPeriodo(q, filial_, dia(filtros_.DataIni), dia(filtros_.DataFim), SoPdv);
        double total = 0, pre = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            const auto s = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString().trimmed(); };
            const QVariant emissaoV = q.FieldByName(u"DT_EMISSAO"_s).AsVariant();
            const QVariant entradaV = q.FieldByName(u"DT_ENTRADA"_s).AsVariant();
            // A null date stays an invalid QDate, which prints as blank and still takes part in
            // the comparison below.
            const QDate emissao = emissaoV.isNull() ? QDate() : q.FieldByName(u"DT_EMISSAO"_s).AsDateTime().date();
            const QDate entrada = entradaV.isNull() ? QDate() : q.FieldByName(u"DT_ENTRADA"_s).AsDateTime().date();
            const double v = q.FieldByName(u"VLRCHEQUE"_s).AsFloat();
            total += v;
            // Pre-dated means that the two dates differ. Two null dates compare equal and count as
            // at sight; a single null one counts as pre-dated.
            if (entrada != emissao)
                pre += v;
            // The cuts protect the columns: a bank name of 20 from column 30 ends before 52, and a
            // SACADO of 30 from column 88 ends before 120.
            Secao.Linhas << TLinhaTotais{}
                                .em(0, emissao.isValid() ? formatoBR::data(emissao) : QString())
                                .em(12, entrada.isValid() ? formatoBR::data(entrada) : QString())
                                .em(24, s("CODBANCO"))
                                .em(30, s("NOMEBANCO").left(20))
                                .em(52, s("CODAGEN"))
                                .em(59, s("CONTA"))
                                .em(76, s("NUMCHEQUE"))
                                .em(88, s("SACADO").left(30))
                                .em(120, valor(kCheque, v))
                                .texto;
        }
        q.Close();
        Secao.Linhas << TLinhaTotais{}.em(0, u"TOTAL CH. A VISTA -->"_s).em(120, valor(kCheque, total - pre)).texto
                     << TLinhaTotais{}.em(0, u"TOTAL CH. PRE -->"_s).em(120, valor(kCheque, pre)).texto
                     << TLinhaTotais{}.em(0, u"TOTAL GERAL -->"_s).em(120, valor(kCheque, total)).texto;
        return total;
    };
    TSecaoTotaisLancamento geral = novaSecao(u"CHEQUES (GERAL)"_s, colunas);
    listar(geral, false);
    TSecaoTotaisLancamento pdv = novaSecao(u"CHEQUES (SOMENTE PDV)"_s, colunas);
    // The cheque query receives neither the seller nor the user filter, so its total is compared
    // only when both are empty. A difference of 0,02 gives 2 and passes; 0,03 gives 3 and prints
    // the warning.
    const double totalPdv = listar(pdv, true);
    // Compared in cents: a difference of up to 0,02 is rounding.
    if (filtros_.CodVendedor.isEmpty() && filtros_.Usuario.isEmpty() &&
        std::llround(std::fabs(totalPdv - (Principais.Cheques + Principais.ChequesPre)) * 100) > 2) {
        // The closing asterisks start at column 149, which ends the message flush with the
        // 153-wide rules around it.
        const int largura = pdv.LarguraPagina;
        pdv.Linhas << QString() << traco(largura, u'*')
                   << TLinhaTotais{}
                          .em(0, u"****"_s)
                          .em(6, u"ATENCAO: O total dos cheques de PDV emitidos no dia não confere com o total dos "
                                 "cheques nos cabeçalhos dos PDVs."_s)
                          .em(largura - 4, u"****"_s)
                          .texto
                   << traco(largura, u'*') << QString();
    }
    return {geral, pdv};
}

// Shows the period's takings twice: first by origin (liquidations and sales), then by the form
// they came in, with credits and receivables added below the subtotal. Each half ends in its own
// TOTAL for the reader to set side by side; nothing here compares them.
TSecaoTotaisLancamento TListagemTotaisLancamento::secaoFechamentoCaixa(const TTotaisPrincipais& Principais)
{
    TSecaoTotaisLancamento secao =
        novaSecao(u"FECHAMENTO DE CAIXA"_s, u"Item                                                     Valor"_s);
    const Valores periodo{{u"E"_s, filial_}, {u"DI"_s, dia(filtros_.DataIni)}, {u"DF"_s, dia(filtros_.DataFim)}};
    const QString movimentos = u" COALESCE(M.ESTORNADO, 'N') = 'N' AND M.DT_MOVIMENTO BETWEEN :DI AND :DF AND "
                               "M.TIPOMOV IN ('04', '05') AND "_s;
    const auto linha = [&](const QString& Rotulo, double Valor) {
        secao.Linhas << TLinhaTotais{}.em(0, Rotulo).em(50, valor(kCheque, Valor)).texto;
    };
    const auto separador = [&] { secao.Linhas << TLinhaTotais{}.em(49, u"--------------"_s).texto; };

    TConsultasTotaisLancamento consultas(conexao_);
    Valores valores = periodo;
    // Passing true makes an empty choice of forms count every movement, the opposite of the
    // liquidation lists.
    const QString todosTexto = movimentos + condicaoFormas(valores, true) + u" AND "_s + condicaoFilialMovimento(false);
    const double todos = TMovirecDao(conexao_).SomaMovimentos(TCondicaoSQL(todosTexto, valores));
    // Receipts against the period's own sales would count twice, once as liquidation and once as
    // sale. An order of 100 with 40 received the same day gives liquidations 40 - 40 = 0 and sales
    // 100; further down, RECEBER becomes 100 - 40 = 60.
    const double receberDia =
        consultas.RecebidoNoDiaDoPeriodo(filial_, dia(filtros_.DataIni), dia(filtros_.DataFim));

    // What the counter orders of the period took.
    const TCondicaoSQL pedidos(condicaoPedidosBalcao(), periodo);
    // The meaning of t rests on position alone, so the indexes here and below must follow the
    // order in which TotaisFechamento returns its eleven sums.
    const std::array<double, 11> t = consultas.TotaisFechamento(pedidos);
    const double totalPedido = t[0], descontoTroca = t[1], frete = t[2];
    const double usadosPedidos = consultas.CreditosUsados(pedidos);
    const double geradosPedidos = consultas.CreditosGerados(pedidos);
    // Zero when the returns were not asked for, so the formulas below can subtract it without
    // testing the filter again.
    const double devolucoes = filtros_.ImpDevVenda ? Principais.Devolucoes : 0;

    linha(u"LIQUIDACOES"_s, todos - receberDia);
    // The caption spells out the sum behind its value: orders with freight 1050, discounts 30 and
    // returns 20 appear as three amounts beside a value of 1000. The masked amounts are trimmed to
    // sit inside the text.
    QString vendas = u"VENDAS LIQUIDAS ("_s + valor(kCheque, totalPedido + frete).trimmed() + u" - "_s +
                     valor(kCheque, descontoTroca).trimmed();
    if (filtros_.ImpDevVenda)
        vendas += u" - "_s + valor(kCheque, devolucoes).trimmed();
    linha(vendas + u")"_s, totalPedido + frete - descontoTroca - devolucoes);
    separador();
    // Must equal the two lines above it: 300 of movements less 100 received on the day, plus net
    // sales of 1000, gives 1200.
    linha(u"TOTAL"_s, todos + totalPedido + frete - descontoTroca - receberDia - devolucoes);
    secao.Linhas << QString();

    // Running sum of the second half. Returns are never taken from s; they are subtracted when
    // SUBTOTAL and the last TOTAL are printed, so taking them off here as well would count them
    // twice.
    double s = 0;
    // Asked for by branch and dates only, so choosing payment forms does not narrow these sums as
    // it narrows the movements.
    const TSomasLiquidacoes liq =
        TLiqreceberchequeprecabecDao(conexao_).SomasDoPeriodo(filial_, dia(filtros_.DataIni), dia(filtros_.DataFim));
    const double liqCheque = liq.Cheque, liqCartao = liq.Convenio;
    const double liqDinheiro = liq.Dinheiro, liqUsados = liq.CredAprovt;
    const double liqGerados = liq.CredGerado;
    // These three lines are printed even at zero, unlike the order forms further down.
    for (const auto& [rotulo, v] : {std::pair{u"LIQUIDACOES COM CHEQUE"_s, liqCheque},
                                    std::pair{u"LIQUIDACOES COM CARTAO"_s, liqCartao},
                                    std::pair{u"LIQUIDACOES COM DINHEIRO"_s, liqDinheiro}}) {
        linha(rotulo, v);
        s += v;
    }

    valores = periodo;
    TSQLQuery pf(conexao_);
    {
        const QString texto = movimentos + condicaoFormas(valores, true);
        consultas.AbreMovimentosAvulsosPorForma(pf, TCondicaoSQL(texto, valores));
    }
    for (pf.First(); !pf.Eof(); pf.Next()) {
        const QString codigo = pf.Fields(0).AsString().trimmed();
        const double v = pf.Fields(2).AsFloat();
        // Movements without a form code share one general caption instead of an empty "LIQ."
        // label.
        linha(codigo.isEmpty() ? u"OUTRAS LIQUIDACOES"_s
                               : u"LIQ. "_s + codigo + u" "_s + pf.Fields(1).AsString().trimmed(),
              v);
        s += v;
    }
    pf.Close();

    // Credit generated by the orders is money that came in, so it is added here and taken off
    // again under CRED. GERADO. With t[6] 500, t[7] 20 and credit 30, this line shows 510, and the
    // later -30 brings the share in TOTAL back to 480.
    const double dinheiro = t[6] - t[7] + geradosPedidos;
    linha(u"DINHEIRO"_s, dinheiro);
    s += dinheiro;
    // A form with no value gets no line; skipping it leaves s unchanged.
    for (const auto& [rotulo, v] :
         {std::pair{u"CHEQUE"_s, t[3]}, std::pair{u"CHEQUE PRE"_s, t[4]}, std::pair{u"CONVENIO"_s, t[5]},
          std::pair{u"CARTAO"_s, t[9]}, std::pair{u"FINANCIAMENTO"_s, t[10]}})
        if (v != 0) {
            linha(rotulo, v);
            s += v;
        }
    if (filtros_.ImpDevVenda)
        linha(u"DEVOLUCOES"_s, -devolucoes);
    separador();
    linha(u"SUBTOTAL"_s, s - devolucoes);
    secao.Linhas << QString();
    // Tests for non-zero, not for positive: when the day's receipts exceed t[8], the negative
    // balance is printed and lowers s.
    if (const double receber = t[8] - receberDia; receber != 0) {
        linha(u"RECEBER"_s, receber);
        s += receber;
    }
    // Below the subtotal come amounts that are not money received. Credit used settled a debt
    // without cash and is added; credit generated was cash with no debt behind it and is
    // subtracted.
    linha(u"LIQUIDACOES VIA CREDITO"_s, liqUsados);
    s += liqUsados;
    linha(u"CREDITOS GER. LIQUIDACOES"_s, -liqGerados);
    s -= liqGerados;
    if (usadosPedidos != 0) {
        linha(u"CRED. APROVEITADO"_s, usadosPedidos);
        s += usadosPedidos;
    }
    if (geradosPedidos != 0) {
        linha(u"CRED. GERADO"_s, -geradosPedidos);
        s -= geradosPedidos;
    }
    separador();
    // s now holds the credits and the open balance too, but still not the returns, hence the
    // second subtraction.
    linha(u"TOTAL"_s, s - devolucoes);
    return secao;
}

// With CabecalhoPagina off, Imprimir sends these lines without a page header, so the title,
// period, company and captions are ordinary lines at the top. They appear once and are not
// repeated when the list runs on to another page.
TSecaoTotaisLancamento TListagemTotaisLancamento::secaoDescontos()
{
    TSecaoTotaisLancamento secao;
    secao.CabecalhoPagina = false;
    const int largura = secao.LarguraPagina;
    secao.Linhas << TLinhaTotais{}.em(63, u"Relacao de Pedidos c/ Descontos Autorizacao"_s).texto
                 << u"Período: "_s + filtros_.DataIni + u" a "_s + filtros_.DataFim << filtros_.NomeEmpresa
                 << filtros_.TituloSistema << QString() << QString()
                 << u"EMP  COD. PEDIDO  VALOR LIQUIDO  VALOR DESC  TOTAL BRUTO  USUARIO"_s << traco(largura);
    TSQLQuery q(conexao_);
    TConsultasTotaisLancamento(conexao_).AbreDescontosAutorizados(
        q, TCondicaoSQL(condicaoPedidosBalcao(),
                        {{u"E"_s, filial_}, {u"DI"_s, dia(filtros_.DataIni)}, {u"DF"_s, dia(filtros_.DataFim)}}));
    double total = 0, desconto = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // TOTALPEDIDO is treated as already net of the discount, so the gross column adds the two:
        // 90 net and 10 of discount print 100.
        const double t = q.FieldByName(u"TOTALPEDIDO"_s).AsFloat();
        const double d = q.FieldByName(u"VLRDESCONTO"_s).AsFloat();
        total += t;
        desconto += d;
        secao.Linhas << TLinhaTotais{}
                            .em(0, q.FieldByName(u"CODEMPRESA"_s).AsString().trimmed())
                            .em(5, q.FieldByName(u"CODPEDIDO"_s).AsString().trimmed())
                            .em(21, valor(kV, t))
                            .em(33, valor(kV, d))
                            .em(46, valor(kV, t + d))
                            .em(60, q.FieldByName(u"USUARIO"_s).AsString().trimmed())
                            .texto;
    }
    q.Close();
    // Printed even when no order matched, with the three sums at zero.
    secao.Linhas << traco(largura)
                 << TLinhaTotais{}
                        .em(0, u"Total: "_s)
                        .em(21, valor(kV, total))
                        .em(33, valor(kV, desconto))
                        .em(46, valor(kV, total + desconto))
                        .texto;
    return secao;
}
