/*
 * Searches the postal-code register and looks up single codes. Pesquisa assembles a prefix search
 * from the texts that were filled in and loads the matches through the inherited Acrescentar.
 * CepCadastrado and RetornarCep turn blank codes away before any query, then run their own SQL.
 * Both pass a failure to cepDaoFalha, which raises a new exception with the operation's sentence
 * in front; errors in Pesquisa are not wrapped.
 */
#include "refdata/localidades/cep_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <QStringList>
#include <typeinfo>

namespace {

// Being noreturn, it lets the catch blocks that call it end without a return value.
[[noreturn]] void cepDaoFalha(const QString& Frase, const std::exception& e)
{
    // The program's own exceptions report their class name themselves; for others the name comes
    // from typeid, whose spelling depends on the compiler.
    const auto* m = dynamic_cast<const EMovanta*>(&e);
    const QString classe = m ? QString::fromLatin1(m->ClassName()) : QString::fromLatin1(typeid(e).name());
    throw Exception(Frase + QStringLiteral("\r") + MensagemDe(e) + QStringLiteral("\r") + classe);
}

}  // namespace

TCepDao::TCepDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("CEP"))
{
}

std::unique_ptr<TColCepEndereco> TCepDao::Pesquisa(const QString& Rua, const QString& Bairro, const QString& Cidade,
                                                   const QString& Estado, const QString& Cep, Ordem Por)
{
    QStringList condicoes;
    QList<QPair<QString, QVariant>> valores;
    // Column and parameter share a name, so one argument fills both places: RUA gives "RUA
    // STARTING WITH :RUA". Trimming only decides whether the text counts as blank; the value is
    // bound untrimmed, so a leading space takes part in the comparison.
    const auto filtro = [&](const char* Coluna, const QString& Texto) {
        if (Texto.trimmed().isEmpty())
            return;
        condicoes << QStringLiteral("%1 STARTING WITH :%1").arg(QLatin1String(Coluna));
        valores.append({QLatin1String(Coluna), Texto});
    };
    filtro("RUA", Rua);
    filtro("BAIRRO1", Bairro);
    filtro("CIDADE", Cidade);
    filtro("UF", Estado);
    filtro("CEP", Cep);
    // Indexed by the value of Ordem, so the names must keep the order of that enum: Ordem::Cidade
    // is 2 and picks "CIDADE".
    static const char* const colunas[] = {"RUA", "BAIRRO1", "CIDADE", "UF", "CEP"};
    auto lista = std::make_unique<TColCepEndereco>();
    // If all five texts are blank, the condition is empty and has no values.
    Acrescentar(*lista, TCondicaoSQL(condicoes.join(QStringLiteral(" AND ")), valores),
                QLatin1String(colunas[static_cast<int>(Por)]));
    return lista;
}

bool TCepDao::CepCadastrado(const QString& Cep)
{
    if (Cep.trimmed().isEmpty())
        return false;
    try {
        TSQLQuery q(Conexao());
        q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTD FROM CEP WHERE CEP = :CEP");
        q.ParamByName(QStringLiteral("CEP")).SetAsString(Cep);
        q.Open();
        // COUNT returns a row even when nothing matches, so the field can be read without testing
        // for the end.
        const bool cadastrado = q.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
        q.Close();
        return cadastrado;
    } catch (const std::exception& e) {
        cepDaoFalha(QStringLiteral("Houve um erro ao verificar se o CEP está cadastrado."), e);
    }
}

std::optional<TCep> TCepDao::RetornarCep(const QString& Cep)
{
    if (Cep.trimmed().isEmpty())
        return std::nullopt;
    try {
        TSQLQuery q(Conexao());
        // The LEFT JOIN keeps a postal code whose city has no match in CIDADES; CODCIDADE is then
        // null. The match is by name and state, which could give several rows, and FIRST 1 keeps
        // one.
        q.SQL() << QStringLiteral("SELECT FIRST 1 CEP.RUA, CEP.CIDADE, CEP.BAIRRO1, CEP.CEP, CEP.UF, CEP.TIPOLOC, "
                                  "CIDADES.CODCIDADE FROM CEP LEFT JOIN CIDADES ON CIDADES.CIDADE = CEP.CIDADE "
                                  "AND CIDADES.ESTADO = CEP.UF WHERE CEP.CEP = :CEP");
        q.ParamByName(QStringLiteral("CEP")).SetAsString(Cep);
        q.Open();
        std::optional<TCep> r;
        if (!q.Eof()) {
            // The result gets a value only when a row was found. Bairro2 is not selected and stays
            // empty.
            r.emplace();
            r->Rua = q.FieldByName(QStringLiteral("RUA")).AsString();
            r->Cidade = q.FieldByName(QStringLiteral("CIDADE")).AsString();
            r->Bairro1 = q.FieldByName(QStringLiteral("BAIRRO1")).AsString();
            r->Cep = q.FieldByName(QStringLiteral("CEP")).AsString();
            r->Uf = q.FieldByName(QStringLiteral("UF")).AsString();
            r->Tipoloc = q.FieldByName(QStringLiteral("TIPOLOC")).AsString();
            r->CodCidade = q.FieldByName(QStringLiteral("CODCIDADE")).AsString();
        }
        q.Close();
        return r;
    } catch (const std::exception& e) {
        cepDaoFalha(QStringLiteral("Houve um erro ao consultar CEP com CODCIDADE."), e);
    }
}
