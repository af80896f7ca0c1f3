// The life of an exchange: its number, reading it back, and saving,
// changing and deleting it with its credit, its stock and its audit rows.
// All of it runs on the shared connection: a save or change in the
// transaction the calling screen holds, or else in one of its own; a
// deletion in the screen's, so a false answer or a failure anywhere is
// undone by that screen's rollback as a whole.
#include "core/conexao/conexao.h"
#include "core/conexao/transacoes.h"
#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_numero.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/fechamento/troca_financeira.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/trocas/troca_bo.h"

#include "core/funcoes/message_util.h"
#include "model/pedidos/financeiro_troca_bo.h"
#include "params/gerais/paracad.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "model/pedidos/trocas/troca_cab_dao.h"
#include "model/pedidos/trocas/troca_item_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <cmath>

namespace {

// The callback that asks what to do with the open receivables of an exchange. It may be unset, so
// gravaTroca tests it before calling.
const Registro<TTrocaBO::TFinanceiroTroca>::Valor& financeiroTrocaRegistrado()
{
    return Registro<TTrocaBO::TFinanceiroTroca>::atual();
}

// The exchange as the receivables deduction reads it.
class TrocaParaAbatimento : public ITrocaFinanceira {
public:
    // Only a reference is kept, so the exchange has to outlive this adapter. Both uses below build
    // it on the stack for the call that reads it.
    explicit TrocaParaAbatimento(const TTroca_cab& Troca) : troca_(Troca) {}
    QString GetCodempresa() const override { return troca_.GetCodempresa(); }
    QList<TLinhaTrocaFinanceira> GetItens() const override
    {
        // An exchange without an item collection gives an empty list, not an error.
        QList<TLinhaTrocaFinanceira> linhas;
        if (troca_.GetItens())
            for (const TTroca_item* item : troca_.GetItens()->Itens())
                linhas << TLinhaTrocaFinanceira{item->GetIdtroca(), item->GetCodempresadoctoorigem(),
                                                item->GetTipodoctoorigem(), item->GetCoddoctoorigem(),
                                                item->GetCodclienteorigem(), item->GetValor()};
        return linhas;
    }

private:
    const TTroca_cab& troca_;
};

// "<movement date> às hh:mm, pelo usuário: <user>." of the audit remarks.
QString momentoDoLog()
{
    // The day is the movement date of the login while the hour comes from the clock, so the two
    // need not belong to the same day. Movement date 10/03/2025 at 14:05 gives "10/03/2025 às
    // 14:05, pelo usuário: CAIXA1."
    return ValoresLogin().DataMovimento + QStringLiteral(" às ")
           + relogio::agora().toString(QStringLiteral("hh:mm")) + QStringLiteral(", pelo usuário: ")
           + ValoresLogin().UsuarioLogado + QLatin1Char('.');
}

// The parts are joined without a separator, and gravaLogsTroca appends product and grade codes for
// the item rows. Changing the order or the parts would stop new rows from matching the keys
// already stored.
QString chaveTrocaLog(const TTroca_cab& Troca)
{
    return Troca.GetCodempresa() + Troca.GetIdtroca() + Troca.GetCodcliente();
}

// A step of a save or change that answered false stops it with its text.
void passo(bool Feito, const char* Falha)
{
    // Raising, rather than handing back false, sends emTransacaoDaTroca through its catch, so the
    // work is cancelled and the text still reaches the caller. Falha is read only on failure, so
    // it may be null when Feito is true.
    if (!Feito)
        throw Exception(QString::fromUtf8(Falha));
}

// Runs a save or change in transaction 1 of the connection: the caller's
// when one is running (joined, so that a false answer or a failure cancels
// the caller's run), else one of its own, committed when the steps answer
// true and rolled back when they answer false or raise.
bool emTransacaoDaTroca(TSQLConnection* Conexao, const std::function<bool()>& Passos)
{
    // Kept outside the try: when the transaction cannot be started, there is nothing for the catch
    // to cancel.
    PIniciaTransacao(Conexao, 1);
    bool encerrada = false;
    try {
        const bool feito = Passos();
        // Set before the commit or the cancel is tried. A failure from here on makes the catch ask
        // InTransaction first, since the transaction may already be closed; a failure inside
        // Passos cancels without asking.
        encerrada = true;
        if (feito)
            PConfirmaTransacao(Conexao, 1);
        else
            PCancelaTransacao(Conexao, 1);
        return feito;
    } catch (...) {
        // A commit refused (a run cancelled inside) still holds the
        // transaction; the failure being raised says more than a rollback's.
        if (!encerrada || Conexao->InTransaction()) {
            try {
                PCancelaTransacao(Conexao, 1);
            } catch (...) {
            }
        }
        throw;
    }
}

}  // namespace

// The number is the last two digits of the year followed by the counter padded to eight digits:
// counter 123 in 2025 gives "2500000123".
QString TTrocaBO::RetornaIdTroca()
{
    try {
        qint64 valor = TTroca_cabDao(conexao()).ProximoIdTroca();
        // Eight digits end at 99999999, and one more would make the number eleven characters long.
        // Past that the generator is restarted and this exchange takes 1, as in "2500000001".
        if (valor > 99999999) {
            ReiniciaGeradorTroca();
            valor = 1;
        }
        return QString::number(relogio::hoje().year()).mid(2, 2)
               + QStringLiteral("%1").arg(valor, 8, 10, QLatin1Char('0'));
    } catch (const std::exception& e) {
        // No return follows, so the code counts on FalhaComPrefixo raising, as do the other
        // methods that end in such a catch.
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um erro ao consultar o código da troca."), e);
    }
}

void TTrocaBO::ReiniciaGeradorTroca()
{
    TTroca_cabDao(conexao()).ReiniciaGeradorTroca();
}

// Each call builds a new DAO and destroys the one before, so a pointer from an earlier call is
// dead after the next. Use the result at once instead of keeping it.
TTroca_cabDao* TTrocaBO::RetornaTrocaCabDao()
{
    trocaCab_ = std::make_unique<TTroca_cabDao>(conexao());
    return trocaCab_.get();
}

// The same lifetime rule as for the header DAO; the two are held apart, so renewing one leaves the
// other alive.
TTroca_itemDao* TTrocaBO::RetornaTrocaItemDao()
{
    trocaItem_ = std::make_unique<TTroca_itemDao>(conexao());
    return trocaItem_.get();
}

std::unique_ptr<TTroca_cab> TTrocaBO::ConsultaTroca(const QString& Idtroca)
{
    try {
        return RetornaTrocaCabDao()->RetornaTroca(Idtroca, true);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

std::unique_ptr<TTroca_cab> TTrocaBO::ConsultaTrocaCliente(const QString& Idtroca, const QString& Codcliente,
                                                           const QString& Coddoctoorigem,
                                                           const QString& Codclienteorigem)
{
    try {
        // Codclienteorigem goes ahead of Coddoctoorigem here, the reverse of this method's own
        // parameters. All are strings, so the compiler would not notice a swap.
        return RetornaTrocaCabDao()->RetornaTrocaCliente(Idtroca, Codcliente, Codclienteorigem, Coddoctoorigem, true);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// Idtroca is part of the condition in every case, so company, period and customer only narrow that
// one number. An item qualifies when its origin type and its origin document are both null or
// empty.
std::unique_ptr<TColTroca_cab> TTrocaBO::ConsultaTrocasSemOrigem(const QString& Codempresa, const QString& Codcliente,
                                                                 const QDateTime& DataInicial,
                                                                 const QDateTime& DataFinal, const QString& Idtroca)
{
    try {
        // One header per exchange however many of its items qualify.
        QString texto = QStringLiteral(
            "TROCA_CAB.CODEMPRESA = :CODEMPRESA AND TROCA_CAB.DATA BETWEEN :DATAINICIAL AND :DATAFINAL "
            "AND EXISTS (SELECT 1 FROM TROCA_ITEM I WHERE I.IDTROCA = TROCA_CAB.IDTROCA "
            "AND COALESCE(I.TIPODOCTOORIGEM, '') = '' AND COALESCE(I.CODDOCTOORIGEM, '') = '' "
            "AND I.IDTROCA = :IDTROCA)");
        // The time of day is dropped from both limits: 10/03 14:30 is bound as 10/03 00:00.
        QList<QPair<QString, QVariant>> valores{{QStringLiteral("CODEMPRESA"), Codempresa},
                                                {QStringLiteral("DATAINICIAL"), DataInicial.date().startOfDay()},
                                                {QStringLiteral("DATAFINAL"), DataFinal.date().startOfDay()},
                                                {QStringLiteral("IDTROCA"), Idtroca}};
        // A blank customer means no filter by customer. The clause and its value are added
        // together so that text and parameters stay matched.
        if (!Codcliente.trimmed().isEmpty()) {
            texto += QStringLiteral(" AND TROCA_CAB.CODCLIENTE = :CODCLIENTE");
            valores.append({QStringLiteral("CODCLIENTE"), Codcliente});
        }
        return RetornaTrocaCabDao()->RetornaTrocas(TCondicaoSQL(texto, valores));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

void TTrocaBO::GravaLogTroca(const QString& Tabela, const QString& Chave, const QString& Acao,
                             const QString& Observacao)
{
    // The query uses the shared connection, so the audit row belongs to the running transaction
    // and disappears with it on a rollback.
    TSQLQuery log(conexao());
    PGravaMovLogDbx(Tabela, Chave, Acao, log, Observacao);
}

void TTrocaBO::gravaLogsTroca(const TTroca_cab& Troca, const QString& Acao, const QString& ObservacaoCab)
{
    // The register setting is read once for the whole exchange: without the
    // audit trail switched on no row is written.
    const auto paracad = ParametrosDaConexao(conexao())->BuscaParacad();
    // A missing parameter record counts as the audit being switched off.
    if (!paracad || paracad->GetUsarlog() != QLatin1String("S"))
        return;
    const QString chave = chaveTrocaLog(Troca);
    GravaLogTroca(QStringLiteral("TROCA_CAB"), chave, Acao, ObservacaoCab);
    if (!Troca.GetItens())
        return;
    const QString momento = momentoDoLog();
    for (const TTroca_item* item : Troca.GetItens()->Itens()) {
        QString observacao;
        if (Acao == QLatin1String("I"))
            observacao = QStringLiteral("Item incluído em: ") + momento;
        else if (Acao == QLatin1String("E"))
            observacao = QStringLiteral("Item excluído em: ") + momento;
        else
            observacao = QStringLiteral("Item alterado:") + item->GetCodprod() + item->GetCodgrade();
        // One row per item the exchange holds in memory now, keyed by the exchange key plus
        // product and grade. Only inclusions and deletions carry the moment; a change names the
        // product and grade instead.
        GravaLogTroca(QStringLiteral("TROCA_ITEM"), chave + item->GetCodprod() + item->GetCodgrade(), Acao,
                      observacao);
    }
}

// Stamps the items in place and returns the same collection, not a copy; null when there is no
// exchange or no collection. AlteraTroca needs it because InsereItens receives the items alone,
// without the header that holds the number.
std::shared_ptr<TColTroca_item> TTrocaBO::AtualizaIdTrocaItens(TTroca_cab* Troca)
{
    if (!Troca)
        return nullptr;
    if (Troca->GetItens())
        for (TTroca_item* item : Troca->GetItens()->Itens())
            item->SetIdtroca(Troca->GetIdtroca());
    return Troca->GetItens();
}

// Returns null when all went well, else a literal that nobody has to free. Serial numbers go
// before lots, and a failure there leaves the lots untouched. Each part runs only when its setting
// is "S", so missing settings mean success with nothing done.
const char* TTrocaBO::falhaSeriesELotes(const TTroca_cab& Troca, bool Excluir)
{
    const auto parafat = TParametrosBO::getInstancia(conexao())->RetornaParafat();
    if (parafat && parafat->GetControleserie() == QLatin1String("S")
        && !(Excluir ? ExcluiSeriesTroca(&Troca) : GravaSeriesTroca(&Troca)))
        return Excluir ? "Não foi possível excluir os números de série da troca."
                       : "Não foi possível gravar os números de série da troca.";
    if (parafat && parafat->GetControlelote() == QLatin1String("S")
        && !(Excluir ? ExcluiLotesTroca(&Troca) : GravaLotesTroca(&Troca)))
        return Excluir ? "Não foi possível excluir os lotes da troca." : "Não foi possível gravar os lotes da troca.";
    return nullptr;
}

// Passos reports through its two references: resultado says whether there is something to audit,
// and it may go up and down between steps; observacao may replace the header remark. Ending with
// resultado false writes no audit row and returns false.
bool TTrocaBO::gravaComLog(const TTroca_cab& Troca, const QString& Acao, const QString& ObservacaoCab,
                           const std::function<void(bool& Resultado, QString& Observacao)>& Passos)
{
    bool resultado = false;
    QString observacao = ObservacaoCab;
    try {
        Passos(resultado, observacao);
    } catch (const std::exception& e) {
        // What was written is still told in the audit; the caller's
        // rollback takes it away with the rest.
        if (resultado) {
            try {
                gravaLogsTroca(Troca, Acao, observacao);
            } catch (const std::exception&) {
            }
        }
        pedidos::FalhaComPrefixo({}, e);
    }
    if (resultado) {
        // Here a failing audit is raised, unlike in the catch above, so a save is cancelled rather
        // than kept without its audit rows.
        try {
            gravaLogsTroca(Troca, Acao, observacao);
        } catch (const std::exception& e) {
            pedidos::FalhaComPrefixo({}, e);
        }
    }
    return resultado;
}

// Without a prepared decision, open receivables make gravaTroca ask through the registered
// callback while the transaction is running.
bool TTrocaBO::GravaTroca(TTroca_cab* Troca, bool MovimentaEstoque, bool GerarCredito, bool AbaterFinanceiro)
{
    return gravaTroca(Troca, MovimentaEstoque, GerarCredito, AbaterFinanceiro, nullptr);
}

bool TTrocaBO::gravaTroca(TTroca_cab* Troca, bool MovimentaEstoque, bool GerarCredito, bool AbaterFinanceiro,
                          const TDecisaoFinanceiroTroca* Decisao)
{
    // Both results are reset ahead of the null check, so a refused call does not leave those of an
    // earlier save behind. Only decision 3 brings a credit value; otherwise it starts at 0.
    creditoGerado_ = false;
    ValorCreditoTroca = Decisao && Decisao->Decisao == 3 ? Decisao->ValorCredito : 0;
    if (!Troca)
        return false;
    return emTransacaoDaTroca(conexao(), [&] {
        return gravaComLog(*Troca, QStringLiteral("I"), QStringLiteral("Troca incluída em: ") + momentoDoLog(),
                           [&](bool& resultado, QString&) {
            if (AbaterFinanceiro) {
                TDocurecDao receber(conexao());
                const TrocaParaAbatimento troca(*Troca);
                receber.AbaterTroca(&troca);
                // The decision was taken on a list read before this transaction. If the deduction
                // now reports a different one, the answer no longer fits, and raising undoes the
                // deduction just made.
                if (Decisao && receber.Abatimentos() != Decisao->Pendencias)
                    throw Exception(QStringLiteral("A situação financeira dos pedidos da troca mudou. Refaça sua "
                                                   "operação."));
                if (!receber.Abatimentos().isEmpty()) {
                    int decisao = 0;
                    if (Decisao) {
                        decisao = Decisao->Decisao;
                    } else {
                        const auto& pergunta = financeiroTrocaRegistrado();
                        if (!pergunta)
                            throw Exception(QStringLiteral("Rotina não implementada!"));
                        decisao = pergunta(receber.Abatimentos(), Troca->GetIdtroca());
                    }
                    // The refunds in cash chosen before the transaction are
                    // written with the exchange, and told once it is kept.
                    if (Decisao)
                        for (const TDevolucaoCaixaTroca& d : Decisao->Devolucoes) {
                            TFinanceiroTrocaBO(conexao()).DevolveEmCaixa(d.Filial, d.TipoPedido, d.CodPedido,
                                                                          d.CodCliente, Troca->GetIdtroca(), d.Valor);
                            // The text is copied into the callback because it runs after the
                            // commit, when Decisao may no longer exist.
                            if (!d.Aviso.isEmpty())
                                conexao()->AposConfirmar([aviso = d.Aviso] { TMessageUtil::MostrarInformacao(aviso); });
                        }
                    // Decisions 1 and 2 suppress the credit even if the caller asked for it, 3
                    // forces it even if the caller did not, and any other value but 0 keeps the
                    // caller's choice.
                    switch (decisao) {
                    case 0:
                        // Leaves with resultado still false, so emTransacaoDaTroca cancels, taking
                        // the deduction and any refunds above with it.
                        return;
                    case 1:
                    case 2:
                        GerarCredito = false;
                        break;
                    case 3:
                        GerarCredito = true;
                        // Raised only by decision 3; a credit asked for through the GerarCredito
                        // argument alone does not set it.
                        creditoGerado_ = true;
                        break;
                    default:
                        break;
                    }
                }
            }
            // Has to be set before the insert, so that it is saved with the header: AlteraTroca
            // and ExcluiTroca read this flag to know whether there is stock to undo.
            Troca->SetBaixouEstNaTroca(MovimentaEstoque ? 1 : 0);
            passo(RetornaTrocaCabDao()->InsereTroca(*Troca), "Não foi possível gravar a troca.");
            // The exchange is written from here on, so if a later step fails gravaComLog still
            // tries the audit before raising.
            resultado = true;
            if (GerarCredito)
                passo(GravaCreditoTroca(Troca, true), "Não foi possível gravar o crédito da troca.");
            if (MovimentaEstoque) {
                passo(GravaMovimentoEstoque(Troca, QStringLiteral("I")),
                      "Não foi possível gravar o movimento de estoque da troca.");
                const char* falha = falhaSeriesELotes(*Troca, false);
                passo(!falha, falha);
            }
        });
    });
}

// A change is a replacement: the items, and the stock, serial numbers and lots if they were moved,
// are deleted and written again. An exchange without items is refused before any transaction
// starts.
bool TTrocaBO::AlteraTroca(TTroca_cab* Troca, bool GerarCredito)
{
    if (!Troca || !Troca->GetItens() || Troca->GetItens()->Count() == 0)
        return false;
    return emTransacaoDaTroca(conexao(), [&] {
        return gravaComLog(*Troca, QStringLiteral("A"), {}, [&](bool& resultado, QString& observacao) {
            // The remark tells the total before and after; nothing when the
            // stored exchange was not found.
            if (const std::unique_ptr<TTroca_cab> guardada = ConsultaTroca(Troca->GetIdtroca())) {
                observacao = QStringLiteral("Troca alterada em: ") + momentoDoLog();
                // Both totals are taken before the stored items are deleted below. Gaps up to
                // 0.001 pass as rounding noise: 100 against 100.0004 adds nothing, 100 against
                // 120.5 adds the sentence.
                const double antes = guardada->RetornaTotal();
                const double depois = Troca->RetornaTotal();
                if (std::abs(antes - depois) > 0.001)
                    observacao += QStringLiteral(" Total da troca alterado de R$")
                                  + formatarMascara(QStringLiteral("0.00"), antes) + QStringLiteral(" para R$")
                                  + formatarMascara(QStringLiteral("0.00"), depois) + QLatin1Char('.');
            }
            // This pointer serves both the deletion and the later insert, so RetornaTrocaItemDao
            // must not be called again in between: that would destroy the DAO it points to.
            TTroca_itemDao* itens = RetornaTrocaItemDao();
            passo(itens->ExcluiItens(Troca->GetIdtroca()), "Não foi possível excluir os itens da troca.");
            resultado = true;
            // The flag is read from the exchange passed in, not from the stored one, so the caller
            // has to bring it filled. The old movement must go before the new one is written, or
            // the goods would count twice.
            if (Troca->GetBaixouEstNaTroca() == 1) {
                passo(itens->ExcluiMovimentoEstoque(Troca->GetCodempresa(), Troca->GetIdtroca(),
                                                    Troca->GetCodcliente()),
                      "Não foi possível excluir o movimento de estoque da troca.");
                const char* falha = falhaSeriesELotes(*Troca, true);
                passo(!falha, falha);
            }
            // Lowered while the old items are gone and the new ones not yet in: a failure in the
            // next steps is raised without an audit attempt.
            resultado = false;
            Troca->SetItens(AtualizaIdTrocaItens(Troca));
            passo(RetornaTrocaCabDao()->AtualizaTroca(*Troca), "Não foi possível alterar a troca.");
            passo(itens->InsereItens(*Troca->GetItens()), "Não foi possível gravar os itens da troca.");
            resultado = true;
            // The second argument tells a change from a first save, where gravaTroca passes true.
            if (GerarCredito)
                passo(GravaCreditoTroca(Troca, false), "Não foi possível gravar o crédito da troca.");
            if (Troca->GetBaixouEstNaTroca() == 1) {
                passo(GravaMovimentoEstoque(Troca, QStringLiteral("I")),
                      "Não foi possível gravar o movimento de estoque da troca.");
                const char* falha = falhaSeriesELotes(*Troca, false);
                passo(!falha, falha);
            }
        });
    });
}

// Each step runs only if the one before answered true. The first false ends the chain and is
// returned without an audit row, leaving the earlier deletions for the caller to roll back.
bool TTrocaBO::ExcluiTroca(TTroca_cab* Troca, bool ExcluirCredito)
{
    if (!Troca)
        return false;
    return gravaComLog(*Troca, QStringLiteral("E"), QStringLiteral("Troca excluída em: ") + momentoDoLog(),
                       [&](bool& resultado, QString&) {
        resultado = RetornaTrocaCabDao()->ExcluiTroca(Troca->GetIdtroca());
        if (resultado && ExcluirCredito)
            resultado = ExcluiCreditoTroca(Troca);
        if (resultado && Troca->GetBaixouEstNaTroca() == 1) {
            resultado = GravaMovimentoEstoque(Troca, QStringLiteral("E"));
            // The text naming what failed is dropped here: a deletion reports a plain false, where
            // a save or change raises the message.
            if (resultado)
                resultado = !falhaSeriesELotes(*Troca, true);
        }
    });
}

// Lists the open balances without saving the exchange. A caller that decides beforehand needs this
// list, since gravaTroca compares Decisao.Pendencias with what the deduction reports.
QStringList TTrocaBO::RetornaPendenciasAbatimento(const TTroca_cab* Troca)
{
    if (!Troca)
        return {};
    try {
        const TrocaParaAbatimento troca(*Troca);
        return TDocurecDao(conexao()).SaldosAbatimentoTroca(&troca);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// With the decision already made, the registered callback is not called, so no question is asked
// while the transaction is open.
bool TTrocaBO::GravaTroca(TTroca_cab* Troca, bool MovimentaEstoque, bool GerarCredito, bool AbaterFinanceiro,
                          const TDecisaoFinanceiroTroca& Decisao)
{
    return gravaTroca(Troca, MovimentaEstoque, GerarCredito, AbaterFinanceiro, &Decisao);
}
