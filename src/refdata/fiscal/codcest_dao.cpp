/*
 * Reads and writes the CODCEST table through the generic model routines of TDaoModelo. The list
 * reads differ only in condition and order, and turn a count of 0 from Acrescentar into nullptr,
 * so callers test the pointer and not the size. Insere, Altera and Exclui run inside
 * gravarCodcest, which gives their failures one common form.
 */
#include "refdata/fiscal/codcest_dao.h"

#include "params/dao_parametros.h"

namespace {

// Runs the write and returns true when it raises nothing. There is no return after the catch, so a
// failure must leave through the exception FalhaDeGravacao raises; callers never get false.
// Operacao is the verb that goes into the message.
template <class F>
bool gravarCodcest(const char* Operacao, F&& Escrita)
{
    try {
        Escrita();
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QLatin1String(Operacao), QStringLiteral("TCodcestDao"), e, true);
    }
}

}  // namespace

TCodcestDao::TCodcestDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CODCEST"), {QStringLiteral("CODIGO")})
{
}

std::unique_ptr<TColCodcest> TCodcestDao::Lista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColCodcest>(true);
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCodcest> TCodcestDao::Busca(const QString& Codigo)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODIGO = :CODIGO"), {{QStringLiteral("CODIGO"), Codigo}}));
}

std::unique_ptr<TColCodcest> TCodcestDao::ListaPorCodigo()
{
    auto lista = std::make_unique<TColCodcest>(true);
    if (Acrescentar(*lista, {}, QStringLiteral("CODIGO")) == 0)
        return nullptr;
    return lista;
}

// Only the column is upper-cased here, so a text passed in small letters would find nothing.
// "PARAF" becomes "%PARAF%", and a % or _ inside the text acts as a wildcard.
std::unique_ptr<TColCodcest> TCodcestDao::DescricaoContem(const QString& Maiusculas)
{
    auto lista = std::make_unique<TColCodcest>(true);
    const TCondicaoSQL onde(QStringLiteral("UPPER(DESCRICAO) LIKE :TEXTO"),
                            {{QStringLiteral("TEXTO"), QLatin1Char('%') + Maiusculas + QLatin1Char('%')}});
    if (Acrescentar(*lista, onde, QStringLiteral("CODIGO")) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TColCodcest> TCodcestDao::DescricaoOuCodigoContem(const QString& Minusculas)
{
    auto lista = std::make_unique<TColCodcest>(true);
    // One pattern serves both columns, bound once under each parameter name.
    const QString texto = QLatin1Char('%') + Minusculas + QLatin1Char('%');
    const TCondicaoSQL onde(QStringLiteral("LOWER(DESCRICAO) LIKE :TEXTO OR LOWER(CODIGO) LIKE :TEXTOCODIGO"),
                            {{QStringLiteral("TEXTO"), texto}, {QStringLiteral("TEXTOCODIGO"), texto}});
    if (Acrescentar(*lista, onde, QStringLiteral("CODIGO")) == 0)
        return nullptr;
    return lista;
}

// The descending order makes the first row the greatest code below the one given, which need not
// exist itself: among "01", "03" and "07", "05" gives "03" here and "07" in Proximo.
std::unique_ptr<TCodcest> TCodcestDao::Anterior(const QString& Codigo)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODIGO < :CODIGO"), {{QStringLiteral("CODIGO"), Codigo}}),
                    QStringLiteral("CODIGO DESC"));
}

std::unique_ptr<TCodcest> TCodcestDao::Proximo(const QString& Codigo)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODIGO > :CODIGO"), {{QStringLiteral("CODIGO"), Codigo}}),
                    QStringLiteral("CODIGO"));
}

bool TCodcestDao::Insere(const TCodcest& Linha)
{
    return gravarCodcest("inserir", [&] {
        TCodcest linha = Linha;
        InserirModelo(&linha);
    });
}

bool TCodcestDao::Altera(const TCodcest& Linha, const std::optional<QString>& CodigoNovo)
{
    return gravarCodcest("atualizar", [&] {
        // The copy takes the new code while the condition keeps the old one from Linha. With Linha
        // at "A" and CodigoNovo "B", the row found by "A" is written with "B"; taking the
        // condition from the copy would look for "B" instead.
        TCodcest linha = Linha;
        if (CodigoNovo)
            linha.SetCodigo(*CodigoNovo);
        AtualizarModelo(&linha, TCondicaoSQL(QStringLiteral("CODIGO = :CODIGOATUAL"),
                                             {{QStringLiteral("CODIGOATUAL"), Linha.GetCodigo()}}));
    });
}

bool TCodcestDao::Exclui(const QString& Codigo)
{
    return gravarCodcest("apagar", [&] {
        // A blank row is enough, as the condition alone says what is deleted.
        TCodcest linha;
        ExcluirModelo(&linha, TCondicaoSQL(QStringLiteral("CODIGO = :CODIGO"), {{QStringLiteral("CODIGO"), Codigo}}));
    });
}
