/*
 * Reads and writes ENTREGAC rows by two routes: whole-model operations inherited from the table
 * DAO, and hand-written SQL for single questions and single-column updates. Loading a header by
 * document can go on to the item DAO, on the same connection, to fill the header's item list. The
 * model writes turn a failure into the shared write error that names this DAO, while the narrow
 * updates and most reads let it through as it came. The methods start no transaction themselves,
 * so a caller that needs several of them to stand or fall together has to hold one.
 */
#include "model/estoque/entregas/entregac_dao.h"

#include "core/db/erro_banco.h"
#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/entregas/entregai_dao.h"
#include "model/estoque/entregas/status_entrega.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoEntregac = "TEntregacDao";

}  // namespace

// Id and branch form the key together. Excluir depends on this, since it fills just these two
// fields of an otherwise empty model.
TEntregacDao::TEntregacDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ENTREGAC"), {QStringLiteral("IDENTREGAC"), QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TEntregac> TEntregacDao::Retornar(int IdEntregac, const QString& CodEmpresa)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("IDENTREGAC = :IDENTREGAC AND CODEMPRESA = :CODEMPRESA"),
                                 {{QStringLiteral("IDENTREGAC"), IdEntregac},
                                  {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
}

std::unique_ptr<TEntregac> TEntregacDao::RetornarPorDocumento(const QString& CodEmpresa, const QString& Documento,
                                                              const QString& Tipo, bool CarregarItens,
                                                              const TCondicaoSQL& FiltroItens)
{
    auto entrega = Primeiro(TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO AND TIPO = :TIPO"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("DOCUMENTO"), Documento},
         {QStringLiteral("TIPO"), Tipo}}));
    if (entrega && CarregarItens) {
        TEntregaiDAO itens(Conexao());
        // The item DAO answers null when no item matches, and that null replaces the empty list a
        // new header starts with. A caller that asked for items has to test Itens before using it.
        entrega->Itens = itens.RetornarItensEntrega(entrega->GetIdentregac(), CodEmpresa, FiltroItens);
    }
    return entrega;
}

bool TEntregacDao::Inserir(const TEntregac& Entrega)
{
    try {
        // InserirModelo gets a non-const pointer, so it works on a copy and the caller's header
        // cannot change. The copy still shares its item list with the original.
        TEntregac gravado = Entrega;
        InserirModelo(&gravado);
        return true;
    } catch (const std::exception& e) {
        // This call raises and does not come back, which is why the catch ends without a return
        // value.
        pagamentos::FalhaDeEscrita("inserir", kDaoEntregac, e);
    }
}

bool TEntregacDao::Atualizar(const TEntregac& Entrega)
{
    try {
        AtualizarModelo(&Entrega);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoEntregac, e);
    }
}

bool TEntregacDao::Excluir(int IdEntregac, const QString& CodEmpresa)
{
    try {
        TEntregac chave;
        chave.SetIdentregac(IdEntregac);
        chave.SetCodempresa(CodEmpresa);
        ExcluirModelo(&chave);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoEntregac, e);
    }
}

bool TEntregacDao::existeItem(const QString& CodEmpresa, const QString& Documento, const QString& Tipo,
                              const QStringList& Status)
{
    // One row is enough to answer, hence FIRST 1. The status codes go into the text because their
    // number varies with the caller; the document's three keys are bound.
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT FIRST 1 ENTREGAC.IDENTREGAC FROM ENTREGAC INNER JOIN ENTREGAI "
                       "ON ENTREGAC.IDENTREGAC = ENTREGAI.IDENTREGAC AND ENTREGAC.CODEMPRESA = ENTREGAI.CODEMPRESA "
                       "WHERE ENTREGAC.CODEMPRESA = :CODEMPRESA AND ENTREGAC.DOCUMENTO = :DOCUMENTO "
                       "AND ENTREGAC.TIPO = :TIPO AND ENTREGAI.STATUS IN (")
            + entregas::ListaSql(Status) + QLatin1Char(')'),
        TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                          {QStringLiteral("DOCUMENTO"), Documento},
                          {QStringLiteral("TIPO"), Tipo}}));
    q.Open();
    const bool existe = !q.IsEmpty();
    // The query is held by reference and outlives this call, so it is closed here, after the
    // answer has been taken from it.
    q.Close();
    return existe;
}

bool TEntregacDao::ExisteItemAguardando(const QString& CodEmpresa, const QString& Documento, const QString& Tipo)
{
    return existeItem(CodEmpresa, Documento, Tipo, entregas::Aguardando());
}

bool TEntregacDao::ExisteItemEntregue(const QString& CodEmpresa, const QString& Documento, const QString& Tipo)
{
    // The trim serves the test alone: a key with spaces around it is still sent to the query as it
    // came.
    if (CodEmpresa.trimmed().isEmpty() || Documento.trimmed().isEmpty() || Tipo.trimmed().isEmpty())
        return false;
    try {
        return existeItem(CodEmpresa, Documento, Tipo, entregas::Entregues());
    } catch (const std::exception& e) {
        db::RelancarComMensagem(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e), e);
    }
}

int TEntregacDao::RetornaIdEntrega(const QString& Documento, const QString& Tipo, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT IDENTREGAC, FRETETOTAL FROM ENTREGAC WHERE DOCUMENTO = :PDOCUMENTO "
                              "AND TIPO = :PTIPO AND CODEMPRESA = :PCODEMPRESA");
    q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("PTIPO")).SetAsString(Tipo);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    if (!q.IsEmpty())
        return q.FieldByName(QStringLiteral("IDENTREGAC")).AsInteger();
    return 0;
}

void TEntregacDao::LiberaEntrega(const QString& Documento, const QString& CodEmpresa, const QString& Tipo,
                                 const QDateTime& Liberacao)
{
    TSQLQuery q(Conexao());
    // The row is found by document rather than by id. An UPDATE that matches no row is not an
    // error, so a document without a header passes silently.
    q.SQL() << QStringLiteral("UPDATE ENTREGAC SET LIBERADOPARAENTREGA = :PLIBERADOPARAENTREGA "
                              "WHERE DOCUMENTO = :PDOCUMENTO AND CODEMPRESA = :PCODEMPRESA AND TIPO = :PTIPO");
    q.ParamByName(QStringLiteral("PLIBERADOPARAENTREGA")).SetAsDateTime(Liberacao);
    q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPO")).SetAsString(Tipo);
    q.ExecSQL();
}

void TEntregacDao::CancelaLiberacao(int IdEntregac, const QString& CodEmpresa)
{
    TSQLQuery c(Conexao());
    // The model keeps "no date" as the zero date, so saving through Atualizar could not produce
    // this NULL; it takes a statement of its own.
    c.SQL() << QStringLiteral("UPDATE ENTREGAC SET LIBERADOPARAENTREGA = NULL "
                              "WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = :PCODEMPRESA");
    c.ParamByName(QStringLiteral("PIDENTREGAC")).SetAsInteger(IdEntregac);
    c.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    c.ExecSQL();
}

int TEntregacDao::ProximoId()
{
    TSQLQuery q(Conexao());
    // RDB$DATABASE holds exactly one row, so the generator advances once per call. Generators work
    // outside transactions: a number taken before a rollback is not handed out again, and gaps in
    // the ids are normal.
    q.SQL() << QStringLiteral("SELECT GEN_ID(%1, 1) AS ID FROM RDB$DATABASE")
                   .arg(db::nomeSql(QStringLiteral("GEN_ID_ENTREGA_C")));
    q.Open();
    return q.FieldByName(QStringLiteral("ID")).AsInteger();
}
