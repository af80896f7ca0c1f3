/*
 * Reads and writes CFPS rows with parameterised SQL. Each public method runs its whole database
 * step inside comoExcecao, so callers have a single exception type to handle. The readers copy the
 * rows into objects of their own before closing the query, and the writers bind their values from
 * the item passed in.
 */
#include "registers/taxes/cad_cfps_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs Passo; a database error comes out as an Exception with its message.
template <class F>
auto comoExcecao(F&& Passo) -> decltype(Passo())
{
    try {
        // Returning the call's result also works for steps that return void, so readers and
        // writers share this wrapper.
        return Passo();
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

TCondicaoSQL codigoEDescricao(const TCFPS& Item)
{
    // The condition text is empty because the statements using it already carry their full SQL;
    // only the values are needed.
    return TCondicaoSQL(QString(), {{u"PCodigo"_s, Item.GetCodigo()}, {u"PDescricao"_s, Item.GetDescricao()}});
}

}  // namespace

TCadCFPS::TCadCFPS(TCustomConnection* Conexao) : TDaoModelo(Conexao, u"CFPS"_s, {u"CODIGO"_s}) {}

std::unique_ptr<TCFPS> TCadCFPS::Retornar(const QString& Texto)
{
    return comoExcecao([&] {
        // The same text is bound to both parameters. There is no Order By, so if one row matches
        // by code and another by description, the database decides which comes first.
        TSQLQuery& q = Consulta(u"Select CFPS.Codigo, CFPS.Descricao From CFPS "
                                "Where CFPS.Codigo = :PCodigo or CFPS.Descricao = :PDescricao"_s,
                                TCondicaoSQL(QString(), {{u"PCodigo"_s, Texto}, {u"PDescricao"_s, Texto}}));
        q.Open();
        auto item = std::make_unique<TCFPS>();
        if (!q.Eof()) {
            item->SetCodigo(q.FieldByName(u"CODIGO"_s).AsString());
            item->SetDescricao(q.FieldByName(u"DESCRICAO"_s).AsString());
        }
        q.Close();
        return item;
    });
}

std::unique_ptr<TListaCFPS> TCadCFPS::RetornarLista()
{
    return comoExcecao([&] {
        TSQLQuery& q = Consulta(u"Select CFPS.Codigo, CFPS.Descricao From CFPS Order By CFPS.Codigo"_s);
        q.Open();
        auto lista = std::make_unique<TListaCFPS>();
        for (; !q.Eof(); q.Next()) {
            TCFPS item;
            item.SetCodigo(q.FieldByName(u"CODIGO"_s).AsString());
            item.SetDescricao(q.FieldByName(u"DESCRICAO"_s).AsString());
            lista->Adicionar(item);
        }
        q.Close();
        // std::move is required: inside a conditional expression the local would otherwise be
        // copied, which unique_ptr does not allow.
        return lista->Count() == 0 ? nullptr : std::move(lista);
    });
}

void TCadCFPS::Incluir(const TCFPS& Item)
{
    comoExcecao([&] {
        Consulta(u"Insert Into CFPS (Codigo, Descricao) Values (:PCodigo, :PDescricao)"_s, codigoEDescricao(Item))
            .ExecSQL();
    });
}

// The code is the search key and is never changed itself; a code without a row updates nothing and
// raises no error here.
void TCadCFPS::Alterar(const TCFPS& Item)
{
    comoExcecao([&] {
        Consulta(u"Update CFPS Set Descricao = :PDescricao Where Codigo = :PCodigo"_s, codigoEDescricao(Item))
            .ExecSQL();
    });
}

void TCadCFPS::Excluir(const TCFPS& Item)
{
    comoExcecao([&] {
        // Only the code is bound, as the statement has no description parameter.
        Consulta(u"Delete From CFPS Where Codigo = :PCodigo"_s,
                 TCondicaoSQL(QString(), {{u"PCodigo"_s, Item.GetCodigo()}}))
            .ExecSQL();
    });
}
