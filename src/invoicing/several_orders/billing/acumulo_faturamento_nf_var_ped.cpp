// The walk of the orders of a billing of several orders on paper: each
// order's items accumulated into invoice lines, and the lines distributed
// over the pre-printed forms (one invoice per form).

#include "invoicing/several_orders/billing/faturamento_nf_var_ped.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/billing/apoio_faturamento_nf_var_ped.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/notas/transpnf.h"

#include "model/pedidos/parceiros/clientes/cliente.h"
#include "core/funcoes/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/printing/linhas_formulario_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/billing/numeracao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/notas/cfop_tratamento.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/prdncadnf_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/impostos/motor/varios_pedidos_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_banco_dao.h"
#include "model/pagamentos/formas/forma_cheque_dao.h"
#include "model/pagamentos/formas/forma_convenio_dao.h"
#include "model/pagamentos/formas/forma_financiamento_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/layouts/linha_tabulacao.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/financeiro/pericxa_dao.h"
#include "refdata/localidades/estados_dao.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <functional>
#include <limits>
#include <optional>

using namespace nfvarped_faturamento;

// --- the walk of the orders ------------------------------------------------

bool TFaturamentoNfVarPed::execucaoEletronica() const
{
    // Without an invoice to issue, or with neither NF-e nor NFS-e in use, the run cannot be
    // electronic.
    if (!dados_.EmitirNF || !(dados_.UsaNFe || dados_.UsaNFSe))
        return false;
    // A document printed on a pre-printed form makes the run a paper one.
    const bool produto = !notaProduto_.isEmpty();
    const bool servico = !notasServico_.isEmpty();
    // Each kind of document vetoes on its own. With NFS-e in use but not NF-e, a run that has a
    // goods invoice is a paper run, even if its services are issued electronically.
    return !(produto && !dados_.UsaNFe) && !(servico && !dados_.UsaNFSe && dados_.ServicoEmFormulario);
}

// Returns one pair per accumulated line, in the same order: the index of the invoice in notas_ and
// the page. An empty vector means no distribution was made, and in that case no invoice has been
// added to notas_ either.
std::vector<std::pair<int, int>> TFaturamentoNfVarPed::distribuiFormularios()
{
    // Only goods invoices on a form without a service part are split.
    if (grade_.Linhas().empty())
        return {};
    // This is the condition under which notaDaLinha gives a service an invoice of its own; one
    // such line is enough to give up the split.
    for (const TLinhaAcumuloNfVarPed& l : grade_.Linhas())
        if ((dados_.UsaNFSe || dados_.ServicoEmFormulario) && servico(l.CodProd))
            return {};
    const TLeiauteTabulacao leiaute = TLeiauteTabulacao::LerNotaFiscal(conexao_, dados_.CodEmpresa, dados_.Serie);
    if (!leiaute.Existe())
        return {};
    const bool parteServico = leiaute.LigadoFixo(QStringLiteral("Serviços"));
    int linhasServico = 0;
    if (parteServico) {
        const TLeiauteTabulacao servicos = TLeiauteTabulacao::Ler(conexao_, TTabelaTabulacao::Servico);
        const TLinhaTabulacao* quantidade = servicos.Linha(QStringLiteral("QuantidadeItens"));
        if (!quantidade) {
            // The focus is moved before the throw, since nothing after it would run.
            motor_.Visao().Focar(QStringLiteral("BtCancelar"));
            throw Exception(QStringLiteral("Não localizou o campo \"QuantidadeItens\" do tabulador de Serviços de "
                                           "NF.\rNão será possível gerar esta Nota Fiscal."));
        }
        linhasServico = quantidade->GetTamanho();
    }
    // The observation shares the space of the items, so each of its lines takes one from the form:
    // 20 item lines and a three-line observation leave 17.
    int linhasObs = 0;
    const TLinhaTabulacao* obs = leiaute.Linha(QStringLiteral("Tamanho Obs"));
    if (obs && obs->Impresso() && !dados_.Observacao.trimmed().isEmpty()) {
        // The two-character break comes first in the pattern, so a \r\n counts as one break and
        // not as two.
        static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
        linhasObs = static_cast<int>(dados_.Observacao.trimmed().split(quebra).size());
    }
    const int q = leiaute.ValorFixo(QStringLiteral("Qtd. De Itens")) - linhasObs;
    // This branch must stay ahead of the test for q <= 0, because the service distribution reads
    // such a limit as "no limit" and does not give up.
    if (parteServico)
        return distribuiFormulariosServico(q, linhasServico, leiaute.LigadoFixo(QStringLiteral("Gera Nota Unica")));
    if (q <= 0)
        return {};
    const TLinhaTabulacao* avulsa = leiaute.Linha(QStringLiteral("Descricao Avulsa"));
    const int largura = avulsa && avulsa->Impresso() ? avulsa->GetTamanho() : 0;
    const bool unica = leiaute.LigadoFixo(QStringLiteral("Gera Nota Unica"));

    // One entry per line, starting as first invoice, page 1.
    std::vector<std::pair<int, int>> destino(grade_.Linhas().size(), {0, 1});
    // The first form uses the number already set for the billing; later ones draw theirs from the
    // numbering.
    novaNotaFormulario(dados_.NumerNf);
    int L = 0;
    int pagina = 1;
    // Closing a form only sets this flag, and the number is drawn when another line follows.
    // Drawing it at the close would use up a number after the last line.
    bool novoNumero = false;
    // The unsigned subtraction is sound only because an empty grid has already returned above.
    const size_t ultima = grade_.Linhas().size() - 1;
    for (size_t i = 0; i < grade_.Linhas().size(); ++i) {
        TLinhaAcumuloNfVarPed& l = grade_.Linhas()[i];
        if (novoNumero) {
            novaNotaFormulario(numeracao_->FProximoNumNF(conexao_, dados_.CodEmpresa));
            novoNumero = false;
        }
        // Index of the newest invoice. In single-invoice mode it stays 0 while the page goes on
        // counting.
        const int nota = static_cast<int>(notas_.size()) - 1;
        int excesso = 0;
        bool escrita = false;
        // The checks run from left to right and stop at the first that fails. Only the description
        // check receives excesso, so it stays 0 when an earlier one refuses the line.
        const bool cabe = TLinhasFormularioNfVarPed::FCabeSeriesLotes(l.Series, q, L) &&
                          TLinhasFormularioNfVarPed::FCabeSeriesLotes(l.Lote, q, L) &&
                          TLinhasFormularioNfVarPed::FCabePermutas(l.Permutas, q, L) &&
                          TLinhasFormularioNfVarPed::FCabeDescricao(l.Descricao, largura, q, L, excesso);
        // Besides what the checks look at, the item needs one line for itself. With q = 3 and five
        // plain items of one line each, the first three get {0, 1} and the other two {1, 2}, or
        // {0, 2} in single-invoice mode.
        if (cabe && L + 1 <= q) {
            destino[i] = {nota, pagina};
            escrita = true;
            ++L;
            // A form filled exactly to the end carries nothing over to the next one.
            if (L == q)
                excesso = 0;
        } else {
            L = q;
        }
        if (L >= q || i == ultima) {
            // The next form starts with the carried-over lines already counted as used.
            L = excesso;
            ++pagina;
            if (!escrita)
                destino[i] = {nota, pagina};
            if (!unica)
                novoNumero = true;
        }
    }
    return destino;
}

// Every form invoice is keyed as "PRODUTO" with the goods series, so a search by that key, as in
// notaDaLinha, stops at the first of them.
void TFaturamentoNfVarPed::novaNotaFormulario(const QString& Numero)
{
    TNotaFaturamentoNfVarPed n;
    n.CodAtividade = QStringLiteral("PRODUTO");
    n.Serie = dados_.Serie;
    n.Nota = Numero;
    notas_.push_back(n);
}

// Fills goods and services with two independent cursors over the same lines. With room for two
// goods and one service, the sequence goods, goods, service, goods, service gives {0, 1} to the
// first three lines and {1, 2} to the last two. In single-invoice mode the last two get {0, 2}.
std::vector<std::pair<int, int>> TFaturamentoNfVarPed::distribuiFormulariosServico(int LinhasBens, int LinhasServicos,
                                                                                    bool Unica)
{
    // A form with a service part holds up to LinhasBens goods and up to
    // LinhasServicos services; each form is an invoice but in single-invoice
    // mode. A part without lines holds any number of them, and each cursor
    // passes the other part's lines at once, so every form gets an item.
    const std::vector<TLinhaAcumuloNfVarPed>& linhas = grade_.Linhas();
    const size_t total = linhas.size();
    const int limiteBens = LinhasBens > 0 ? LinhasBens : std::numeric_limits<int>::max();
    const int limiteServicos = LinhasServicos > 0 ? LinhasServicos : std::numeric_limits<int>::max();
    // Returns the first position from Cursor on that holds the wanted kind, or total when there is
    // none, which is the value the loops below take as finished.
    const auto proxima = [&](size_t Cursor, bool Servico) {
        while (Cursor < total && servico(linhas[Cursor].CodProd) != Servico)
            ++Cursor;
        return Cursor;
    };
    std::vector<std::pair<int, int>> destino(total, {0, 1});
    novaNotaFormulario(dados_.NumerNf);
    size_t bens = proxima(0, false);
    size_t servicos = proxima(0, true);
    int pagina = 1;
    bool novoNumero = false;
    // Runs until both kinds are used up, so a form may carry goods alone or services alone once
    // the other kind has ended.
    while (bens < total || servicos < total) {
        if (novoNumero) {
            novaNotaFormulario(numeracao_->FProximoNumNF(conexao_, dados_.CodEmpresa));
            novoNumero = false;
        }
        const int nota = static_cast<int>(notas_.size()) - 1;
        for (int L = 0; bens < total && L < limiteBens; ++L) {
            destino[bens] = {nota, pagina};
            bens = proxima(bens + 1, false);
        }
        for (int L = 0; servicos < total && L < limiteServicos; ++L) {
            destino[servicos] = {nota, pagina};
            servicos = proxima(servicos + 1, true);
        }
        // As in the goods distribution, the number is drawn only if another form is really
        // started.
        if (!Unica)
            novoNumero = true;
        ++pagina;
    }
    return destino;
}

// Finds the invoice a line belongs to, or creates it on first use. The returned reference points
// into the notas_ vector, so it is good only until another invoice is added, as growth can move
// the elements.
TNotaFaturamentoNfVarPed& TFaturamentoNfVarPed::notaDaLinha(const TLinhaAcumuloNfVarPed& Linha)
{
    QString chave = QStringLiteral("PRODUTO");
    QString serie = dados_.Serie;
    // Services go on an invoice of their own when the city issues them or
    // they are printed on continuous forms.
    if ((dados_.UsaNFSe || dados_.ServicoEmFormulario) && servico(Linha.CodProd)) {
        // The key is the service code for the customer's city, so services with the same code
        // share an invoice and different codes get separate ones. Without a customer on the note
        // the city is passed as empty.
        chave = motor_.FCodigoServico(Linha.CodProd, motor_.Cabecalho().ClienteNota() ? motor_.Cabecalho().ClienteNota()->GetCodcidade()
                                                                         : QString());
        serie = dados_.SerieServico;
    }
    for (TNotaFaturamentoNfVarPed& n : notas_)
        if (n.CodAtividade == chave)
            return n;
    TNotaFaturamentoNfVarPed n;
    n.CodAtividade = chave;
    n.Serie = serie;
    if (chave == QLatin1String("PRODUTO")) {
        n.Nota = dados_.NumerNf;
    } else {
        // Reached only when no invoice has this key yet, so a service number is drawn once per key
        // and not once per line.
        n.Nota = TNumeracaoNfVarPed::FProximoNumNFServico(conexao_, dados_.CodEmpresa);
        // Each number is followed by a comma and a space, including the last. execucaoEletronica
        // relies on this text being empty when there is no service invoice.
        notasServico_ += n.Nota + QStringLiteral(", ");
    }
    notas_.push_back(n);
    return notas_.back();
}

// The tax codes are adjusted before the items are accumulated. The adjustment's result is not
// tested, as it returns true on each of its paths.
void TFaturamentoNfVarPed::walkPedido(const TPedidoFaturamentoNfVarPed& Pedido, const TCdoperc& Operacao)
{
    FAjustaCstSimplesNacional(Pedido, Operacao);
    PAcumulaPedido(Pedido, Operacao);
}

// Stops the billing with an exception when an item has substitution tax data but a tax code on the
// list below. The rates are looked up only for those codes, and the refusal needs base, ICMS and
// IVA percentages all above zero outside the Simples regime.
void TFaturamentoNfVarPed::recusaSTSemCorrespondente(const QString& CodProd, const QString& CodTribut,
                                                     bool RegimeSimples)
{
    bool ok = false;
    const int cst = cstDe(CodTribut).toInt(&ok);
    // A code that is not a number raises an error here; otherwise it would go on as 0, which is
    // itself a code on the list below.
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(cstDe(CodTribut)));
    if (cst == 0 || cst == 20 || cst == 40 || cst == 41 || cst == 50 || cst == 51) {
        const auto st = motor_.PDadosSubstTribSaida(CodProd, dados_.CodCliente);
        if (st.PercBase > 0 && st.PercIcms > 0 && st.PercIVA > 0 && cst != 41 && !RegimeSimples)
            throw Exception(QStringLiteral(
                "Alguns produtos não poderão ser inclusos, porque a nota fiscal eletrônica não\rtem referência "
                "da substituição tributária com o código da situação tributária.\rPara os códigos de situação "
                "tributária 00, 20, 40, 41, 50 e 51, a NF-e não possui\rcorrespondente para substituição "
                "tributária."));
    }
}

// Keeps the item's values as they stand in its order. The product code is a separate argument
// because PAcumulaPedido may have just replaced the one in Item.
TItemPedidoDocumentoNfVarPed TFaturamentoNfVarPed::origemDoItem(const TPedidoFaturamentoNfVarPed& Pedido,
                                                                const TItemPedidoLido& Item, const QString& CodProd)
{
    TItemPedidoDocumentoNfVarPed origem;
    origem.CodEmpresa = Pedido.CodEmpresa;
    origem.CodPedido = Pedido.CodPedido;
    origem.TipoPedido = Pedido.TipoPedido;
    origem.CodProd = CodProd;
    origem.CodGrade = Item.CodGrade;
    origem.Quantidade = Item.Quantidade;
    origem.CFOP = Item.CFOP.trimmed();
    origem.CodTribut = Item.CodTribut.trimmed();
    origem.PrecoUnit = Item.PrecoUnit;
    origem.DescontoVlr = Item.DescontoVlr;
    origem.AliqIpi = Item.AliqIpi;
    origem.AliqIcm = Item.AliqIcm;
    origem.CodCsosn = Item.CodCsosn.trimmed();
    origem.AliqIss = Item.AliqIss;
    return origem;
}

// Adds one order to the invoice grid. The header's discount and freight are spread over the items
// by value, then each item joins the line with its product and grade or opens a new one. Items are
// also passed one by one to acumulaDocumento. An exception midway leaves the earlier items already
// in the grid and the totals.
void TFaturamentoNfVarPed::PAcumulaPedido(const TPedidoFaturamentoNfVarPed& Pedido, const TCdoperc& Operacao)
{
    TCabecalhoPedido lido;
    // When the headers were read in advance, an order missing from them is not queried again; it
    // ends at the null test below and contributes nothing, not even its items.
    const TCabecalhoPedido* cab = cabecalhosLidos_ ? cabecalhoPedido(Pedido.CodEmpresa, Pedido.TipoPedido,
                                                                     Pedido.CodPedido)
                                                   : nullptr;
    if (!cabecalhosLidos_) {
        if (const auto q =
                TPedidocDaoImpl(conexao_).DescontosEFrete(Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido)) {
            lido.DescontoVlr = q->DescontoVlr;
            lido.DescontoTroca = q->DescontoTroca;
            lido.DescontoPerc = q->DescontoPerc;
            lido.Frete = q->Frete;
            lido.OutrasDespesas = q->OutrasDespesas;
            cab = &lido;
        }
    }
    if (!cab)
        return;
    const std::vector<TItemPedidoLido> itens = itensDoPedido(Pedido);
    // The order total without IPI, freight, expenses or discount.
    double t = 0;
    for (const TItemPedidoLido& i : itens)
        t += i.Quantidade * (i.PrecoUnit - i.DescontoVlr);
    t = FArredondaFormato(2, t);
    // The percentage part is truncated, not rounded: 5% of 99.99 is 4.9995 and counts as 4.99.
    const double d = cab->DescontoVlr + cab->DescontoTroca + FTruncaDecimais(2, cab->DescontoPerc * t / 100);
    totalDesconto_ += d;
    const double s = dados_.TotalSelecionados;
    // The order's share of the selected total, net of its own discount. A total of practically
    // zero gives a share of 0 and avoids the division.
    const double w = std::fabs(s) < 0.001 ? 0 : (t - d) / s;
    // The general discount enters by that share, on top of the order's own. With 1000 selected, an
    // order of 300 with 20 off has a share of 0.28, so a general discount of 50 gives 14 + 20 =
    // 34.
    const double y = FArredondaFormato(2, dados_.DescontoVlr * w + d);
    const double freteCab = cab->Frete;
    const int tipoFrete = dados_.IndiceTipoFrete;
    double f = 0;
    // For freight indexes 2 and 5, f stays 0, so the items receive no freight.
    if (tipoFrete != 2 && tipoFrete != 5) {
        f = FArredondaFormato(2, freteCab);
        if (freteSomaNota(tipoFrete))
            totalFrete_ += f;
    }
    // This total differs from totalFrete_: it takes the unrounded header freight, and it includes
    // index 2.
    if (tipoFrete != 5)
        freteTodos_ += freteCab;
    outrasDespesas_ += cab->OutrasDespesas;
    const double pDesp = outrasDespesas_;

    const bool operacaoIPI = sim(Operacao.GetIpi());
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    const bool cupom = Pedido.TipoPedido == QLatin1String("56");
    const bool stRefusal = dados_.UsaNFe && dados_.EmitirNF;
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(dados_.CodEmpresa);
    for (const TItemPedidoLido& item : itens) {
        QString prod = item.CodProd;
        const QString grade = item.CodGrade;
        QString codTribut = item.CodTribut.trimmed();
        // Comes before the item touches the grid or the database, so a refused item leaves no
        // trace of its own.
        if (stRefusal && !codTribut.isEmpty())
            recusaSTSemCorrespondente(prod, codTribut,
                                      paranfe && paranfe->GetCodregtribut().trimmed() == QLatin1String("1"));
        const double q = item.Quantidade;
        const double preco = item.PrecoUnit;
        const double descUnit = item.DescontoVlr;
        const double u = preco - descUnit;
        // The item's share of the order value, 0 when the order is worth nothing. Two units at 30
        // in an order of 300 give 0.2, so a discount of 34 puts 6.80 on the item. Each share is
        // rounded separately, so the parts may miss the whole by a cent: three equal items get
        // 11.33 each, 33.99 in all.
        const double v = t != 0 ? q * u / t : 0;
        int linha = grade_.FAchaGrid(prod, grade);
        // A code starting with P that is already in the grid is not merged. The item gets a new
        // code, tested against this order, and goes on a line of its own.
        if (prod.startsWith(QLatin1Char('P')) && linha >= 0) {
            const QString novo = TGradeAcumuloNfVarPed::codigoAutomatico(grade_.FAchaProdAut([&](const QString& c) {
                return FExistePrdNCad(Pedido.CodEmpresa, Pedido.TipoPedido, c, Pedido.CodPedido);
            }));
            // The code changes in both tables, the descriptions and the order items, because both
            // are looked up by it. This alters the stored order, not just the grid.
            TPrdncadDao(conexao_).TrocaCodigoProduto(novo, Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido, prod);
            TPedidoiDaoImpl(conexao_).TrocaCodigoProduto(novo, Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido,
                                                         prod);
            prod = novo;
            linha = -1;
        }
        // Coupon items are rounded one by one before they are added up; those of other orders keep
        // the full product of quantity and price.
        const double totalLinha = cupom ? FArredondaFormato(2, q * u) : q * u;
        // Built after the possible change of code, so it carries the code now stored in the order.
        const TItemPedidoDocumentoNfVarPed origem = origemDoItem(Pedido, item, prod);
        if (linha >= 0) {
            TLinhaAcumuloNfVarPed& l = grade_.Linhas()[static_cast<size_t>(linha)];
            // Only quantities and amounts are added up. The rates, tax code, CFOP, description and
            // unit price stay those of the item that opened the line.
            l.Quantidade += q;
            l.Total += totalLinha;
            l.Desconto += FArredondaFormato(2, y * v);
            l.Frete += FArredondaFormato(2, f * v);
            l.OutrasDespesas += FArredondaFormato(2, pDesp * v);
            l.TotalBruto += q * u;
            if (!l.Pedidos.contains(Pedido.CodPedido))
                l.Pedidos += (l.Pedidos.isEmpty() ? QString() : QStringLiteral(", ")) + Pedido.TipoPedido +
                             Pedido.CodPedido;
            l.TotalRateado += item.TotalRateado;
            acumulaDocumento(origem);
            continue;
        }
        TLinhaAcumuloNfVarPed l;
        l.CodProd = prod;
        l.Quantidade = q;
        l.Total = totalLinha;
        // The item's IPI rate counts only if the operation charges IPI; otherwise the line gets 0.
        l.AliqIPI = operacaoIPI ? item.AliqIpi : 0;
        l.AliqICM = item.AliqIcm;
        l.BaseICM = item.BaseIcm;
        const double iss = item.AliqIss;
        // An item without an ISS rate takes the default of the general parameters, or 0 if these
        // are not available.
        l.AliqISS = iss > 0 ? iss : (paracad ? paracad->GetIsspadrao() : 0);
        l.CodGrade = grade;
        // Coupon items billed by NF-e under Simples go out as 041 unless their code is empty or
        // reads 30, 60 or 61. The change reaches only the grid line: origem was filled earlier and
        // keeps the item's code.
        if (cupom && dados_.Simples && dados_.UsaNFe) {
            const QString c = cstDe(codTribut);
            if (!c.isEmpty() && c != QLatin1String("30") && c != QLatin1String("60") && c != QLatin1String("61")) {
                codTribut = QStringLiteral("041");
                cstCuponsAlterado_ = true;
            }
        }
        l.CodTribut = codTribut;
        l.Desconto = FArredondaFormato(2, y * v);
        l.Frete = FArredondaFormato(2, f * v);
        l.OutrasDespesas = FArredondaFormato(2, pDesp * v);
        l.Descricao = descricaoItem(Pedido, prod);
        l.TotalBruto = q * u;
        l.CSOSN = item.CodCsosn.trimmed();
        l.Pedidos = Pedido.CodPedido;
        l.TotalRateado = item.TotalRateado;
        l.CFOP = item.CFOP.trimmed();
        l.DescontoUnitario = descUnit;
        l.PrecoUnit = preco;
        grade_.Linhas().push_back(l);
        acumulaDocumento(origem);
    }
}

// A code counts as taken if either table of the order has it; the items are queried only when the
// descriptions do not.
bool TFaturamentoNfVarPed::FExistePrdNCad(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& Codigo, const QString& CodPedido)
{
    if (TPrdncadDao(conexao_).Existe(CodEmpresa, TipoPedido, CodPedido, Codigo))
        return true;
    return TPedidoiDaoImpl(conexao_).ExisteItemProduto(CodEmpresa, TipoPedido, CodPedido, Codigo);
}

QString TFaturamentoNfVarPed::FDescricaoItem(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodProd, const QString& CodPedido)
{
    // The order's free text and the register's description and kind in one
    // round trip; the kind is kept for the run.
    const TConsultasFaturamentoNfVarPed::TDescricaoItem q =
        TConsultasFaturamentoNfVarPed(conexao_).DescricaoItem(CodEmpresa, TipoPedido, CodPedido, CodProd);
    // The first answer for a product is kept, so later calls with the same code do not change its
    // kind. The key is the product alone, without order or company.
    if (!servicos_.contains(CodProd))
        servicos_.insert(CodProd, q.TipoProd.trimmed() == QLatin1String("S"));
    const QString texto = q.DescLivre;
    // A free text made only of blanks counts as absent and gives way to the register's
    // description. A real one is returned untrimmed.
    if (!texto.trimmed().isEmpty())
        return texto;
    return q.Descricao;
}

// Looks for a tax code that has to become 041 and, if there is one, tells the user and updates the
// order in the database. It returns true whether or not something changed.
bool TFaturamentoNfVarPed::FAjustaCstSimplesNacional(const TPedidoFaturamentoNfVarPed& Pedido,
                                                     const TCdoperc& Operacao)
{
    if (!dados_.UsaNFe || Operacao.GetNfeajuste().trimmed() == QLatin1String("1") || !dados_.Simples)
        return true;
    TPedidoiDaoImpl itens(conexao_);
    bool altera = false;
    itens.PercorreCodigosTributarios(Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido,
                                     [&altera](const QString& CodTribut) {
                                         const QString c = cstDe(CodTribut);
                                         // Empty codes and 41, 30, 60 and 61 need no change.
                                         // Because altera is overwritten for each code, the walk
                                         // has to end at the first hit; a later 60 would otherwise
                                         // turn it back to false.
                                         altera = !c.isEmpty() && c != QLatin1String("41") &&
                                                  c != QLatin1String("30") && c != QLatin1String("60") &&
                                                  c != QLatin1String("61");
                                         return !altera;
                                     });
    if (!altera)
        return true;
    // The flag belongs to the object, so several orders that need the change produce a single
    // message.
    if (!avisoSimples_) {
        avisoSimples_ = true;
        TMessageUtil::MostrarInformacao(avisoCst041());
    }
    itens.AjustaCst041(Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido);
    return true;
}
