/*
 * Reads and writes delivery places through one row shape: both SELECTs give the same twelve column
 * names, so a single row reader turns a stored place or the address kept in CLIENTE into a
 * TLocalEntrega. The constant GRAVADO, 1 or 0, tells the two apart afterwards. A std::exception
 * during a read is raised again as one Exception with phrase, cause and class, while writing and
 * deleting go through ComoGenerico().
 */
#include "registers/customers/local_entrega_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString localEntregaClasseErro(const std::exception& e)
{
    // Other exceptions fall back to typeid, whose text depends on the compiler; GCC gives a
    // mangled name.
    if (const auto* m = dynamic_cast<const EMovanta*>(&e))
        return QString::fromLatin1(m->ClassName());
    return QString::fromLatin1(typeid(e).name());
}

// Being [[noreturn]], it lets the reading methods end in their catch block without a return value.
[[noreturn]] void localEntregaFalha(const QString& Frase, const std::exception& e)
{
    throw Exception(Frase + u"\r"_s + MensagemDe(e) + u"\r"_s + localEntregaClasseErro(e));
}

// The caller owns the object returned. A column added here must be added to both SELECTs under the
// same name.
TLocalEntrega* localEntregaDaLinha(TSQLQuery& q)
{
    auto* l = new TLocalEntrega;
    l->SetId(q.FieldByName(u"ID"_s).AsInteger());
    l->SetCodCliente(q.FieldByName(u"CODCLIENTE"_s).AsString());
    l->SetDescricao(q.FieldByName(u"DESCRICAO"_s).AsString());
    l->SetCEP(q.FieldByName(u"CEP"_s).AsString());
    l->SetEndereco(q.FieldByName(u"ENDERECO"_s).AsString());
    l->SetNumero(q.FieldByName(u"NUMERO"_s).AsString());
    l->SetComplemento(q.FieldByName(u"COMPLEMENTO"_s).AsString());
    l->SetBairro(q.FieldByName(u"BAIRRO"_s).AsString());
    l->SetEstado(q.FieldByName(u"ESTADO"_s).AsString());
    l->SetCodCidade(q.FieldByName(u"CODCIDADE"_s).AsString());
    l->Cidade = q.FieldByName(u"CIDADE"_s).AsString();
    l->Gravado = q.FieldByName(u"GRAVADO"_s).AsInteger();
    return l;
}

}  // namespace

TLocalEntregaDao::TLocalEntregaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, u"LOCAL_ENTREGA"_s, {u"ID"_s})
{
}

// The LEFT JOIN keeps a place whose city is not in CIDADES; an inner join would drop it from the
// list.
QString TLocalEntregaDao::SqlLocais()
{
    return u"SELECT L.ID, L.CODCLIENTE, L.DESCRICAO, L.CEP, L.ENDERECO, L.NUMERO, L.COMPLEMENTO, L.BAIRRO, "
           "L.ESTADO, L.CODCIDADE, C.CIDADE, 1 AS GRAVADO FROM LOCAL_ENTREGA L "
           "LEFT JOIN CIDADES C ON C.CODCIDADE = L.CODCIDADE WHERE L.CODCLIENTE = :CODCLIENTE ORDER BY L.ID"_s;
}

// The aliases rename CLIENTE's delivery columns to the names the row reader asks for, such as
// CEPENT to CEP.
QString TLocalEntregaDao::SqlEnderecoPadrao()
{
    return u"SELECT 0 AS ID, CL.CODCLIENTE, 'PADRÃO' AS DESCRICAO, CL.CEPENT AS CEP, CL.ENDERECOENT AS ENDERECO, "
           "CL.NUMEROENT AS NUMERO, CL.COMPLEMENTOENT AS COMPLEMENTO, CL.BAIRROENT AS BAIRRO, "
           "CL.ESTADOENT AS ESTADO, CL.CODCIDADEENT AS CODCIDADE, C.CIDADE, 0 AS GRAVADO FROM CLIENTE CL "
           "LEFT JOIN CIDADES C ON C.CODCIDADE = CL.CODCIDADEENT WHERE CL.CODCLIENTE = :CODCLIENTE"_s;
}

std::unique_ptr<TColLocalEntrega> TLocalEntregaDao::RetornarLocais(const QString& CodCliente)
{
    if (CodCliente.trimmed().isEmpty())
        return nullptr;
    try {
        TSQLQuery q(Conexao());
        q.SQL() << SqlLocais();
        q.ParamByName(u"CODCLIENTE"_s).SetAsString(CodCliente.trimmed());
        q.Open();
        auto lista = std::make_unique<TColLocalEntrega>();
        for (; !q.Eof(); q.Next())
            lista->Adiciona(localEntregaDaLinha(q));
        q.Close();
        // An empty result becomes nullptr, so callers must test the pointer before using the list.
        if (lista->Count() == 0)
            return nullptr;
        return lista;
    } catch (const std::exception& e) {
        localEntregaFalha(u"Houve um erro ao buscar os locais de entrega do cliente."_s, e);
    }
}

std::unique_ptr<TLocalEntrega> TLocalEntregaDao::RetornarEnderecoPadrao(const QString& CodCliente)
{
    if (CodCliente.trimmed().isEmpty())
        return nullptr;
    try {
        TSQLQuery q(Conexao());
        q.SQL() << SqlEnderecoPadrao();
        q.ParamByName(u"CODCLIENTE"_s).SetAsString(CodCliente.trimmed());
        q.Open();
        std::unique_ptr<TLocalEntrega> l;
        // With no row for the code the pointer stays null, and that is the answer for an unknown
        // customer.
        if (!q.Eof())
            l.reset(localEntregaDaLinha(q));
        q.Close();
        return l;
    } catch (const std::exception& e) {
        localEntregaFalha(u"Houve um erro ao consultar pelo endereço de entrega padrão do cliente"_s, e);
    }
}

bool TLocalEntregaDao::Gravar(const TLocalEntrega& LocalEntrega)
{
    // True is the only value returned, so a caller learns of a failure only through an exception.
    ComoGenerico(db::OperacaoTabela::Inserir, [&] { GravarModelo(&LocalEntrega); });
    return true;
}

bool TLocalEntregaDao::Excluir(int Id)
{
    ComoGenerico(db::OperacaoTabela::Excluir, [&] {
        // Deletes by condition with no model at hand; the result of ExcluirModelo() is not passed
        // on, so an ID that matches no row still gives true.
        return ExcluirModelo(nullptr, TCondicaoSQL(u"ID = :ID"_s, {{u"ID"_s, Id}}));
    });
    return true;
}
