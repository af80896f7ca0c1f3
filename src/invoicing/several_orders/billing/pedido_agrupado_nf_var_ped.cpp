/*
 * Merges several source orders into one new order of type 51 and can print it. The source items
 * are first accumulated by product and grade into linhas_, which the item step then reads, so
 * accumulation has to come before it. Header, items, links to the sources, descriptions,
 * receivables and payment forms are saved in one transaction under a code obtained beforehand from
 * NovoCodigoPedido. Steps that belong to the billing are called back through
 * IEtapasPedidoAgrupado, and a failing step's message gains a prefix at each level it passes.
 */
#include "invoicing/several_orders/billing/pedido_agrupado_nf_var_ped.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "invoicing/several_orders/billing/pedidosagrupados_dao.h"
#include "invoicing/several_orders/billing/vinculopedido_dao.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "model/estoque/documentos/dm_imprime_pedido.h"
#include "model/fiscal/notas/cfop_tratamento.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

// Runs Passo; a failure is raised again as Prefixo followed by its text.
void etapaPedidoAgrupado(const QString& Prefixo, const std::function<void()>& Passo)
{
    // Calls nest, so prefixes pile up: a failed item insert reads "Erro ao Gravar o Pedido.", then
    // the items' prefix, then the cause.
    try {
        Passo();
    } catch (const std::exception& e) {
        throw Exception(Prefixo + MensagemDe(e));
    }
}

}  // namespace

QString TPedidoAgrupadoNfVarPed::SlotsCfop(const QString& Nop)
{
    // Reads two four-character codes and skips the character between them. "5102/6102" comes back
    // the same, and "5102" alone comes back without a slash.
    const QString primeiro = Nop.mid(0, 4).trimmed();
    const QString segundo = Nop.mid(5, 4).trimmed();
    return segundo.isEmpty() ? primeiro : primeiro + QLatin1Char('/') + segundo;
}

TPedidoAgrupadoNfVarPed::TPedidoAgrupadoNfVarPed(TSQLConnection* Conexao, IEtapasPedidoAgrupado& Etapas)
    : conexao_(Conexao), etapas_(Etapas)
{
}

QString TPedidoAgrupadoNfVarPed::NovoCodigoPedido()
{
    TStoredProc proc(conexao_, true);
    proc.StoredProcName = QStringLiteral("GETCODPEDIDO");
    proc.ExecProc();
    // Pads to eight digits, so 1234 becomes "00001234"; a longer code is not cut.
    return QString::number(proc.ParamByName(QStringLiteral("CODPEDIDO"))->Value.toLongLong())
        .rightJustified(8, QLatin1Char('0'));
}

void TPedidoAgrupadoNfVarPed::PGravaPedidoAgrupado(const TDadosPedidoAgrupado& Dados, const QString& CodPedido)
{
    etapaPedidoAgrupado(QStringLiteral("Erro ao Gravar o Pedido."), [&] {
        // The steps share one transaction, so the order is saved whole or not at all. The
        // accumulation fills linhas_ for the item step, and the receivables and payment forms
        // follow once header and items exist.
        conexao_->ExecutarEmTransacao([&] {
            PAcumulaItensPedidoAgrupado(Dados);
            PGravaCabecalhoPedidoAgrupado(Dados, CodPedido);
            PGravaItensPedidoAgrupado(Dados, CodPedido);
            PGravaPedidosAgrupados(Dados, CodPedido);
            etapas_.PGravaDescricoesAvulsasPedido(CodPedido);
            PGeraReceberPedidoAgrupado(Dados, CodPedido);
            etapas_.PGravaFormasPagamento(CodPedido, QStringLiteral("51"), QString());
            PGravaVinculoPedido(Dados, CodPedido);
        });
    });
}

void TPedidoAgrupadoNfVarPed::PAcumulaItensPedidoAgrupado(const TDadosPedidoAgrupado& Dados)
{
    // Starting from empty keeps a second run from doubling the quantities.
    linhas_.clear();
    TPedidoiDaoImpl itens(conexao_);
    for (const TChavePedidoNfVarPed& p : Dados.Pedidos) {
        // The source order's receivables are removed here whatever Dados.GeraRec says.
        etapas_.PExcluiReceberPedido(p);
        for (const TPedidoiDaoImpl::TItemAgrupado& i : itens.ItensAgrupaveis(p.CodEmpresa, p.TipoPedido, p.CodPedido)) {
            const QString prod = i.CodProd;
            const QString grade = i.CodGrade;
            const double qtde = i.Quantidade;
            // The discount is per unit, so it comes off the price before multiplying by the
            // quantity.
            const double liquido = i.PrecoUnit - i.DescontoVlr;
            auto linha = std::find_if(linhas_.begin(), linhas_.end(), [&](const TLinhaPedidoAgrupado& l) {
                return l.CodProd == prod && l.CodGrade == grade;
            });
            // Only quantity and total grow; rates and tax code stay those of the first item found,
            // so the sequence of Dados.Pedidos matters. Two units at 9.00 net and three at 8.00
            // become quantity 5 and total 42.00.
            if (linha != linhas_.end()) {
                linha->Quantidade += qtde;
                linha->Total += qtde * liquido;
                continue;
            }
            TLinhaPedidoAgrupado l;
            l.CodProd = prod;
            l.CodGrade = grade;
            l.Quantidade = qtde;
            l.Total = qtde * liquido;
            const bool nfe = p.TipoPedido == QLatin1String("55");
            const bool cupom = p.TipoPedido == QLatin1String("56");
            IEtapasPedidoAgrupado::TImpostosProduto impostos;
            // The product register is consulted only for source types 55 and 56; for other types
            // the item's own data is enough.
            if (nfe || cupom)
                impostos = etapas_.ImpostosProduto(prod);
            l.AliqIPI = Dados.OperacaoIPI ? i.AliqIpi : 0;
            // For type 55 the product's own rate comes first. Failing that, an IPI amount per unit
            // is turned into a percentage of the net price: 1.50 over 12.00 gives 12.5. The test
            // on liquido avoids dividing by zero. With neither, the rate set above stands.
            if (nfe) {
                if (impostos.AliqIPI > 0)
                    l.AliqIPI = impostos.AliqIPI;
                else if (impostos.ValorIPI > 0 && liquido > 0)
                    l.AliqIPI = FArredondaFormato(2, impostos.ValorIPI / liquido * 100);
            }
            l.AliqICM = i.AliqIcm;
            l.BaseICM = i.BaseIcm;
            l.AliqISS = i.AliqIss;
            // Type 56 takes its tax code from the product register, the other types from the item.
            l.CodTribut = cupom ? impostos.CST : i.CodTribut;
            linhas_.push_back(l);
        }
    }
}

void TPedidoAgrupadoNfVarPed::PGravaCabecalhoPedidoAgrupado(const TDadosPedidoAgrupado& Dados,
                                                            const QString& CodPedido)
{
    etapaPedidoAgrupado(QStringLiteral("Erro ao Gravar o Pedido.\rErro: "), [&] {
        // "\r\n" is tried first, so a Windows line break counts as one and leaves no empty line
        // between. The first three lines are kept, 60 characters each; further text doesn't reach
        // the order.
        const QStringList linhas = Dados.Observacao.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        auto obs = [&](int i) { return i < linhas.size() ? linhas[i].left(60) : QString(); };
        TPedidocDaoImpl::TCabecalhoAgrupado c;
        c.CodOper = Dados.CodOper;
        c.CodEmpresa = Dados.CodEmpresa;
        c.CodPedido = CodPedido;
        c.CodCliente = Dados.CodCliente;
        c.Data = QDateTime(Dados.DataEmissao, QTime(0, 0));
        c.CodPrazo = Dados.CodPrazo;
        c.Observacao1 = obs(0);
        c.Observacao2 = obs(1);
        c.Observacao3 = obs(2);
        c.Desconto = Dados.Desconto;
        c.Acrescimo = Dados.Acrescimo;
        c.DataFatura = QDateTime(Dados.DataEmissao, QTime(0, 0));
        c.Usuario = Dados.Usuario;
        c.Hora = relogio::agora().toString(QStringLiteral("hh:mm:ss"));
        // The index counts from 0 and the stored code from 1, so the first choice is saved as "1".
        c.TipoFrete = QString::number(Dados.IndiceTipoFrete + 1);
        c.CodTranspt = Dados.CodTranspt;
        TPedidocDaoImpl(conexao_).InsereCabecalhoAgrupado(c);
    });
}

void TPedidoAgrupadoNfVarPed::PGravaItensPedidoAgrupado(const TDadosPedidoAgrupado& Dados, const QString& CodPedido)
{
    etapaPedidoAgrupado(QStringLiteral("Erro ao Gravar os Ítens do Pedido.\rErro: "), [&] {
        // The slots depend on the operation alone, so they are built once; the CFOP is then chosen
        // per line by product and tax code.
        const QString cfops1 = SlotsCfop(Dados.Nop);
        const QString cfops2 = SlotsCfop(Dados.Nop2);
        TPedidoiDaoImpl itens(conexao_);
        for (const TLinhaPedidoAgrupado& l : linhas_) {
            // A line with a blank product code is left out of the order.
            if (l.CodProd.trimmed().isEmpty())
                continue;
            QString cfop;
            TCFOPTratamento::RetornaCFOPOperacao(conexao_, l.CodProd, cfop, cfops1, cfops2, QString(), l.CodTribut);
            TPedidoiDaoImpl::TLinhaAgrupada linha;
            linha.CodEmpresa = Dados.CodEmpresa;
            linha.CodPedido = CodPedido;
            linha.CodCliente = Dados.CodCliente;
            linha.CodProd = l.CodProd;
            // The grade is brought to exactly four characters: "1" becomes "0001", an empty one
            // "0000", and "12345" is cut to "1234".
            linha.CodGrade = l.CodGrade.left(4).rightJustified(4, QLatin1Char('0'));
            linha.CodTribut = l.CodTribut;
            linha.CFOP = cfop;
            linha.Unidade = FUnidadeSaidaProduto(l.CodProd);
            linha.AliqIpi = l.AliqIPI;
            linha.AliqIcm = l.AliqICM;
            linha.BaseIcm = l.BaseICM;
            linha.AliqIss = l.AliqISS;
            linha.Quantidade = l.Quantidade;
            // A line whose quantities cancel out has no unit price to give.
            linha.PrecoUnit = l.Quantidade != 0 ? FArredondaFormato(4, l.Total / l.Quantidade) : 0;
            itens.InsereLinhaAgrupada(linha);
        }
    });
}

QString TPedidoAgrupadoNfVarPed::FUnidadeSaidaProduto(const QString& CodProd)
{
    return TProdutoDaoImpl(conexao_).UnidadeSaida(CodProd);
}

void TPedidoAgrupadoNfVarPed::PGravaPedidosAgrupados(const TDadosPedidoAgrupado& Dados, const QString& CodPedido)
{
    etapaPedidoAgrupado(QStringLiteral("Erro ao Gerar o Pedido Agrupado.\rErro: "), [&] {
        TPedidosagrupadosDao agrupados(conexao_);
        // Each row ties the new order to a source by type, code and branch; the new order's own
        // branch comes from Dados.
        for (const TChavePedidoNfVarPed& p : Dados.Pedidos)
            agrupados.Insere(Dados.CodEmpresa, CodPedido, p.TipoPedido, p.CodPedido, p.CodEmpresa);
    });
}

void TPedidoAgrupadoNfVarPed::PGeraReceberPedidoAgrupado(const TDadosPedidoAgrupado& Dados,
                                                         const QString& CodPedido)
{
    etapaPedidoAgrupado(QStringLiteral("Erro ao Gerar o Contas a Receber"), [&] {
        // The invoiced total is preferred; the total of the selected orders stands in when nothing
        // was invoiced, that is, when it is exactly 0.
        const double total = Dados.TotalFaturado == 0 ? Dados.TotalSelecionados : Dados.TotalFaturado;
        if (!Dados.GeraRec)
            return;
        // The sources' receivables must go before the new ones are generated, or the same sale
        // would be owed twice.
        for (const TChavePedidoNfVarPed& p : Dados.Pedidos)
            etapas_.PExcluiReceberPedido(p);
        etapas_.PGeraContasReceber(CodPedido, total);
    });
}

// Has no prefix of its own, so a failure here carries only the one added by PGravaPedidoAgrupado.
void TPedidoAgrupadoNfVarPed::PGravaVinculoPedido(const TDadosPedidoAgrupado& Dados, const QString& CodPedido)
{
    // One row per source order: the new order's branch and code with the
    // source order's branch, type and code.
    TVinculopedidoDao vinculos(conexao_);
    for (const TChavePedidoNfVarPed& p : Dados.Pedidos)
        vinculos.Insere(Dados.CodEmpresa, CodPedido, p.CodEmpresa, p.TipoPedido, p.CodPedido);
}

// Not part of PGravaPedidoAgrupado: it takes the code of an order already saved and runs outside
// that transaction.
void TPedidoAgrupadoNfVarPed::PImprimePedidoAgrupado(IDialogosNfVarPed& Dialogos, const TDadosPedidoAgrupado& Dados,
                                                     const QString& CodPedido)
{
    const QString destino = Dialogos.DestinoImpressao(QStringLiteral("PEDIDO51"));
    // "C" ends without printing, "V" asks for a preview, and any other answer goes to the printer.
    if (destino == QLatin1String("C"))
        return;
    // The instance is shared, so its fields keep values from an earlier use. Each one needed is
    // set before printing, and the seller is cleared so that an old one can't carry over.
    TDmImprimePedido* impressao = TDmImprimePedido::getInstancia();
    impressao->Visualizar = destino == QLatin1String("V");
    impressao->CodEmpresa = Dados.CodEmpresa;
    impressao->CodCliente = Dados.CodCliente;
    impressao->TipoPedido = QStringLiteral("51");
    impressao->CodVendedor.clear();
    impressao->CodPedido = CodPedido;
    impressao->ImprimirPedido(false);
}
