/*
 * Records covenant payments in two tables: CONVENCEFAT for a single order and CONVENCEFATVARPED
 * for an invoice that covers several. The two saving methods walk the composite's entries and look
 * up each row by covenant and registration before choosing between update and insert, but a
 * repeated entry adds to the value in the first table and replaces it in the second. The counter
 * sale's closing inserts its rows directly through a query kept between calls, and a single delete
 * clears an order's entries.
 */
#include "model/pagamentos/formas/forma_convenio_dao.h"

#include "core/conexao/conexao.h"
#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/fechamento/convencefatvarped_dao.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

namespace {

// Binds the five key values that the SELECT, the UPDATE and the INSERT of GravarConvEncefat all
// name the same way. The SQL text has to be in the query first, because the parameters are looked
// up by name.
void chaveDoPedido(TQueryBdeDbExpress& Q, const QString& CodEmpresa, const QString& TipoPedido,
                   const QString& CodPedido, const TFormaConvenio& Item)
{
    Q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    Q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    Q.ParamByName(QStringLiteral("PCONVENIO")).SetAsString(Item.GetCodConvenio());
    Q.ParamByName(QStringLiteral("PMATRICULA")).SetAsString(Item.GetMatricula());
}

// Shared by the lookup and the update so that both address the same row. Its parameter names must
// stay in step with chaveDoPedido, which fills them.
const QString kChaveDoPedido = QStringLiteral(
    "WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO "
    "AND CONVENIO = :PCONVENIO AND MATRICULA = :PMATRICULA");

}  // namespace

// Looks up each entry before writing it, on the same connection, so two entries of one composite
// with the same covenant and registration end in one row: the first inserts it and the second
// finds it and adds to it. For the same reason, running this twice for an order adds the totals
// twice.
void TFormaConvenioDAO::GravarConvEncefat(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido, const TFormaConvenio& Forma)
{
    try {
        for (int i = 0; i < Forma.Count(); ++i) {
            const TFormaConvenio& item = *Forma.GetItem(i);
            bool existe = false;
            {
                // The lookup query lives in its own block, so it is gone before the query that
                // writes is created.
                TQueryBdeDbExpress q(conexao_);
                q.SQL() << QStringLiteral("SELECT CODEMPRESA FROM CONVENCEFAT ") + kChaveDoPedido;
                chaveDoPedido(q, CodEmpresa, TipoPedido, CodPedido, item);
                q.Open();
                existe = !q.IsEmpty();
            }
            TQueryBdeDbExpress q(conexao_);
            if (existe) {
                // A row holding 100 that meets an entry of 50 ends at 150, and a NULL value counts
                // as 0. The member and the authorization code of the existing row stay as they
                // were.
                q.SQL() << QStringLiteral("UPDATE CONVENCEFAT SET VALOR = COALESCE(VALOR, 0) + :PVALOR, "
                                          "IDPAGAMENTO = :PIDPAGAMENTO ")
                               + kChaveDoPedido;
            } else {
                q.SQL() << QStringLiteral(
                    "INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, CONVENIADO, "
                    "VALOR, CODAUTORIZACAO, IDPAGAMENTO) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, "
                    ":PCONVENIO, :PMATRICULA, :PCONVENIADO, :PVALOR, :PCODAUTORIZACAO, :PIDPAGAMENTO)");
                // These two parameters exist only in the INSERT text, so they are bound here and
                // not with the ones common to both statements.
                q.ParamByName(QStringLiteral("PCONVENIADO")).SetAsString(item.GetConveniado());
                q.ParamByName(QStringLiteral("PCODAUTORIZACAO")).SetAsString(item.GetCodAutorizacao());
            }
            chaveDoPedido(q, CodEmpresa, TipoPedido, CodPedido, item);
            q.ParamByName(QStringLiteral("PVALOR")).SetAsFloat(item.GetValorTotal());
            q.ParamByName(QStringLiteral("PIDPAGAMENTO")).SetAsString(QString());
            q.ExecSQL();
        }
    } catch (const std::exception& e) {
        pagamentos::FalhaComMotivo(QStringLiteral("Falha ao gravar convênio, tabela ConvEnceFat. Motivo: %s"), e);
    }
}

// Unlike GravarConvEncefat, this replaces the stored value: a row with 100 that meets an entry of
// 50 ends at 50, so saving the same invoice again leaves the same totals.
void TFormaConvenioDAO::GravarConvEncefatVarPed(const QString& CodEmpresa, const QString& NumeroNF,
                                                const QString& Serie, const TFormaConvenio& Forma)
{
    try {
        TConvencefatvarpedDAO dao(TConexao::get()->GetConexao());
        for (int i = 0; i < Forma.Count(); ++i) {
            const TFormaConvenio& item = *Forma.GetItem(i);
            auto linha = dao.Retornar(CodEmpresa, NumeroNF, Serie, item.GetCodConvenio(), item.GetMatricula());
            if (linha) {
                // The row was read whole and goes back whole, with just the member and the value
                // changed.
                linha->SetConveniado(item.GetConveniado());
                linha->SetValor(item.GetValorTotal());
                dao.Atualizar(*linha);
            } else {
                TConvencefatvarped nova;
                nova.SetCodempresa(CodEmpresa);
                nova.SetNumeronfe(NumeroNF);
                nova.SetSerienfe(Serie);
                nova.SetConvenio(item.GetCodConvenio());
                nova.SetMatricula(item.GetMatricula());
                nova.SetConveniado(item.GetConveniado());
                nova.SetValor(item.GetValorTotal());
                dao.Inserir(nova);
            }
        }
    } catch (const std::exception& e) {
        pagamentos::FalhaComMotivo(QStringLiteral("Falha ao gravar convênio, tabela ConvEnceFatVarPed. Motivo: %s"),
                                   e);
    }
}

TFormaConvenioDAO::TFormaConvenioDAO(TSQLConnection* Conexao) : conexao_(Conexao) {}

// Defined here, where TSQLQuery is a complete type; the header only forward-declares it, and the
// unique_ptr member needs the full type to delete the query.
TFormaConvenioDAO::~TFormaConvenioDAO() = default;

// Inserts without looking for an existing row, so a covenant and registration repeated in a
// closing is sent as a second INSERT, not summed.
void TFormaConvenioDAO::InserirConvenioPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& Convenio,
                                              const QString& Matricula, const QString& Conveniado, double Valor)
{
    // Created on first use and reused by later calls, so the query stays tied to the connection
    // this DAO was built with.
    if (!insercaoPedido_)
        insercaoPedido_ = std::make_unique<TSQLQuery>(conexao_);
    db::ExecutarSql(*insercaoPedido_,
                    QStringLiteral("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, "
                                   "CONVENIADO, VALOR) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCONVENIO, "
                                   ":PMATRICULA, :PCONVENIADO, :PVALOR)"),
                    {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                     {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                     {QStringLiteral("PCODPEDIDO"), CodPedido},
                     {QStringLiteral("PCONVENIO"), Convenio},
                     {QStringLiteral("PMATRICULA"), Matricula},
                     {QStringLiteral("PCONVENIADO"), Conveniado},
                     {QStringLiteral("PVALOR"), Valor}});
}

// Filters by the order alone, so the rows of all its covenants and registrations go together; an
// order without entries deletes nothing.
void TFormaConvenioDAO::ExcluiDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                       const QString& CodPedido)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM CONVENCEFAT WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                   "AND CODPEDIDO = :P"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido},
                     {QStringLiteral("P"), CodPedido}});
}
