/*
 * Supplies the numbers and defaults for NFS-e batches, all through the connection given at
 * construction. New numbers come from database generators, the series and type from the branch's
 * settings row, and an earlier batch from a search through TLoteNfseDao. The object keeps no
 * results between calls.
 */
#include "nfse/engine/batches/id_lote_nfse.h"

#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/conversao_texto.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "params/faturamento/paranfse.h"

#include <QStringList>
#include <utility>
#include <vector>

QString TIDLoteNFSe::NovoNumeroLote(const QString& Incremento) const
{
    // The increment goes into the statement as a number, never as text.
    return QString::number(FValorGenerator(Conexao, QStringLiteral("G_LOTENFSE"),
                                           conversaoTexto::converterInteiro(Incremento)));
}

// The branch code is part of the generator's name, so branch 01 draws from G_NUMERORPS01. Each
// call asks for an increment of 1, so a caller must keep the number rather than call again.
QString TIDLoteNFSe::NovoNumeroRPS() const
{
    return QString::number(FValorGenerator(Conexao, QStringLiteral("G_NUMERORPS") + CodEmpresa, 1));
}

QString TIDLoteNFSe::SerieRPSPadrao() const
{
    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa);
    // A branch without a settings row and one with an empty series both get the default.
    return parametros && !parametros->GetSerierps().isEmpty() ? parametros->GetSerierps() : QStringLiteral("00001");
}

QString TIDLoteNFSe::TipoRPSPadrao() const
{
    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa);
    return parametros && !parametros->GetTiporps().isEmpty() ? parametros->GetTiporps() : QStringLiteral("1");
}

QString TIDLoteNFSe::BuscaLote(const QString& NumeroRPS, const QString& SerieRPS, const QString& TipoRPS,
                               const QString& CodCliente, const QString& CodEmpresaRPS, const QString& CodDocto,
                               const QString& TipoDocto) const
{
    // The branch searched is the argument CodEmpresaRPS, not the member CodEmpresa.
    const std::pair<const char*, const QString*> condicoes[] = {
        {"CODEMPRESA", &CodEmpresaRPS}, {"NUMERORPS", &NumeroRPS},  {"SERIERPS", &SerieRPS},
        {"TIPORPS", &TipoRPS},          {"CODCLIENTE", &CodCliente}, {"CODDOCTO", &CodDocto},
        {"TIPODOCTO", &TipoDocto},
    };
    QList<QPair<QString, QString>> condicoesLote;
    for (const auto& [coluna, valor] : condicoes)
        condicoesLote.append({QString::fromLatin1(coluna), *valor});
    return TLoteNfseDao(Conexao).LoteDasCondicoes(condicoesLote);
}
