#include "model/produto/tabelas/familia_dao.h"

#include "core/db/sql_query.h"
#include "model/produto/tabelas/cadastro_tabela.h"

namespace {
TCondicaoSQL condicaoFamilia(const QString& Texto, const QString& Codigo)
{
    return TCondicaoSQL(Texto, {{QStringLiteral("CODIGO"), Codigo}});
}
}  // namespace

TFamiliaDao::TFamiliaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("FAMILIA"), {QStringLiteral("CODIGO")})
{
}

std::unique_ptr<TFamilia> TFamiliaDao::Retorna(const QString& Codigo)
{
    return Primeiro(condicaoFamilia(QStringLiteral("CODIGO = :CODIGO"), Codigo));
}

std::unique_ptr<TFamilia> TFamiliaDao::Proxima(const QString& Codigo)
{
    return Primeiro(condicaoFamilia(
        QStringLiteral("CODIGO = (SELECT MIN(CODIGO) FROM FAMILIA WHERE CODIGO > :CODIGO)"), Codigo));
}

std::unique_ptr<TFamilia> TFamiliaDao::Anterior(const QString& Codigo)
{
    return Primeiro(condicaoFamilia(
        QStringLiteral("CODIGO = (SELECT MAX(CODIGO) FROM FAMILIA WHERE CODIGO < :CODIGO)"), Codigo));
}

void TFamiliaDao::Inserir(const TFamilia& Familia)
{
    InserirModelo(const_cast<TFamilia*>(&Familia));
}

void TFamiliaDao::Alterar(const TFamilia& Familia)
{
    AtualizarModelo(&Familia);
}

void TFamiliaDao::Excluir(const QString& Codigo)
{
    TFamilia f;
    ExcluirModelo(&f, condicaoFamilia(QStringLiteral("CODIGO = :CODIGO"), Codigo));
}

int TFamiliaDao::Quantidade()
{
    return cadastroTabela::Contar(Conexao(), Tabela());
}

QStringList TFamiliaDao::Codigos()
{
    QStringList r;
    for (const QStringList& l : cadastroTabela::Chaves(Conexao(), Tabela(), {QStringLiteral("CODIGO")},
                                                       QStringLiteral("CODIGO")))
        r << l.first();
    return r;
}

std::vector<std::unique_ptr<TFamilia>> TFamiliaDao::Lista()
{
    std::vector<std::unique_ptr<TFamilia>> r;
    Selecionar({}, QStringLiteral("CODIGO"), [&](const db::TLeitorModelo& l) {
        r.emplace_back(l.Novo<TFamilia>());
        return true;
    });
    return r;
}

bool TFamiliaDao::TemProdutos(const QString& Codigo)
{
    return cadastroTabela::Existe(Conexao(), QStringLiteral("PRODUTO"),
                                  condicaoFamilia(QStringLiteral("CODFAMILIA = :CODIGO"), Codigo));
}
