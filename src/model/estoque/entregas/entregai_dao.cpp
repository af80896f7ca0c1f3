/*
 * Reads and writes ENTREGAI rows, and moves the items of a delivery through their statuses with
 * set-based updates. Whole items go through the inherited model operations, whose failures become
 * the shared write error; the status routines are single SQL statements keyed by header id and
 * branch. One SQL fragment defines which items are under way, and both the count per header and
 * the check per invoice use it, so the two cannot disagree. A release first fills empty statuses
 * and then converts pickups at the own branch, while undoing it empties the statuses so that they
 * can be filled again.
 */
#include "model/estoque/entregas/entregai_dao.h"

#include "core/db/erro_banco.h"
#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/entregas/status_entrega.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoEntregai = "TEntregaiDAO";

TCondicaoSQL chaveEntregai(int IdEntregai, const QString& CodEmpresa)
{
    return TCondicaoSQL(QStringLiteral("IDENTREGAI = :IDENTREGAI AND CODEMPRESA = :CODEMPRESA"),
                        {{QStringLiteral("IDENTREGAI"), IdEntregai}, {QStringLiteral("CODEMPRESA"), CodEmpresa}});
}

}  // namespace

TEntregaiDAO::TEntregaiDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ENTREGAI"), {QStringLiteral("IDENTREGAI"), QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TColEntregai> TEntregaiDAO::RetornarLista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColEntregai>();
    // Acrescentar answers how many rows it added. With 0 the empty list is dropped and null is
    // returned, so callers test the pointer, not the count.
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TEntregai> TEntregaiDAO::Retornar(int IdEntregai, const QString& CodEmpresa)
{
    return Primeiro(chaveEntregai(IdEntregai, CodEmpresa));
}

bool TEntregaiDAO::Inserir(const TEntregai& Item)
{
    try {
        // The letter may be changed before storing, so this works on a copy. An item in status
        // "02" that holds the letter "D" is stored with "E", while the caller's object keeps "D".
        TEntregai gravado = Item;
        if (gravado.GetStatus() == entregas::status::EmCarregamento)
            gravado.SetTipoentrega(entregas::tipo::Entrega);
        InserirModelo(&gravado);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoEntregai, e);
    }
}

bool TEntregaiDAO::InserirLista(const TColEntregai& Lista)
{
    // Inserir raises on failure, which ends the loop. If the second of three items fails, the
    // first is already written and the third is not tried; undoing the first is up to the caller's
    // transaction. An empty list answers true.
    for (const auto& item : Lista.Itens())
        Inserir(*item);
    return true;
}

bool TEntregaiDAO::Atualizar(const TEntregai& Item)
{
    try {
        // Status "02" does not force the letter here as it does in Inserir: the item is written
        // with the letter it holds.
        AtualizarModelo(&Item);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoEntregai, e);
    }
}

bool TEntregaiDAO::Excluir(int IdEntregai, const QString& CodEmpresa)
{
    try {
        TEntregai item;
        item.SetIdentregai(IdEntregai);
        item.SetCodempresa(CodEmpresa);
        ExcluirModelo(&item);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoEntregai, e);
    }
}

bool TEntregaiDAO::ExcluirLista(const TColEntregai& Lista)
{
    // As with InserirLista, the first failure stops the loop, and the deletions made before it
    // depend on the caller's transaction.
    for (const auto& item : Lista.Itens())
        Excluir(item->GetIdentregai(), item->GetCodempresa());
    return true;
}

std::unique_ptr<TColEntregai> TEntregaiDAO::RetornarItensEntrega(int IdEntregac, const QString& CodEmpresa,
                                                                 const TCondicaoSQL& Filtro)
{
    QString texto = QStringLiteral("SELECT * FROM ENTREGAI WHERE IDENTREGAC = :IDENTREGAC AND CODEMPRESA = :CODEMPRESA");
    // The filter's text lands directly after the two key tests, so it must open with "AND" to form
    // a valid statement. A blank text adds nothing, and the whole delivery is read.
    if (!Filtro.Texto.trimmed().isEmpty())
        texto += QLatin1Char('\n') + Filtro.Texto;
    // The order is added after the filter, so a filter cannot bring an ORDER BY of its own.
    texto += QStringLiteral("\nORDER BY ENTREGAI.CODPROD, ENTREGAI.DATAPENTREGA ");
    // The key values join the filter's own parameters in a copy, which leaves the caller's
    // condition untouched. The names IDENTREGAC and CODEMPRESA are taken by this, so a filter
    // should use other names for its values.
    TCondicaoSQL valores = Filtro;
    valores.Parametros.append({QStringLiteral("IDENTREGAC"), IdEntregac});
    valores.Parametros.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
    auto lista = std::make_unique<TColEntregai>();
    if (Acrescentar(*lista, Consulta(texto, valores)) == 0)
        return nullptr;
    return lista;
}

bool TEntregaiDAO::ItemEmTransporte(const QString& CodEmpresa, const QString& Tipo, const QString& Documento,
                                    const QString& CodProd, int IdItem)
{
    // IdItem is not part of this test: an item id of 0 is sent to the query like any other value.
    if (CodEmpresa.trimmed().isEmpty() || Tipo.trimmed().isEmpty() || Documento.trimmed().isEmpty()
        || CodProd.trimmed().isEmpty())
        return false;
    try {
        TSQLQuery& q = Consulta(
            QStringLiteral("SELECT COUNT(ENTREGAI.CODPROD) AS QTDE FROM ENTREGAI INNER JOIN ENTREGAC "
                           "ON ENTREGAI.CODEMPRESA = ENTREGAC.CODEMPRESA AND ENTREGAI.IDENTREGAC = ENTREGAC.IDENTREGAC "
                           "WHERE ENTREGAC.CODEMPRESA = :CODEMPRESA AND ENTREGAC.DOCUMENTO = :DOCUMENTO "
                           "AND ENTREGAC.TIPO = :TIPO AND ENTREGAI.CODPROD = :CODPROD AND ENTREGAI.IDITEM = :IDITEM "
                           "AND ENTREGAI.STATUS IN (")
                + entregas::ListaSql(entregas::EmTransporte()) + QLatin1Char(')'),
            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("DOCUMENTO"), Documento},
                              {QStringLiteral("TIPO"), Tipo},
                              {QStringLiteral("CODPROD"), CodProd},
                              {QStringLiteral("IDITEM"), IdItem}}));
        q.Open();
        // A COUNT without grouping answers exactly one row, 0 when nothing matches, so the field
        // can be read without asking whether the result is empty.
        const bool emTransporte = q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
        q.Close();
        return emTransporte;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e), e);
    }
}

bool TEntregaiDAO::ExisteItemTrocaDevolvido(const QString& IdTroca, const QString& CodEmpresa)
{
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT FIRST 1 IDENTREGAI FROM ENTREGAI WHERE STATUS = '14' "
                                          "AND IDTROCA = :I AND CODEMPRESA = :E"),
                           {{QStringLiteral("I"), IdTroca}, {QStringLiteral("E"), CodEmpresa}});
}

QString TEntregaiDAO::CondicaoEmAndamento()
{
    // The fragment binds no parameter and joins its two tests with AND, so it can stand before or
    // after other conditions without parentheses. The query that uses it must give ENTREGAI the
    // alias I. COALESCE lets one comparison rule out both NULL and empty statuses.
    return QStringLiteral("COALESCE(I.STATUS, '') <> '' AND I.STATUS NOT IN (")
           + entregas::ListaSql(entregas::ForaDoAndamento()) + QLatin1Char(')');
}

void TEntregaiDAO::DaPrimeiroStatus(int IdEntregac, const QString& CodEmpresa, const QString& Tipo,
                                    const QStringList& ComStatusProprio, const QString& Status, const QDateTime& Data,
                                    const QString& Hora)
{
    // An empty Tipo selects the letters left over: with "D" and "E" in ComStatusProprio, an item
    // with "R" matches and one with "E" does not. COALESCE makes an item with a NULL letter match
    // too, since NULL NOT IN (...) is not true in SQL. With a Tipo given, just that letter matches
    // and ComStatusProprio is ignored.
    const QString condicao = Tipo.isEmpty() ? QStringLiteral("COALESCE(TIPOENTREGA, '') NOT IN (")
                                                  + entregas::ListaSql(ComStatusProprio) + QLatin1Char(')')
                                            : QStringLiteral("TIPOENTREGA = ") + db::literalSql(Tipo);
    TSQLQuery u(Conexao());
    // The test for an empty status keeps items that have already moved on as they are. Repeating
    // the call therefore changes nothing for items that received a status the first time.
    u.SQL() << QStringLiteral("UPDATE ENTREGAI SET STATUS = :PSTATUS, DATAINICIOSTATUS = :PDATA, "
                              "HORAINICIOSTATUS = :PHORA WHERE IDENTREGAC = :PIDENTREGAC "
                              "AND CODEMPRESA = :PCODEMPRESA AND COALESCE(STATUS, '') = '' AND ")
                   + condicao;
    u.ParamByName(QStringLiteral("PSTATUS")).SetAsString(Status);
    u.ParamByName(QStringLiteral("PDATA")).SetAsDateTime(Data);
    u.ParamByName(QStringLiteral("PHORA")).SetAsString(Hora);
    u.ParamByName(QStringLiteral("PIDENTREGAC")).SetAsInteger(IdEntregac);
    u.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    u.ExecSQL();
}

void TEntregaiDAO::MarcaRetiradaNaFilial(int IdEntregac, const QString& CodEmpresa, const QString& Retirada,
                                         const QString& Status, const QString& OutraFilial)
{
    TSQLQuery l(Conexao());
    // There is no test on the current status, so this overwrites whatever DaPrimeiroStatus has
    // just set and has to run after it. The start day and hour are not touched. Items to be picked
    // up at a different branch keep their letter.
    l.SQL() << QStringLiteral("UPDATE ENTREGAI SET TIPOENTREGA = :PRETIRADA, STATUS = :PSTATUS "
                              "WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = :PCODEMPRESA "
                              "AND TIPOENTREGA = :POUTRAFILIAL AND FILIALRETIRADA = :PCODEMPRESA");
    l.ParamByName(QStringLiteral("PRETIRADA")).SetAsString(Retirada);
    l.ParamByName(QStringLiteral("PSTATUS")).SetAsString(Status);
    l.ParamByName(QStringLiteral("PIDENTREGAC")).SetAsInteger(IdEntregac);
    l.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    l.ParamByName(QStringLiteral("POUTRAFILIAL")).SetAsString(OutraFilial);
    l.ExecSQL();
}

int TEntregaiDAO::ContaEmAndamento(int IdEntregac, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(I.IDENTREGAI) AS EMENTREGA FROM ENTREGAI I WHERE ") + CondicaoEmAndamento()
                   + QStringLiteral(" AND I.IDENTREGAC = :PIDENTREGAC AND I.CODEMPRESA = :PCODEMPRESA");
    q.ParamByName(QStringLiteral("PIDENTREGAC")).SetAsInteger(IdEntregac);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.FieldByName(QStringLiteral("EMENTREGA")).AsInteger();
}

void TEntregaiDAO::LimpaStatus(int IdEntregac, const QString& CodEmpresa)
{
    TSQLQuery i(Conexao());
    // Empty statuses are what DaPrimeiroStatus looks for, so the delivery can be released again
    // afterwards. The letter is kept as it is, including one changed by MarcaRetiradaNaFilial.
    i.SQL() << QStringLiteral("UPDATE ENTREGAI SET STATUS = NULL, DATAINICIOSTATUS = NULL, "
                              "HORAINICIOSTATUS = NULL, DATAENTREGA = NULL "
                              "WHERE IDENTREGAC = :PIDENTREGAC AND CODEMPRESA = :PCODEMPRESA");
    i.ParamByName(QStringLiteral("PIDENTREGAC")).SetAsInteger(IdEntregac);
    i.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    i.ExecSQL();
}

void TEntregaiDAO::LimpaNota(const QString& NumNf, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    // Once the number is gone, ExisteEmAndamentoNaNota can no longer find these items by it, so
    // any such check belongs before this call.
    q.SQL() << QStringLiteral("UPDATE ENTREGAI SET NUMNF = NULL WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
    q.ExecSQL();
}

bool TEntregaiDAO::ExisteEmAndamentoNaNota(const QString& CodEmpresa, const QString& NumNf)
{
    TSQLQuery q(Conexao());
    // The trailing AND is needed because CondicaoEmAndamento begins with a bare test.
    q.SQL() << QStringLiteral("SELECT FIRST 1 I.IDENTREGAI FROM ENTREGAI I WHERE I.CODEMPRESA = :PCODEMPRESA "
                              "AND I.NUMNF = :PNUMNF AND ") + CondicaoEmAndamento();
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
    q.Open();
    return !q.IsEmpty();
}

int TEntregaiDAO::ProximoId()
{
    TSQLQuery q(Conexao());
    // Items are numbered by a generator separate from the headers', so the same number can occur
    // as a header id and as an item id.
    q.SQL() << QStringLiteral("SELECT GEN_ID(%1, 1) AS ID FROM RDB$DATABASE")
                   .arg(db::nomeSql(QStringLiteral("GEN_ID_ENTREGA_I")));
    q.Open();
    return q.FieldByName(QStringLiteral("ID")).AsInteger();
}
