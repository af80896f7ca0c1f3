#include "model/pagamentos/formas/condpag_dao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

namespace condpag {

std::optional<QString> CodigoComparavel(const QString& CodPrazo)
{
    constexpr int kTamanhoCodigo = 3;
    qsizetype fim = CodPrazo.size();
    while (fim > 0 && CodPrazo.at(fim - 1) == QLatin1Char(' '))
        --fim;
    if (fim > kTamanhoCodigo)
        return std::nullopt;
    return CodPrazo.left(fim);
}

}  // namespace condpag

namespace {

TCondicaoSQL doPrazo(const QString& CodPrazo)
{
    return TCondicaoSQL(QStringLiteral("CODPRAZO = :CODPRAZO"), {{QStringLiteral("CODPRAZO"), CodPrazo}});
}

}  // namespace

TCondpagDaoImpl::TCondpagDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONDPAG"), {QStringLiteral("CODPRAZO")})
{
}

std::unique_ptr<TCondpag> TCondpagDaoImpl::RetornarCondpag(const QString& CodPrazo)
{
    const std::optional<QString> codigo = condpag::CodigoComparavel(CodPrazo);
    return codigo ? Primeiro(doPrazo(*codigo)) : nullptr;
}

QString TCondpagDaoImpl::RetornarDescricao(const QString& CodPrazo)
{
    const std::optional<QString> codigo = condpag::CodigoComparavel(CodPrazo);
    if (CodPrazo.trimmed().isEmpty() || !codigo)
        return {};
    try {
        // The code is a value of the statement, never part of its text.
        TSQLQuery& q = Consulta(QStringLiteral("SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"),
                                doPrazo(*codigo));
        q.Open();
        const QString descricao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        q.Close();
        return descricao;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}
