#include "model/pagamentos/bancos/moviban_dao.h"

#include "core/db/sql_query.h"
#include "model/pagamentos/falha_escrita.h"

namespace {

constexpr const char* kDao = "TMovibanDao";

// A movement written without an origin branch may hold NULL or an empty
// text there (a new row's origin is empty): both mean "none".
const QString kDaOrigem = QStringLiteral(
    "(CODEMPRESAORIGEM IS NULL OR CODEMPRESAORIGEM = '' OR CODEMPRESAORIGEM = :CODEMPRESAORIGEM)");

TCondicaoSQL doDocumento(const QString& CodEmpresa, const QString& NumDocOrig, const QString& CodEmpresaOrigem)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG AND ") + kDaOrigem,
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("NUMDOCORIG"), NumDocOrig},
                         {QStringLiteral("CODEMPRESAORIGEM"), CodEmpresaOrigem}});
}

}  // namespace

TMovibanDao::TMovibanDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MOVIBAN"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODBANCO"), QStringLiteral("CODAGEN"),
                  QStringLiteral("CONTA"), QStringLiteral("DATAMOV"), QStringLiteral("NUMORD")})
{
}

std::unique_ptr<TColMoviban> TMovibanDao::lista(TSQLQuery& Query)
{
    auto movimentos = std::make_unique<TColMoviban>(true);
    if (Acrescentar(*movimentos, Query) == 0)
        return nullptr;
    return movimentos;
}

std::unique_ptr<TColMoviban> TMovibanDao::RetornarLista(const QString& CodEmpresa, const QString& NumDocOrig,
                                                        const QString& CodEmpresaOrigem)
{
    return lista(Selecao(doDocumento(CodEmpresa, NumDocOrig, CodEmpresaOrigem), {}));
}

std::unique_ptr<TMoviban> TMovibanDao::Retornar(const QString& CodEmpresa, const QString& CodEmpresaOrigem,
                                                const QString& NumDocOrig)
{
    return Primeiro(doDocumento(CodEmpresa, NumDocOrig, CodEmpresaOrigem));
}

std::unique_ptr<TColMoviban> TMovibanDao::RetornarListaFiltro(const TCondicaoSQL& Filtro)
{
    const TCondicaoSQL onde = Filtro.Texto.trimmed().isEmpty() ? TCondicaoSQL() : Filtro;
    return lista(Consulta(ComCondicao(QStringLiteral("SELECT * FROM MOVIBAN"), onde), onde));
}

bool TMovibanDao::Inserir(const TMoviban& Moviban)
{
    try {
        InserirModelo(const_cast<TMoviban*>(&Moviban));
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDao, e);
    }
    return true;
}

void TMovibanDao::Excluir(const QString& CodEmpresa, const QString& CodEmpresaOrigem, const QString& CodBanco,
                          const QString& CodAgen, const QString& Conta, const QDate& DataMov, const QString& NumOrd)
{
    excluir(CodEmpresa, CodEmpresaOrigem, CodBanco, CodAgen, Conta, DataMov, NumOrd);
}

void TMovibanDao::Excluir(const QString& CodEmpresa, const QString& CodEmpresaOrigem, const QString& CodBanco,
                          const QString& CodAgen, const QString& Conta, const QString& NumOrd)
{
    excluir(CodEmpresa, CodEmpresaOrigem, CodBanco, CodAgen, Conta, std::nullopt, NumOrd);
}

void TMovibanDao::excluir(const QString& CodEmpresa, const QString& CodEmpresaOrigem, const QString& CodBanco,
                          const QString& CodAgen, const QString& Conta, const std::optional<QDate>& DataMov,
                          const QString& NumOrd)
{
    try {
        QList<QPair<QString, QVariant>> valores{{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                {QStringLiteral("CODBANCO"), CodBanco},
                                                {QStringLiteral("CODAGEN"), CodAgen},
                                                {QStringLiteral("CONTA"), Conta},
                                                {QStringLiteral("NUMORD"), NumOrd},
                                                {QStringLiteral("CODEMPRESAORIGEM"), CodEmpresaOrigem}};
        if (DataMov)
            valores.append({QStringLiteral("DATAMOV"), *DataMov});
        Consulta(QStringLiteral("DELETE FROM MOVIBAN WHERE CODEMPRESA = :CODEMPRESA AND CODBANCO = :CODBANCO "
                                "AND CODAGEN = :CODAGEN AND CONTA = :CONTA AND NUMORD = :NUMORD AND ")
                     + (DataMov ? QStringLiteral("DATAMOV = :DATAMOV AND ") : QString()) + kDaOrigem,
                 TCondicaoSQL({}, valores))
            .ExecSQL();
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDao, e);
    }
}
