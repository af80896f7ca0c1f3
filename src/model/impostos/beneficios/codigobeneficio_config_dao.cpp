/*
 * Reads and writes the rows of CODIGOBENEFICIO_CONFIG, keyed by UF and CODIGOTRIBUTARIO, by
 * handing the base class a model or a condition. The read of one row and the delete share one
 * condition builder, so both pick a row the same way. Each single write runs inside ComFalha with
 * its own message, and the list writes loop over the single ones, so a failure carries the same
 * text either way.
 */
#include "model/impostos/beneficios/codigobeneficio_config_dao.h"

#include "model/produto/comum/falha_produto.h"

namespace {

const QString kFalhaInserirConfig =
    QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCodigobeneficio_configDAO.\rMotivo: ");
const QString kFalhaAtualizarConfig =
    QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TCodigobeneficio_configDAO.\rMotivo: ");
const QString kFalhaApagarConfig =
    QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TCodigobeneficio_configDAO.\rMotivo: ");

// Both columns are needed, since either alone can match several rows; the values are bound by
// name, not written into the text.
TCondicaoSQL chaveConfig(const QString& Uf, const QString& CodigoTributario)
{
    return TCondicaoSQL(QStringLiteral("UF = :UF AND CODIGOTRIBUTARIO = :CODIGOTRIBUTARIO"),
                        {{QStringLiteral("UF"), Uf}, {QStringLiteral("CODIGOTRIBUTARIO"), CodigoTributario}});
}

}  // namespace

TCodigobeneficio_configDAO::TCodigobeneficio_configDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CODIGOBENEFICIO_CONFIG"),
                 {QStringLiteral("UF"), QStringLiteral("CODIGOTRIBUTARIO")})
{
}

std::unique_ptr<TColCodigobeneficio_config> TCodigobeneficio_configDAO::RetornarLista(const TCondicaoSQL& Filtro,
                                                                                      const QString& Ordem)
{
    QString texto = ComCondicao(QStringLiteral("SELECT UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, HABILITADO, OBRIGATORIO "
                                               "FROM CODIGOBENEFICIO_CONFIG"),
                                Filtro);
    // Ordem becomes part of the statement text, because column names cannot be bound as
    // parameters; a blank one adds no ORDER BY.
    if (!Ordem.trimmed().isEmpty())
        texto += QStringLiteral("\n ORDER BY ") + Ordem;
    auto lista = std::make_unique<TColCodigobeneficio_config>();
    // Filtro serves twice: ComCondicao took its text, and Consulta takes its values.
    if (Acrescentar(*lista, Consulta(texto, Filtro)) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCodigobeneficio_config> TCodigobeneficio_configDAO::Retornar(const QString& Uf,
                                                                              const QString& CodigoTributario)
{
    return Primeiro(chaveConfig(Uf, CodigoTributario));
}

bool TCodigobeneficio_configDAO::Inserir(TCodigobeneficio_config& Config)
{
    produto::ComFalha(kFalhaInserirConfig, [&] { InserirModelo(&Config); });
    return true;
}

bool TCodigobeneficio_configDAO::InserirLista(const TColCodigobeneficio_config& Lista)
{
    // No transaction is opened here: a failing row raises out of the loop, and the rows before it
    // are not undone.
    for (TCodigobeneficio_config* config : Lista.Itens())
        if (config)
            Inserir(*config);
    return true;
}

bool TCodigobeneficio_configDAO::Atualizar(const TCodigobeneficio_config& Config)
{
    produto::ComFalha(kFalhaAtualizarConfig, [&] { AtualizarModelo(&Config); });
    return true;
}

bool TCodigobeneficio_configDAO::Excluir(const QString& Uf, const QString& CodigoTributario)
{
    // No model is passed, so the key condition alone selects the row.
    produto::ComFalha(kFalhaApagarConfig, [&] { ExcluirModelo(nullptr, chaveConfig(Uf, CodigoTributario)); });
    return true;
}

bool TCodigobeneficio_configDAO::ExcluirLista(const TColCodigobeneficio_config& Lista)
{
    for (const TCodigobeneficio_config* config : Lista.Itens())
        if (config)
            Excluir(config->GetUF(), config->GetCodigotributario());
    return true;
}
