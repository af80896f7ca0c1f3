/*
 * Joins several source orders into one new order of type "51", billed from the start. The caller
 * gets a code from NovoCodigoPedido and passes it with the same data to PGravaPedidoAgrupado,
 * which does all the writing in one transaction. The source items are first merged into linhas_,
 * the state shared between the steps, and the header, items, links to the sources, receivables and
 * payment forms are then written from it and from the caller's data. Work that belongs to the
 * screen is reached through the etapas_ interface. Printing is a separate step for an order
 * already saved.
 */
#include "invoicing/several_orders/pedido_agrupado_nf_var_ped.h"

#include "core/datas/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "invoicing/several_orders/dialogos_nf_var_ped.h"
#include "model/estoque/documentos/dm_imprime_pedido.h"
#include "model/fiscal/notas/cfop_tratamento.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

// Runs Passo; a failure is raised again as Prefixo followed by its text.
void etapaPedidoAgrupado(const QString& Prefixo, const std::function<void()>& Passo)
{
    // Steps can be nested, and the prefixes then add up from the outside in. A failed item insert
    // inside PGravaPedidoAgrupado reads "Erro ao Gravar o Pedido." followed by the items' own
    // prefix and the cause.
    try {
        Passo();
    } catch (const std::exception& e) {
        throw Exception(Prefixo + MensagemDe(e));
    }
}

}  // namespace

// Takes two four-character codes from fixed positions, 0 to 3 and 5 to 8, whatever stands between
// them. "5102-6102" gives "5102/6102", and "5102" alone gives "5102" with no slash.
QString TPedidoAgrupadoNfVarPed::SlotsCfop(const QString& Nop)
{
    const QString primeiro = Nop.mid(0, 4).trimmed();
    const QString segundo = Nop.mid(5, 4).trimmed();
    return segundo.isEmpty() ? primeiro : primeiro + QLatin1Char('/') + segundo;
}

TPedidoAgrupadoNfVarPed::TPedidoAgrupadoNfVarPed(TSQLConnection* Conexao, IEtapasPedidoAgrupado& Etapas)
    : conexao_(Conexao), etapas_(Etapas)
{
}

// The database procedure hands out the number, and it is brought to 8 digits: 1234 becomes
// "00001234".
QString TPedidoAgrupadoNfVarPed::NovoCodigoPedido()
{
    TStoredProc proc(conexao_, true);
    proc.StoredProcName = QStringLiteral("GETCODPEDIDO");
    proc.ExecProc();
    return QString::number(proc.ParamByName(QStringLiteral("CODPEDIDO"))->Value.toLongLong())
        .rightJustified(8, QLatin1Char('0'));
}

// Writes the whole grouped order or fails as one: an exception in any step leaves the transaction
// and reaches the caller with the general prefix. The code must already have been obtained, since
// every step receives it.
void TPedidoAgrupadoNfVarPed::PGravaPedidoAgrupado(const TDadosPedidoAgrupado& Dados, const QString& CodPedido)
{
    etapaPedidoAgrupado(QStringLiteral("Erro ao Gravar o Pedido."), [&] {
        conexao_->ExecutarEmTransacao([&] {
            // This must come first, because it fills linhas_, from which the items are written two
            // steps later.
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

// Merges the source items that are not cancelled into linhas_, one line per product and grade.
// Quantities and net values are summed, while rates and tax code stay those of the first item met.
// The list is emptied at the start, so a second call does not add to the first.
void TPedidoAgrupadoNfVarPed::PAcumulaItensPedidoAgrupado(const TDadosPedidoAgrupado& Dados)
{
    linhas_.clear();
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, ALIQICM, BASEICM, ALIQISS, "
        "CODTRIBUT FROM PEDIDOI WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO "
        "AND CODPEDIDO = :PCODPEDIDO AND COALESCE(CANCELADO, 'N') = 'N' ORDER BY CODPROD, CODGRADE");
    for (const TChavePedidoNfVarPed& p : Dados.Pedidos) {
        // The source order's receivables are removed here whether or not the new order will
        // generate its own.
        etapas_.PExcluiReceberPedido(p);
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(p.CodEmpresa);
        q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(p.TipoPedido);
        q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(p.CodPedido);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString prod = q.FieldByName(QStringLiteral("CODPROD")).AsString();
            const QString grade = q.FieldByName(QStringLiteral("CODGRADE")).AsString();
            const double qtde = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            // The discount is per unit, so this is the net unit price. The grouped items are later
            // inserted with a zero discount because it is already taken off here.
            const double liquido = q.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat()
                                   - q.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat();
            auto linha = std::find_if(linhas_.begin(), linhas_.end(), [&](const TLinhaPedidoAgrupado& l) {
                return l.CodProd == prod && l.CodGrade == grade;
            });
            // Summing values instead of prices gives a weighted average later. Two units at 10.00
            // and three at 12.00 make a total of 56.00 over 5 units, saved as 11.20 each.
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
            // Only source types "55" and "56" use the product's own taxes, so the lookup is spared
            // for the others.
            if (nfe || cupom)
                impostos = etapas_.ImpostosProduto(prod);
            // The item's IPI rate counts only if the operation carries IPI. For type "55" the
            // product's tax data may still replace it below, even when it was set to zero here.
            l.AliqIPI = Dados.OperacaoIPI ? q.FieldByName(QStringLiteral("ALIQIPI")).AsFloat() : 0;
            if (nfe) {
                // The product's rate comes first. Failing that, a fixed IPI amount is turned into
                // a percentage of the net price: 1.50 on 20.00 gives 7.5. The test on the net
                // price prevents a division by zero, and when neither case applies the rate set
                // above remains.
                if (impostos.AliqIPI > 0)
                    l.AliqIPI = impostos.AliqIPI;
                else if (impostos.ValorIPI > 0 && liquido > 0)
                    l.AliqIPI = FArredondaFormato(2, impostos.ValorIPI / liquido * 100);
            }
            l.AliqICM = q.FieldByName(QStringLiteral("ALIQICM")).AsFloat();
            l.BaseICM = q.FieldByName(QStringLiteral("BASEICM")).AsFloat();
            l.AliqISS = q.FieldByName(QStringLiteral("ALIQISS")).AsFloat();
            // A type "56" source takes the tax code from the product's data; any other keeps the
            // one on its item.
            l.CodTribut = cupom ? impostos.CST : q.FieldByName(QStringLiteral("CODTRIBUT")).AsString();
            linhas_.push_back(l);
        }
        q.Close();
    }
}

// Inserts the header already marked as billed, with the issue date as both order date and billing
// date. Freight and percentage discount are written as zero.
void TPedidoAgrupadoNfVarPed::PGravaCabecalhoPedidoAgrupado(const TDadosPedidoAgrupado& Dados,
                                                            const QString& CodPedido)
{
    etapaPedidoAgrupado(QStringLiteral("Erro ao Gravar o Pedido.\rErro: "), [&] {
        // The two-character break is tried first, so a Windows line end counts once and does not
        // produce an empty line. Three lines of 60 characters are kept; longer text is cut,
        // further lines are dropped and absent ones are saved empty.
        const QStringList linhas = Dados.Observacao.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        auto obs = [&](int i) { return i < linhas.size() ? linhas[i].left(60) : QString(); };
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral(
            "INSERT INTO PEDIDOC (CODOPER, CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, DATAPEDIDO, CODPRAZO, "
            "OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, DESCONTOVLR, VLRACRESCIMO, FRETE, FATURADO, DATAFATURA, "
            "USUARIO, HORA, TIPOFRETE, DESCONTOPERC, CODTRANSPT) VALUES (:PCODOPER, :PCODEMPRESA, :PCODPEDIDO, "
            "'51', :PCODCLIENTE, :PDATA, :PCODPRAZO, :POBS1, :POBS2, :POBS3, :PDESCONTO, :PACRESCIMO, 0, 'S', "
            ":PDATAFATURA, :PUSUARIO, :PHORA, :PTIPOFRETE, 0, :PCODTRANSPT)");
        q.ParamByName(QStringLiteral("PCODOPER")).SetAsString(Dados.CodOper);
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Dados.CodEmpresa);
        q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
        q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Dados.CodCliente);
        q.ParamByName(QStringLiteral("PDATA")).SetAsDateTime(QDateTime(Dados.DataEmissao, QTime(0, 0)));
        q.ParamByName(QStringLiteral("PCODPRAZO")).SetAsString(Dados.CodPrazo);
        q.ParamByName(QStringLiteral("POBS1")).SetAsString(obs(0));
        q.ParamByName(QStringLiteral("POBS2")).SetAsString(obs(1));
        q.ParamByName(QStringLiteral("POBS3")).SetAsString(obs(2));
        q.ParamByName(QStringLiteral("PDESCONTO")).SetAsFloat(Dados.Desconto);
        q.ParamByName(QStringLiteral("PACRESCIMO")).SetAsFloat(Dados.Acrescimo);
        q.ParamByName(QStringLiteral("PDATAFATURA")).SetAsDateTime(QDateTime(Dados.DataEmissao, QTime(0, 0)));
        q.ParamByName(QStringLiteral("PUSUARIO")).SetAsString(Dados.Usuario);
        q.ParamByName(QStringLiteral("PHORA")).SetAsString(relogio::agora().toString(QStringLiteral("hh:mm:ss")));
        // The screen's index starts at 0 and the stored code at 1, so the first option is saved as
        // "1".
        q.ParamByName(QStringLiteral("PTIPOFRETE")).SetAsString(QString::number(Dados.IndiceTipoFrete + 1));
        q.ParamByName(QStringLiteral("PCODTRANSPT")).SetAsString(Dados.CodTranspt);
        q.ExecSQL();
    });
}

// Writes one item per line of linhas_, with the CFOP chosen for the product and its tax code. The
// unit price is the summed net value divided by the summed quantity, rounded to 4 places.
void TPedidoAgrupadoNfVarPed::PGravaItensPedidoAgrupado(const TDadosPedidoAgrupado& Dados, const QString& CodPedido)
{
    etapaPedidoAgrupado(QStringLiteral("Erro ao Gravar os Ítens do Pedido.\rErro: "), [&] {
        const QString cfops1 = SlotsCfop(Dados.Nop);
        const QString cfops2 = SlotsCfop(Dados.Nop2);
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral(
            "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODPROD, CODGRADE, CODTRIBUT, "
            "CFOP, UNIDADESAIDA, ALIQIPI, ALIQICM, BASEICM, ALIQISS, QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES "
            "(:PCODEMPRESA, :PCODPEDIDO, '51', :PCODCLIENTE, :PCODPROD, :PCODGRADE, :PCODTRIBUT, :PCFOP, "
            ":PUNIDADE, :PALIQIPI, :PALIQICM, :PBASEICM, :PALIQISS, :PQUANTIDADE, :PPRECOUNIT, 0)");
        for (const TLinhaPedidoAgrupado& l : linhas_) {
            // A line without a product code is left out of the new order.
            if (l.CodProd.trimmed().isEmpty())
                continue;
            QString cfop;
            // The CFOP is worked out line by line, since it depends on the product and its tax
            // code as well as on the two operation codes.
            TCFOPTratamento::RetornaCFOPOperacao(conexao_, l.CodProd, cfop, cfops1, cfops2, QString(), l.CodTribut);
            q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Dados.CodEmpresa);
            q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
            q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Dados.CodCliente);
            q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(l.CodProd);
            // Grades are stored with four characters: "12" becomes "0012" and an empty grade
            // "0000". Longer ones keep their first four.
            q.ParamByName(QStringLiteral("PCODGRADE")).SetAsString(l.CodGrade.left(4).rightJustified(4, QLatin1Char('0')));
            q.ParamByName(QStringLiteral("PCODTRIBUT")).SetAsString(l.CodTribut);
            q.ParamByName(QStringLiteral("PCFOP")).SetAsString(cfop);
            q.ParamByName(QStringLiteral("PUNIDADE")).SetAsString(FUnidadeSaidaProduto(l.CodProd));
            q.ParamByName(QStringLiteral("PALIQIPI")).SetAsFloat(l.AliqIPI);
            q.ParamByName(QStringLiteral("PALIQICM")).SetAsFloat(l.AliqICM);
            q.ParamByName(QStringLiteral("PBASEICM")).SetAsFloat(l.BaseICM);
            q.ParamByName(QStringLiteral("PALIQISS")).SetAsFloat(l.AliqISS);
            q.ParamByName(QStringLiteral("PQUANTIDADE")).SetAsFloat(l.Quantidade);
            // A line whose quantities cancel out has no unit price to give.
            q.ParamByName(QStringLiteral("PPRECOUNIT"))
                .SetAsFloat(l.Quantidade != 0 ? FArredondaFormato(4, l.Total / l.Quantidade) : 0);
            q.ExecSQL();
        }
    });
}

// Gives an empty unit when the product is not in the register, so the item is still written.
QString TPedidoAgrupadoNfVarPed::FUnidadeSaidaProduto(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(" Select UnidadeSaida From Produto Where CodProd = :PCodProd ");
    q.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProd);
    q.Open();
    const QString unidade = q.Eof() ? QString() : q.FieldByName(QStringLiteral("UnidadeSaida")).AsString();
    q.Close();
    return unidade;
}

// Records which orders the new one came from. The source's branch has its own column because it
// may differ from the new order's.
void TPedidoAgrupadoNfVarPed::PGravaPedidosAgrupados(const TDadosPedidoAgrupado& Dados, const QString& CodPedido)
{
    etapaPedidoAgrupado(QStringLiteral("Erro ao Gerar o Pedido Agrupado.\rErro: "), [&] {
        insereOrigens(QStringLiteral("Insert Into PedidosAgrupados (CodEmpresa, TipoPedidoGerado, CodPedidoGerado, "
                                     "TipoPedido, CodPedido, CodEmpresaPedido) Values (:PCODEMPRESA, '51', "
                                     ":PCODPEDIDOGERADO, :PTIPOPEDIDO, :PCODPEDIDO, :PCODEMPRESAPEDIDO)"),
                      Dados, CodPedido);
    });
}

// One row per source order: the new order's branch and code with the
// source order's branch, type and code.
void TPedidoAgrupadoNfVarPed::insereOrigens(const QString& Sql, const TDadosPedidoAgrupado& Dados,
                                            const QString& CodPedido)
{
    // The statement given must name all five parameters bound below. Both link tables use the same
    // names, which lets them share this loop.
    TSQLQuery q(conexao_);
    q.SQL() << Sql;
    for (const TChavePedidoNfVarPed& p : Dados.Pedidos) {
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Dados.CodEmpresa);
        q.ParamByName(QStringLiteral("PCODPEDIDOGERADO")).SetAsString(CodPedido);
        q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(p.TipoPedido);
        q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(p.CodPedido);
        q.ParamByName(QStringLiteral("PCODEMPRESAPEDIDO")).SetAsString(p.CodEmpresa);
        q.ExecSQL();
    }
}

// Replaces the sources' receivables with those of the grouped order, and does nothing when the
// data says that none should be generated.
void TPedidoAgrupadoNfVarPed::PGeraReceberPedidoAgrupado(const TDadosPedidoAgrupado& Dados,
                                                         const QString& CodPedido)
{
    etapaPedidoAgrupado(QStringLiteral("Erro ao Gerar o Contas a Receber"), [&] {
        // A billed total of zero means that none was given, and the total of the selected orders
        // is used instead.
        const double total = Dados.TotalFaturado == 0 ? Dados.TotalSelecionados : Dados.TotalFaturado;
        if (!Dados.GeraRec)
            return;
        // The old receivables go before the new ones are created, so the same sale is not charged
        // twice.
        for (const TChavePedidoNfVarPed& p : Dados.Pedidos)
            etapas_.PExcluiReceberPedido(p);
        etapas_.PGeraContasReceber(CodPedido, total);
    });
}

// Writes the same origins to the second link table. It has no prefix of its own, so a failure here
// shows only the general one.
void TPedidoAgrupadoNfVarPed::PGravaVinculoPedido(const TDadosPedidoAgrupado& Dados, const QString& CodPedido)
{
    insereOrigens(QStringLiteral("INSERT INTO VINCULOPEDIDO (CODEMPRESA, CODPEDIDOVP, CODEMPRESAPEDIDO, TIPOPEDIDO, "
                                 "CODPEDIDO) VALUES (:PCODEMPRESA, :PCODPEDIDOGERADO, :PCODEMPRESAPEDIDO, "
                                 ":PTIPOPEDIDO, :PCODPEDIDO)"),
                  Dados, CodPedido);
}

// Prints the order once the user has chosen where: "C" gives up, "V" shows it on screen and any
// other answer prints directly.
void TPedidoAgrupadoNfVarPed::PImprimePedidoAgrupado(IDialogosNfVarPed& Dialogos, const TDadosPedidoAgrupado& Dados,
                                                     const QString& CodPedido)
{
    const QString destino = Dialogos.DestinoImpressao(QStringLiteral("PEDIDO51"));
    if (destino == QLatin1String("C"))
        return;
    // The print module is a shared instance that may still hold values from an earlier use. Every
    // filter is therefore set here, and the seller is cleared so as not to restrict this order.
    TDmImprimePedido* impressao = TDmImprimePedido::getInstancia();
    impressao->Visualizar = destino == QLatin1String("V");
    impressao->CodEmpresa = Dados.CodEmpresa;
    impressao->CodCliente = Dados.CodCliente;
    impressao->TipoPedido = QStringLiteral("51");
    impressao->CodVendedor.clear();
    impressao->CodPedido = CodPedido;
    impressao->ImprimirPedido(false);
}
