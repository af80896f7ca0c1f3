#include "printing/layouts/tabulacao_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"

namespace {

QStringList chaveDe(TTabelaTabulacao Tabela)
{
    const auto& d = DescricaoTabulacao(Tabela);
    if (d.ChaveCodigo)
        return {QStringLiteral("CODIGO")};
    if (d.PorEmpresa)
        return {QStringLiteral("CODEMPRESA"), QStringLiteral("SERIE"), QStringLiteral("POSICAO")};
    return {QStringLiteral("POSICAO")};
}

}  // namespace

TTabulacaoDao::TTabulacaoDao(TCustomConnection* Conexao, TTabelaTabulacao Tabela, QString CodEmpresa,
                             QString Serie)
    : TDaoModelo(Conexao, DescricaoTabulacao(Tabela).Tabela, chaveDe(Tabela)),
      tipo_(Tabela),
      codEmpresa_(std::move(CodEmpresa)),
      serie_(std::move(Serie))
{
}

bool TTabulacaoDao::Existe()
{
    return !Conexao()->ColunasDaTabela(Tabela()).isEmpty();
}

QString TTabulacaoDao::ordemImpressao() const
{
    if (Descricao().OrdemGravacao)
        return QStringLiteral("RDB$DB_KEY");
    return Descricao().ChaveCodigo ? QStringLiteral("POSICAO, CODIGO") : QStringLiteral("POSICAO");
}

QString TTabulacaoDao::colunaChave() const
{
    return Descricao().ChaveCodigo ? QStringLiteral("CODIGO") : QStringLiteral("POSICAO");
}

TCondicaoSQL TTabulacaoDao::escopo(QString Texto, QList<QPair<QString, QVariant>> Valores) const
{
    if (Descricao().PorEmpresa) {
        const QString daEmpresa = todasSeries_ ? QStringLiteral("CODEMPRESA = :ESC_EMPRESA")
                                               : QStringLiteral("CODEMPRESA = :ESC_EMPRESA AND SERIE = :ESC_SERIE");
        Texto = Texto.isEmpty() ? daEmpresa : daEmpresa + QStringLiteral(" AND ") + Texto;
        Valores << qMakePair(QStringLiteral("ESC_EMPRESA"), QVariant(codEmpresa_));
        if (!todasSeries_)
            Valores << qMakePair(QStringLiteral("ESC_SERIE"), QVariant(serie_));
    }
    return TCondicaoSQL(Texto, Valores);
}

QList<TLinhaTabulacao> TTabulacaoDao::Linhas()
{
    QList<TLinhaTabulacao> linhas;
    Selecionar(escopo(), ordemImpressao(), [&](const db::TLeitorModelo& l) {
        l.Ler(&linhas.emplaceBack());
        return true;
    });
    return linhas;
}

QList<TLinhaTabulacao> TTabulacaoDao::LinhasPorNome()
{
    QList<TLinhaTabulacao> linhas;
    Selecionar(escopo(), QStringLiteral("NOME, POSICAO, ") + colunaChave(), [&](const db::TLeitorModelo& l) {
        l.Ler(&linhas.emplaceBack());
        return true;
    });
    return linhas;
}

std::optional<TLinhaTabulacao> TTabulacaoDao::PorNome(const QString& Nome)
{
    std::optional<TLinhaTabulacao> linha;
    Selecionar(escopo(QStringLiteral("NOME = :NOME"), {{QStringLiteral("NOME"), Nome}}), ordemImpressao(),
               [&](const db::TLeitorModelo& l) {
                   linha.emplace();
                   l.Ler(&*linha);
                   return false;
               });
    return linha;
}

std::optional<TLinhaTabulacao> TTabulacaoDao::PorCodigo(int Codigo)
{
    if (auto linha = Primeiro(escopo(QStringLiteral("CODIGO = :CODIGO"), {{QStringLiteral("CODIGO"), Codigo}})))
        return *linha;
    return std::nullopt;
}

int TTabulacaoDao::MaiorPosicao()
{
    const TCondicaoSQL onde = escopo();
    QString texto = QStringLiteral("SELECT MAX(POSICAO) AS MAIOR FROM ") + Tabela();
    if (!onde.Texto.isEmpty())
        texto += QStringLiteral(" WHERE ") + onde.Texto;
    TSQLQuery& q = Consulta(texto, onde);
    q.Open();
    const int maior = q.FieldByName(QStringLiteral("MAIOR")).AsInteger();
    q.Close();
    return maior;
}

int TTabulacaoDao::MaiorCodigo()
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT MAX(CODIGO) AS COD FROM ") + Tabela());
    q.Open();
    const int maior = q.FieldByName(QStringLiteral("COD")).AsInteger();
    q.Close();
    return maior;
}

int TTabulacaoDao::Chave(const TLinhaTabulacao& Linha) const
{
    return Descricao().ChaveCodigo ? Linha.GetCodigo() : Linha.GetPosicao();
}

void TTabulacaoDao::Inserir(const TLinhaTabulacao& Linha)
{
    TLinhaTabulacao l = Linha;
    if (Descricao().PorEmpresa) {
        l.SetCodEmpresa(codEmpresa_);
        l.SetSerie(serie_);
    }
    InserirModelo(&l);
}

void TTabulacaoDao::Atualizar(const TLinhaTabulacao& Linha, int ChaveAtual)
{
    TLinhaTabulacao l = Linha;
    if (Descricao().PorEmpresa) {
        l.SetCodEmpresa(codEmpresa_);
        l.SetSerie(serie_);
    }
    AtualizarModelo(&l, escopo(colunaChave() + QStringLiteral(" = :CHAVE_ATUAL"),
                               {{QStringLiteral("CHAVE_ATUAL"), ChaveAtual}}));
}

void TTabulacaoDao::Excluir(int ChaveAtual)
{
    TLinhaTabulacao l;
    ExcluirModelo(&l, escopo(colunaChave() + QStringLiteral(" = :CHAVE_ATUAL"),
                             {{QStringLiteral("CHAVE_ATUAL"), ChaveAtual}}));
}

bool TTabulacaoDao::MudarPosicao(int De, int Para)
{
    TCondicaoSQL onde = escopo(QStringLiteral("POSICAO = :POS_DE"), {{QStringLiteral("POS_DE"), De}});
    onde.Parametros << qMakePair(QStringLiteral("POS_PARA"), QVariant(Para));
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE ") + Tabela() + QStringLiteral(" SET POSICAO = :POS_PARA WHERE ")
                                + onde.Texto,
                            onde);
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

void TTabulacaoDao::DesmarcarApos(int Posicao)
{
    const TCondicaoSQL onde = escopo(QStringLiteral("POSICAO > :POS_APOS AND (FIXO IS NULL OR FIXO <> 'S')"),
                                     {{QStringLiteral("POS_APOS"), Posicao}});
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE ") + Tabela()
                                + QStringLiteral(" SET SELECIONADO_IMPRESSO = 'N' WHERE ") + onde.Texto,
                            onde);
    q.ExecSQL();
}

void TTabulacaoDao::DesmarcarTodos(int Posicao)
{
    TCondicaoSQL onde = escopo();
    onde.Parametros << qMakePair(QStringLiteral("POS_TODOS"), QVariant(Posicao));
    QString texto = QStringLiteral("UPDATE ") + Tabela() + QStringLiteral(" SET SELECIONADO_IMPRESSO = 'N', POSICAO = :POS_TODOS");
    if (!onde.Texto.isEmpty())
        texto += QStringLiteral(" WHERE ") + onde.Texto;
    Consulta(texto, onde).ExecSQL();
}
