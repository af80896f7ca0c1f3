/*
 * Keeps the received cheques in PRETERC. One path takes the cheques of a payment composite and,
 * after a lookup by key, updates or inserts each of them; the others insert, delete or hand back a
 * single cheque from the values given. Branch, bank, agency, account and cheque number identify a
 * cheque, and the statements that search by them share one condition text. The single insert and
 * the single delete each keep a query of their own for the object's life, made at first use.
 */
#include "model/pagamentos/formas/forma_cheque_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

#include <QDateTime>

namespace {

// Whoever appends this condition must bind its five parameters, either through chaveDoCheque or in
// its own list of values. A parameter renamed here has to be renamed in all of those places.
const QString kChaveDoCheque = QStringLiteral(
    "CODEMPRESA = :PCODEMPRESA AND CODBANCO = :PCODBANCO AND CODAGEN = :PCODAGEN AND CONTA = :PCONTA "
    "AND NUMCHEQUE = :PNUMCHEQUE");

// The insert in GravarCheques uses the same five names in its VALUES, so this binds the key for it
// as well as for the statements that carry the condition.
void chaveDoCheque(TQueryBdeDbExpress& Q, const QString& CodEmpresa, const QString& CodBanco,
                   const QString& CodAgen, const QString& Conta, const QString& NumCheque)
{
    Q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("PCODBANCO")).SetAsString(CodBanco);
    Q.ParamByName(QStringLiteral("PCODAGEN")).SetAsString(CodAgen);
    Q.ParamByName(QStringLiteral("PCONTA")).SetAsString(Conta);
    Q.ParamByName(QStringLiteral("PNUMCHEQUE")).SetAsString(NumCheque);
}

}  // namespace

void TFormaChequeDAO::GravarCheques(const QString& CodEmpresa, const QString& OrigemTipo, const QString& OrigemCod,
                                    const QString& RefTipo, const QString& RefCod, const QString& Usuario,
                                    const TFormaPagamentoMovanta& Forma, const QString& Rotulo)
{
    try {
        const TFormaCheque& cheques = Forma.Cheques();
        for (int i = 0; i < cheques.Count(); ++i) {
            const TFormaCheque& cheque = *cheques.GetItem(i);
            // Built again for every cheque, because ExisteCheque changes it below and the result
            // for one cheque must not reach the next.
            QString origem = OrigemTipo + OrigemCod;
            // The service order is sought only when there is an order code and the database has
            // both tables, so a database without them keeps the plain order as origin.
            if (!OrigemCod.isEmpty() && TFuncoesBD::ExisteTabela(conexao_, QStringLiteral("OS_OSCABECALHO"))
                && TFuncoesBD::ExisteTabela(conexao_, QStringLiteral("OS_OSENCERRAMENTO"))) {
                QString idOS;
                // When a service order is found, its id replaces the order as origin: id 123 turns
                // "PV00001234" into "OS00000123". Otherwise idOS stays empty and the origin is
                // unchanged.
                RetornaOrdemServico(CodEmpresa, OrigemTipo, idOS, Forma.CodCliente, OrigemCod);
                if (!idOS.isEmpty())
                    origem = QStringLiteral("OS") + FStrZero(idOS, 8);
            }
            // The call does more than answer whether the cheque exists: origem goes in as the
            // document to look for and comes back as the NUMDOCORIG stored in the cheque found, or
            // empty for a new one. That result is written to NUMDOCORIGPED below, so a cheque
            // moved from "PV00001234" to a new reference still shows where it came from. The
            // lookup must run before the update overwrites NUMDOCORIG.
            const bool existe = ExisteCheque(CodEmpresa, cheque.GetCodBanco(), origem, cheque.GetNumCheque(),
                                             cheque.GetConta(), cheque.GetCodAgen());

            TQueryBdeDbExpress q(conexao_);
            if (existe) {
                // The update and the insert use the same parameter names, so the bindings below
                // serve whichever was chosen. A column added to one needs its parameter in the
                // other too, or the shared binding no longer fits both.
                q.SQL() << QStringLiteral(
                               "UPDATE PRETERC SET NOMEBANCO = :PNOMEBANCO, DT_EMISSAO = :PDT_EMISSAO, "
                               "DT_ENTRADA = :PDT_ENTRADA, VLRCHEQUE = :PVLRCHEQUE, HISTORICO = :PHISTORICO, "
                               "SACADO = :PSACADO, CODCLIENTE = :PCODCLIENTE, CODMOEDA = :PCODMOEDA, "
                               "NUMDOCORIG = :PNUMDOCORIG, CGCCPF = :PCGCCPF, USUARIO = :PUSUARIO, "
                               "NUMDOCORIGPED = :PNUMDOCORIGPED WHERE ")
                               + kChaveDoCheque;
            } else {
                q.SQL() << QStringLiteral(
                    "INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NOMEBANCO, DT_EMISSAO, "
                    "DT_ENTRADA, VLRCHEQUE, HISTORICO, SACADO, CODCLIENTE, CODMOEDA, NUMDOCORIG, CGCCPF, USUARIO, "
                    "NUMDOCORIGPED) VALUES (:PCODEMPRESA, :PCODBANCO, :PCODAGEN, :PCONTA, :PNUMCHEQUE, :PNOMEBANCO, "
                    ":PDT_EMISSAO, :PDT_ENTRADA, :PVLRCHEQUE, :PHISTORICO, :PSACADO, :PCODCLIENTE, :PCODMOEDA, "
                    ":PNUMDOCORIG, :PCGCCPF, :PUSUARIO, :PNUMDOCORIGPED)");
            }
            chaveDoCheque(q, CodEmpresa, cheque.GetCodBanco(), cheque.GetCodAgen(), cheque.GetConta(),
                          cheque.GetNumCheque());
            q.ParamByName(QStringLiteral("PNOMEBANCO")).SetAsString(cheque.GetNomeBanco());
            q.ParamByName(QStringLiteral("PDT_EMISSAO")).SetAsDateTime(QDateTime(cheque.GetDtEmissao(), QTime(0, 0)));
            q.ParamByName(QStringLiteral("PDT_ENTRADA")).SetAsDateTime(QDateTime(cheque.GetDtEntrada(), QTime(0, 0)));
            q.ParamByName(QStringLiteral("PVLRCHEQUE")).SetAsFloat(cheque.GetVlrCheque());
            // With the label "Pedido" and the reference PV 00001234 the text reads "Cheque Ref.
            // Pedido PV00001234 do dia " followed by the issue date, day first.
            q.ParamByName(QStringLiteral("PHISTORICO"))
                .SetAsString(QStringLiteral("Cheque Ref. ") + Rotulo + QLatin1Char(' ') + RefTipo + RefCod
                             + QStringLiteral(" do dia ")
                             + cheque.GetDtEmissao().toString(QStringLiteral("dd/MM/yyyy")));
            q.ParamByName(QStringLiteral("PSACADO")).SetAsString(cheque.GetSacado());
            q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(cheque.GetCodCliente());
            q.ParamByName(QStringLiteral("PCODMOEDA")).SetAsString(QStringLiteral("01"));
            // The cheque now belongs to the reference document, while its earlier document goes to
            // NUMDOCORIGPED.
            q.ParamByName(QStringLiteral("PNUMDOCORIG")).SetAsString(RefTipo + RefCod);
            q.ParamByName(QStringLiteral("PCGCCPF")).SetAsString(cheque.GetCgcCpf());
            q.ParamByName(QStringLiteral("PUSUARIO")).SetAsString(Usuario);
            q.ParamByName(QStringLiteral("PNUMDOCORIGPED")).SetAsString(origem);
            q.ExecSQL();
        }
    } catch (const std::exception& e) {
        // A failure ends the loop at the cheque that caused it, and the cheques after it are not
        // written.
        pagamentos::FalhaComMotivo(QStringLiteral("Falha ao gravar cheque. Motivo: %s"), e);
    }
}

// NumDocOrig is both input and result: the document to prefer on entry, the document of the cheque
// found on return. Callers that still need their own value must keep a copy.
bool TFormaChequeDAO::ExisteCheque(const QString& CodEmpresa, const QString& CodBanco, QString& NumDocOrig,
                                   const QString& NumCheque, const QString& Conta, const QString& CodAgen)
{
    // Searches by the five key columns, with the origin document as an extra condition when asked.
    // NumDocOrig is replaced only when a row is found, so a failed first search leaves it intact.
    const auto procurar = [&](bool DaOrigem) {
        TQueryBdeDbExpress q(conexao_);
        q.SQL() << QStringLiteral("SELECT NUMDOCORIG FROM PRETERC WHERE ") + kChaveDoCheque
                       + (DaOrigem ? QStringLiteral(" AND NUMDOCORIG = :PNUMDOCORIG") : QString());
        chaveDoCheque(q, CodEmpresa, CodBanco, CodAgen, Conta, NumCheque);
        if (DaOrigem)
            q.ParamByName(QStringLiteral("PNUMDOCORIG")).SetAsString(NumDocOrig);
        q.Open();
        if (q.IsEmpty())
            return false;
        NumDocOrig = q.FieldByName(QStringLiteral("NUMDOCORIG")).AsString();
        return true;
    };
    // The search with the origin goes first and the one by key alone follows only if it finds
    // nothing. A cheque stored under another document therefore still counts as existing, and that
    // document is what the caller gets back.
    if (procurar(true) || procurar(false))
        return true;
    // An empty document tells the caller that there is no earlier one to record.
    NumDocOrig.clear();
    return false;
}

void TFormaChequeDAO::RetornaOrdemServico(const QString& CodEmpresa, const QString& TipoPedido, QString& IdOS,
                                          const QString& CodCliente, const QString& CodPedido)
{
    const QString id = PRetornaIdOS(conexao_, TipoPedido, CodPedido, CodCliente, CodEmpresa);
    // IdOS is left untouched when no service order is found, so the caller has to pass it empty to
    // tell the two cases apart, as GravarCheques does.
    if (!id.isEmpty())
        IdOS = id;
}

TFormaChequeDAO::TFormaChequeDAO(TSQLConnection* Conexao) : conexao_(Conexao) {}

// Deleting the kept queries through their unique_ptr needs the full type of TSQLQuery, which is
// included here.
TFormaChequeDAO::~TFormaChequeDAO() = default;

// Creates the query in the given member at first use and returns the same object afterwards. Each
// member serves one statement: insercao_ the insert, exclusao_ the delete.
TSQLQuery& TFormaChequeDAO::consulta(std::unique_ptr<TSQLQuery>& Consulta)
{
    if (!Consulta)
        Consulta = std::make_unique<TSQLQuery>(conexao_);
    return *Consulta;
}

// Inserts without looking for the cheque first, unlike GravarCheques, and adds no message of its
// own to a failure. The caller supplies the history, the currency and the origin document as they
// are to be stored.
void TFormaChequeDAO::InserirChequeRecebido(const TChequeRecebido& Cheque)
{
    // A valid date is bound at midnight, and an absent one as an invalid QVariant instead of a
    // QDateTime made from an invalid date.
    const auto data = [](const QDate& D) { return D.isValid() ? QVariant(QDateTime(D, QTime(0, 0))) : QVariant(); };
    db::ExecutarSql(consulta(insercao_),
                    QStringLiteral("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NOMEBANCO, "
                                   "DT_EMISSAO, DT_ENTRADA, CODCLIENTE, SACADO, CODMOEDA, VLRCHEQUE, HISTORICO, "
                                   "NUMDOCORIG, LANCADO, USUARIO) VALUES (:PCODEMPRESA, :PCODBANCO, :PCODAGEN, "
                                   ":PCONTA, :PNUMCHEQUE, :PNOMEBANCO, :PDT_EMISSAO, :PDT_ENTRADA, :PCODCLIENTE, "
                                   ":PSACADO, :PCODMOEDA, :PVLRCHEQUE, :PHISTORICO, :PNUMDOCORIG, :PLANCADO, "
                                   ":PUSUARIO)"),
                    {{QStringLiteral("PCODEMPRESA"), Cheque.CodEmpresa},
                     {QStringLiteral("PCODBANCO"), Cheque.CodBanco},
                     {QStringLiteral("PCODAGEN"), Cheque.CodAgen},
                     {QStringLiteral("PCONTA"), Cheque.Conta},
                     {QStringLiteral("PNUMCHEQUE"), Cheque.NumCheque},
                     {QStringLiteral("PNOMEBANCO"), Cheque.NomeBanco},
                     {QStringLiteral("PDT_EMISSAO"), data(Cheque.DtEmissao)},
                     {QStringLiteral("PDT_ENTRADA"), data(Cheque.DtEntrada)},
                     {QStringLiteral("PCODCLIENTE"), Cheque.CodCliente},
                     {QStringLiteral("PSACADO"), Cheque.Sacado},
                     {QStringLiteral("PCODMOEDA"), Cheque.CodMoeda},
                     {QStringLiteral("PVLRCHEQUE"), Cheque.VlrCheque},
                     {QStringLiteral("PHISTORICO"), Cheque.Historico},
                     {QStringLiteral("PNUMDOCORIG"), Cheque.NumDocOrig},
                     {QStringLiteral("PLANCADO"), Cheque.Lancado},
                     {QStringLiteral("PUSUARIO"), Cheque.Usuario}});
}

void TFormaChequeDAO::ExcluirCheque(const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                                    const QString& Conta, const QString& NumCheque)
{
    // The key alone decides, whatever document the cheque belongs to. The method returns nothing,
    // so the caller is not told whether a row was there.
    db::ExecutarSql(consulta(exclusao_), QStringLiteral("DELETE FROM PRETERC WHERE ") + kChaveDoCheque,
                    {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                     {QStringLiteral("PCODBANCO"), CodBanco},
                     {QStringLiteral("PCODAGEN"), CodAgen},
                     {QStringLiteral("PCONTA"), Conta},
                     {QStringLiteral("PNUMCHEQUE"), NumCheque}});
}

void TFormaChequeDAO::DevolveChequeAOrigem(const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                                           const QString& Conta, const QString& NumCheque, const QString& Historico,
                                           const QString& Origem)
{
    // Reverses the pair of documents GravarCheques writes: NUMDOCORIG takes Origem again and
    // NUMDOCORIGPED is emptied. The value, the dates and the client stay as they are. A caller
    // that takes Origem from NUMDOCORIGPED must read it before this call, which erases it.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PRETERC SET HISTORICO = :PHISTORICO, NUMDOCORIG = :PNUMDOCORIG, "
                                   "NUMDOCORIGPED = '' WHERE ") + kChaveDoCheque,
                    {{QStringLiteral("PHISTORICO"), Historico},
                     {QStringLiteral("PNUMDOCORIG"), Origem},
                     {QStringLiteral("PCODEMPRESA"), CodEmpresa},
                     {QStringLiteral("PCODBANCO"), CodBanco},
                     {QStringLiteral("PCODAGEN"), CodAgen},
                     {QStringLiteral("PCONTA"), Conta},
                     {QStringLiteral("PNUMCHEQUE"), NumCheque}});
}
