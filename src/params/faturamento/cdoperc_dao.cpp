#include "params/faturamento/cdoperc.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"

#include "core/db/sql_query.h"

#include <QVariant>

namespace {

// One type by its key; the code goes as a parameter, so any character it
// holds (a quote included) is just part of the code.
TCondicaoSQL condicaoCodigo(const QString& Codigo)
{
    return TCondicaoSQL(QStringLiteral("CODOPER = :CODOPER"), {{QStringLiteral("CODOPER"), Codigo}});
}

}  // namespace

TCdopercDaoImpl::TCdopercDaoImpl(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("CDOPERC");
    ClasseModelo = &TCdoperc::staticMetaObject;
    this->Conexao = Conexao;
}

std::unique_ptr<TListaDe<TCdoperc>> TCdopercDaoImpl::Lista(const TCondicaoSQL& Where)
{
    return RetornarLista<TCdoperc>(Where);
}

QStringList TCdopercDaoImpl::Codigos(const TCondicaoSQL& Where)
{
    QStringList codigos;
    if (const auto lista = Lista(Where))
        for (const TCdoperc* t : lista->Itens())
            codigos << t->GetCodoper();
    return codigos;
}

std::unique_ptr<TCdoperc> TCdopercDaoImpl::BuscaPorCodigo(const QString& Codigo)
{
    // Within a run's scope an operation is read once; each caller gets its
    // own copy.
    const auto lido = TCacheExecucao::Obter<TCdoperc>(
        QStringLiteral("CDOPERC|%1|%2").arg(reinterpret_cast<quintptr>(Conexao)).arg(Codigo),
        [&] { return std::shared_ptr<const TCdoperc>(Retornar<TCdoperc>(condicaoCodigo(Codigo))); });
    return lido ? std::make_unique<TCdoperc>(*lido) : nullptr;
}

QString TCdopercDaoImpl::RetornaDescricao(const QString& Codigo)
{
    QVariant descricao;
    RetornarCampo(condicaoCodigo(Codigo), QStringLiteral("DESCRICAO"), descricao, QString());
    return descricao.toString();
}

std::optional<QString> TCdopercDaoImpl::RetornaNopNotaFiscal(const QString& Codigo)
{
    QVariant nop;
    RetornarCampo(TCondicaoSQL(QStringLiteral("CODOPER = :CODOPER AND TPOPERACAO IN ('1', '2', '3', '4')"),
                               {{QStringLiteral("CODOPER"), Codigo}}),
                  QStringLiteral("COALESCE(NOP, '') AS NOP"), nop, QVariant());
    if (nop.isNull())
        return std::nullopt;
    return nop.toString();
}

QString TCdopercDaoImpl::RetornaOperacaoExportacao(const QString& Codigo)
{
    QVariant tipo;
    RetornarCampo(condicaoCodigo(Codigo), QStringLiteral("OPERACAOEXPORTACAO"), tipo, QString());
    return tipo.toString().trimmed();
}

void TCdopercDaoImpl::DesabilitaIcmsBaseReduzida()
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE CDOPERC SET ICMSBASEREDUZIDA = 'N'");
    q.ExecSQL();
    TCacheExecucao::Esquecer(QStringLiteral("CDOPERC|"));
}

bool TCdopercDaoImpl::TemColuna(TSQLConnection* Conexao, const QString& Coluna)
{
    return Conexao->ColunasDaTabela(QStringLiteral("CDOPERC")).contains(Coluna.toUpper());
}
