/*
 * Writes and deletes the per-branch account rows and draws their numbers from a generator.
 * Statements run with bound values on the connection given, and nothing here commits: the caller's
 * transaction decides whether the rows stay.
 */
#include "registers/operations/contacontabil_tpo_filial_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Marked noreturn as it throws on every path, so a failed write never reaches the "return true"
// after the catch.
[[noreturn]] void falhaContasFilial(const QString& Acao, const std::exception& e)
{
    throw Exception(u"Ocorreu um erro ao tentar "_s + Acao + u" os dados da TContacontabil_tpo_filialDao.\rMotivo: "_s
                    + MensagemDe(e));
}

}  // namespace

TContacontabil_tpo_filialDao::TContacontabil_tpo_filialDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, u"CONTACONTABIL_TPO_FILIAL"_s, {u"ID"_s, u"CODEMPRESA"_s, u"CODOPER"_s})
{
}

bool TContacontabil_tpo_filialDao::Gravar(const TContacontabil_tpo_filial& Item, bool AtualizarOuInserir)
{
    static const QString kColunas = u"(ID, CODEMPRESA, CODOPER, CONTACONTABIL, CONTACONTABILSERVICO) "
                                    "VALUES (:ID, :CODEMPRESA, :CODOPER, :CONTACONTABIL, :CONTACONTABILSERVICO)"_s;
    // MATCHING names the branch and operation type, not ID, so a row already stored for that pair
    // is updated even if its number differs, and it then takes the ID given here.
    const QString texto = AtualizarOuInserir
                              ? u"UPDATE OR INSERT INTO CONTACONTABIL_TPO_FILIAL "_s + kColunas
                                    + u" MATCHING (CODEMPRESA, CODOPER)"_s
                              : u"INSERT INTO CONTACONTABIL_TPO_FILIAL "_s + kColunas;
    // An empty service account is stored as null rather than as empty text.
    const QVariant servico = Item.GetContacontabilservico().isEmpty() ? QVariant() : Item.GetContacontabilservico();
    try {
        TSQLQuery& q = Consulta(texto, TCondicaoSQL(QString(), {{u"ID"_s, Item.GetId()},
                                                              {u"CODEMPRESA"_s, Item.GetCodempresa()},
                                                              {u"CODOPER"_s, Item.GetCodoper()},
                                                              {u"CONTACONTABIL"_s, Item.GetContacontabil()},
                                                              {u"CONTACONTABILSERVICO"_s, servico}}));
        q.ExecSQL();
    } catch (const std::exception& e) {
        falhaContasFilial(u"inserir"_s, e);
    }
    return true;
}

bool TContacontabil_tpo_filialDao::GravarLista(const TColContacontabil_tpo_filial& Lista, bool AtualizarOuInserir)
{
    // A database failure leaves by exception, not by false. Rows inserted before it remain in the
    // transaction until the caller rolls back.
    for (int i = 0; i < Lista.Count(); ++i)
        if (!Gravar(*Lista.Get(i), AtualizarOuInserir))
            return false;
    return true;
}

bool TContacontabil_tpo_filialDao::ExcluirPorOperacao(const QString& CodOper)
{
    try {
        TSQLQuery& q = Consulta(u"DELETE FROM CONTACONTABIL_TPO_FILIAL WHERE CODOPER = :CODOPER"_s,
                                TCondicaoSQL(QString(), {{u"CODOPER"_s, CodOper}}));
        q.ExecSQL();
    } catch (const std::exception& e) {
        falhaContasFilial(u"apagar"_s, e);
    }
    // True also when the type had no rows to delete.
    return true;
}

int TContacontabil_tpo_filialDao::ProximoId()
{
    // RDB$DATABASE has a single row, so the generator advances once per call. A number drawn is
    // not given back by a rollback, so gaps in ID are normal. Failures here are not reworded by
    // falhaContasFilial.
    TSQLQuery& q = Consulta(u"SELECT GEN_ID(GEN_CONTACONTABIL_TPO_FILIAL, 1) AS PROXIMO FROM RDB$DATABASE"_s);
    q.Open();
    const int id = q.FieldByName(u"PROXIMO"_s).AsInteger();
    q.Close();
    return id;
}

#include "moc_contacontabil_tpo_filial.cpp"
