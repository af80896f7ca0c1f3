/*
 * Keeps the cash book rows of MOVIMEN: inserts, finds, marks and deletes them. Rows come in by
 * three paths: Inserir writes a filled model and retries on lock conflicts, inserirGerado builds a
 * row with a new posting number for paybacks and their reversals, and InsereNaConsulta runs a
 * fixed insert on a query the caller supplies. The paybacks of an exchange are found again by the
 * start of their history, so the text given to InserirDevolucao must begin with what
 * HistoricoDevolucaoTroca returns.
 */
#include "model/pagamentos/caixa/movimen_dao.h"

#include "core/funcoes/relogio.h"
#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/valores_login.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/produto/comum/falha_produto.h"

#include <algorithm>

namespace {

// The last attempt number that still runs: 20 is tried, 21 raises.
constexpr int kUltimaTentativa = 20;
constexpr int kPausaMs = 500;

}  // namespace

TMovimenDao::TMovimenDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MOVIMEN"), {QStringLiteral("NUMORD")})
{
}

// Tentativa is the number of the first attempt, not a count of retries: starting at 1 allows
// twenty inserts, starting at 20 allows one. Only a lock conflict leads to another round; any
// other failure is raised at once through Falhar.
bool TMovimenDao::Inserir(const TMovimen& Movimen, int Tentativa)
{
    for (;; ++Tentativa) {
        // Tested before the insert, so a caller that starts above the limit gets the exception
        // without touching the table.
        if (Tentativa > kUltimaTentativa)
            throw Exception(QStringLiteral("Foram feitas diversas tentativas de gravação do movimento de caixa, \r"
                                           "mas não foi possível concluir o processo. Por favor, tente novamente."));
        try {
            InserirModelo(const_cast<TMovimen*>(&Movimen));
            return true;
        } catch (const db::EDatabaseError& e) {
            // The database error has its own handler, placed before the general one, because only
            // it can tell a lock conflict. On a conflict nothing is raised here and control falls
            // to the pause below.
            if (!e.EhConflitoDeBloqueio())
                produto::Falhar(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TMovimenDao.\rMotivo: "), e);
        } catch (const std::exception& e) {
            produto::Falhar(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TMovimenDao.\rMotivo: "), e);
        }
        // The other station's lock is waited out by the server for the
        // installation's lock wait already; the pause between attempts
        // never exceeds it.
        EsperarDeadlock(std::min(kPausaMs, std::max(0, instalacao::TempoEsperaBloqueio()) * 1000));
    }
}

// Calls InserirModelo directly, without the retry loop of Inserir, so a lock conflict here fails
// on the first attempt. It does not wrap errors either: InserirDevolucao and
// EstornarDevolucaoTroca each add their own message.
void TMovimenDao::inserirGerado(const QString& CodEmpresa, const QString& ContaCx, const QString& Historico,
                               const QString& NumDocOrig, const QString& DC, double Valor)
{
    TMovimen m;
    m.SetCodempresa(CodEmpresa);
    m.SetContacx(ContaCx);
    // Dated today at midnight, which is the lower bound ExcluirDevolucaoTroca uses to find the
    // day's paybacks.
    m.SetDt_movimento(QDateTime(relogio::hoje(), QTime(0, 0)));
    // Cut to 70 characters. The exchange prefix stands at the start of the text, so a long ending
    // is what gets lost and the search by prefix still works.
    m.SetHistorico(Historico.left(70));
    m.SetValormov(Valor);
    m.SetDc(DC);
    m.SetNumdocorig(NumDocOrig);
    // The posting number is the row's key and is kept as text of twelve digits: 1234 becomes
    // 000000001234. The padding makes text order agree with numeric order, which the ordering by
    // NUMORD relies on.
    m.SetNumord(TFuncoes::PreencherZerosEsquerda(QString::number(TProceduresBD::get()->GerarNumOrd()), 12));
    m.SetUsuario(ValoresLogin().UsuarioLogado);
    m.SetLancavulso(QStringLiteral("N"));
    m.SetSimulado(QStringLiteral("N"));
    InserirModelo(&m);
}

bool TMovimenDao::InserirDevolucao(const QString& CodEmpresa, const QString& ContaCx, const QString& Historico,
                                   const QString& NumDocOrig, const QString& DC, double Valor)
{
    try {
        inserirGerado(CodEmpresa, ContaCx, Historico, NumDocOrig, DC, Valor);
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Erro ao inserir movimentação de devolução: "), e);
    }
    return true;
}

// For exchange 12 this gives "Ref. Devolução de troca nº 12 do Pedido ", which no history of
// exchange 123 starts with. Changing the wording would stop rows already written from being found.
QString TMovimenDao::HistoricoDevolucaoTroca(const QString& IdTroca)
{
    return QStringLiteral("Ref. Devolução de troca nº ") + IdTroca + QStringLiteral(" do Pedido ");
}

bool TMovimenDao::ExcluirDevolucaoTroca(const QString& IdTroca)
{
    // The payback's history goes on after the exchange number with its
    // order, so the prefix up to " do Pedido " names one exchange only.
    const QDate hoje = relogio::hoje();
    // The day is a half-open range, from today's midnight up to but not including tomorrow's, so a
    // row with a time of day counts too. The count and the delete share this condition and
    // therefore aim at the same rows.
    const TCondicaoSQL condicao(
        QStringLiteral("HISTORICO STARTING WITH :PREFIXO AND DT_MOVIMENTO >= :HOJE AND DT_MOVIMENTO < :AMANHA"),
        {{QStringLiteral("PREFIXO"), HistoricoDevolucaoTroca(IdTroca)},
         {QStringLiteral("HOJE"), QDateTime(hoje, QTime(0, 0))},
         {QStringLiteral("AMANHA"), QDateTime(hoje.addDays(1), QTime(0, 0))}});
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) AS EXISTE FROM MOVIMEN WHERE ") + condicao.Texto,
                                condicao);
        q.Open();
        const int existe = q.FieldByName(QStringLiteral("EXISTE")).AsInteger();
        q.Close();
        // False tells the caller that there was no payback today to remove; a database failure
        // raises instead. Paybacks of earlier days stay, and EstornarDevolucaoTroca can offset
        // those, since it has no date limit.
        if (existe == 0)
            return false;
        Consulta(QStringLiteral("DELETE FROM MOVIMEN WHERE ") + condicao.Texto, condicao).ExecSQL();
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", "TMovimenDao", e);
    }
    return true;
}

// Leaves the paybacks in place and writes a credit for each one, with the same branch, amount and
// origin document but on the account given here. A failure in the middle raises, and undoing the
// credits already written is up to the transaction.
void TMovimenDao::EstornarDevolucaoTroca(const QString& IdTroca, const QString& ContaCx)
{
    try {
        TColMovimen devolucoes(true);
        Acrescentar(devolucoes, TCondicaoSQL(QStringLiteral("HISTORICO STARTING WITH :PREFIXO"),
                                             {{QStringLiteral("PREFIXO"), HistoricoDevolucaoTroca(IdTroca)}}),
                    QStringLiteral("NUMORD"));
        for (const TMovimen* d : devolucoes.Itens()) {
            const QString historico = d->GetHistorico();
            // The new history keeps the part from "do Pedido" on: "Ref. Devolução de troca nº 12
            // do Pedido 345" becomes "Ref. Estorno de troca do Pedido 345". The search prefix
            // guarantees that the words are there, and the new beginning keeps a reversal from
            // being taken for a payback.
            inserirGerado(d->GetCodempresa(), ContaCx,
                          QStringLiteral("Ref. Estorno de troca ") + historico.mid(historico.indexOf(QStringLiteral("do Pedido"))),
                          d->GetNumdocorig(), QStringLiteral("C"), d->GetValormov());
        }
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Erro ao inserir movimentação de estorno: "), e);
    }
}

// Includes reversed movements too; RetornarNaoEstornados filters them out. Null stands for no
// rows, so the caller must test the pointer before using the list.
std::unique_ptr<TColMovimen> TMovimenDao::RetornarLista(const QString& CodEmpresa, const QString& NumDocOrig)
{
    auto lista = std::make_unique<TColMovimen>(true);
    Acrescentar(*lista, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"),
                                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                      {QStringLiteral("NUMDOCORIG"), NumDocOrig}}));
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// The procedure hands its number back as a result row, so it is opened like a select and read from
// NUM.
int TMovimenDao::GeraNumOrdProcedimento(TCustomConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("EXECUTE PROCEDURE PGERANUMORD");
    q.Open();
    return q.FieldByName(QStringLiteral("NUM")).AsInteger();
}

void TMovimenDao::ExcluirPorDocumentoOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("DELETE FROM MOVIMEN WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("NUMDOCORIG")).Value = NumDocOrig;
    q.ExecSQL();
}

void TMovimenDao::ExcluiDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM MOVIMEN WHERE CODEMPRESA = :E AND NUMDOCORIG = :O"),
                            TCondicaoSQL({}, {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("O"), NumDocOrig}}));
    q.ExecSQL();
}


// Takes over the caller's query: any open result is closed and its SQL replaced, and the row goes
// in under that query's connection. Errors are neither retried nor reworded.
void TMovimenDao::InsereNaConsulta(TSQLQuery& Consulta, const TLancamentoCaixa& Lancamento)
{
    TSQLQuery& q = Consulta;
    const TLancamentoCaixa& l = Lancamento;
    q.Close();
    q.SQL().clear();
    // MOVFECHAMENTOECF, CODOPERADOR and IDCAIXA, which TMovimen has, are not in this list, so rows
    // written here leave them to the table.
    q.SQL() << QStringLiteral("Insert Into Movimen (CodEmpresa, ContaCx, DC, Dt_Movimento, Historico, NumOrd, ValorMov, "
                              "NumDocOrig, LancAvulso, CodEmpresaDespesa, Simulado, CentroCusto, Usuario, CodTurno)")
            << QStringLiteral("Values (:PCodEmpresa, :PContaCx, :PDC, :PDt_Movimento, :PHistorico, :PNumOrd, :PValorMov, "
                              ":PNumDocOrig, :PLancAvulso, :PCodEmpresaDespesa, :PSimulado, :PCentroCusto, :PUsuario, "
                              ":PCodTurno)");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(l.CodEmpresa);
    q.ParamByName(QStringLiteral("PContaCx")).SetAsString(l.ContaCx);
    q.ParamByName(QStringLiteral("PDC")).SetAsString(l.DC);
    q.ParamByName(QStringLiteral("PDt_Movimento")).SetAsDateTime(l.Dt_Movimento);
    q.ParamByName(QStringLiteral("PHistorico")).SetAsString(l.Historico);
    q.ParamByName(QStringLiteral("PNumOrd")).SetAsString(l.NumOrd);
    q.ParamByName(QStringLiteral("PValorMov")).SetAsFloat(l.ValorMov);
    q.ParamByName(QStringLiteral("PNumDocOrig")).SetAsString(l.NumDocOrig);
    q.ParamByName(QStringLiteral("PLancAvulso")).SetAsString(l.LancAvulso);
    q.ParamByName(QStringLiteral("PCodEmpresaDespesa")).SetAsString(l.CodEmpresaDespesa);
    q.ParamByName(QStringLiteral("PSimulado")).SetAsString(l.Simulado);
    q.ParamByName(QStringLiteral("PCentroCusto")).SetAsString(l.CentroCusto);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(l.Usuario);
    q.ParamByName(QStringLiteral("PCodTurno")).SetAsString(l.CodTurno);
    q.ExecSQL();
}

// PorEmpresaDespesa chooses whether CodEmpresa is compared with the expense branch or with the
// branch of the row. COALESCE makes an empty marker count as unreversed; a plain ESTORNADO = 0
// would drop those rows.
std::unique_ptr<TColMovimen> TMovimenDao::RetornarNaoEstornados(const QString& NumDocOrig, const QString& CodEmpresa,
                                                              bool PorEmpresaDespesa)
{
    auto lista = std::make_unique<TColMovimen>(true);
    Acrescentar(*lista,
                TCondicaoSQL(PorEmpresaDespesa ? QStringLiteral("NUMDOCORIG = :NUMDOCORIG AND CODEMPRESADESPESA = :EMPRESA "
                                                                "AND COALESCE(ESTORNADO, 0) = 0")
                                               : QStringLiteral("NUMDOCORIG = :NUMDOCORIG AND CODEMPRESA = :EMPRESA "
                                                                "AND COALESCE(ESTORNADO, 0) = 0"),
                             {{QStringLiteral("NUMDOCORIG"), NumDocOrig}, {QStringLiteral("EMPRESA"), CodEmpresa}}));
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// The whole history must be equal, unlike the prefix search for exchanges. A text over 70
// characters does not match a row from inserirGerado, which stores the cut form.
std::unique_ptr<TColMovimen> TMovimenDao::RetornarPorHistorico(const QString& CodEmpresa, const QString& Historico)
{
    auto lista = std::make_unique<TColMovimen>(true);
    Acrescentar(*lista, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND HISTORICO = :HISTORICO"),
                                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                      {QStringLiteral("HISTORICO"), Historico}}));
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

void TMovimenDao::ExcluirPorNumOrd(const QString& NumOrd)
{
    Consulta(QStringLiteral("DELETE FROM MOVIMEN WHERE NUMORD = :NUMORD"),
             TCondicaoSQL({}, {{QStringLiteral("NUMORD"), NumOrd}}))
        .ExecSQL();
}

// The row stays in the book, but RetornarNaoEstornados no longer returns it.
void TMovimenDao::MarcarEstornado(const QString& CodEmpresa, const QString& NumOrd)
{
    Consulta(QStringLiteral("UPDATE MOVIMEN SET ESTORNADO = 1 WHERE CODEMPRESA = :CODEMPRESA AND NUMORD = :NUMORD"),
             TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMORD"), NumOrd}}))
        .ExecSQL();
}

// Once null, the expense branch equals no value in SQL, so RetornarNaoEstornados stops finding the
// row by expense branch but still finds it by its own branch.
void TMovimenDao::AnularEmpresaDespesa(const QString& NumOrd)
{
    Consulta(QStringLiteral("UPDATE MOVIMEN SET CODEMPRESADESPESA = NULL WHERE NUMORD = :NUMORD"),
             TCondicaoSQL({}, {{QStringLiteral("NUMORD"), NumOrd}}))
        .ExecSQL();
}
