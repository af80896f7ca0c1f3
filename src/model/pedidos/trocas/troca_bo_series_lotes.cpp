// The serial numbers and lots an exchange may take back from an origin
// document, and those it took.
#include "access/sessao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_consulta.h"
#include "model/pedidos/trocas/troca_item_complemento_dao.h"
#include "refdata/filiais.h"

#include <QMap>

namespace {

using Par = QPair<QString, QVariant>;

// The serials already taken back by any exchange of the origin document
// (:E, :T, :D), for a NOT IN / IN test.
const char* const kSeriesTrocadasDaOrigem =
    "SELECT COALESCE(C.CODSERIE, '') FROM TROCA_ITEM_COMPLEMENTO_SERIE C INNER JOIN TROCA_ITEM I "
    "ON I.IDTROCA = C.IDTROCA AND I.IDITEMTROCA = C.IDITEMTROCA WHERE I.CODEMPRESADOCTOORIGEM = :E "
    "AND I.TIPODOCTOORIGEM = :T AND I.CODDOCTOORIGEM = :D";

std::unique_ptr<TColTroca_item_complemento_serie> seriesDaConsulta(TSQLConnection* Conexao,
                                                                   const TCondicaoSQL& Consulta)
{
    auto lista = std::make_unique<TColTroca_item_complemento_serie>();
    trocas::Percorrer(Conexao, Consulta, [&](TSQLQuery& q) {
        auto* s = new TTroca_item_complemento_serie;
        s->SetCodserie(q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed());
        lista->Add(s);
        return true;
    });
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

TCondicaoSQL filtroComplementoDoItem(const char* Tabela, const QString& Idtroca, const QString& Codprod,
                                     int Iditemtroca)
{
    return TCondicaoSQL(QStringLiteral("INNER JOIN TROCA_ITEM ON TROCA_ITEM.IDTROCA = %1.IDTROCA AND "
                                       "TROCA_ITEM.IDITEMTROCA = %1.IDITEMTROCA WHERE TROCA_ITEM.IDTROCA = :IDTROCA "
                                       "AND TROCA_ITEM.CODPROD = :CODPROD AND TROCA_ITEM.IDITEMTROCA = :IDITEMTROCA")
                            .arg(QLatin1String(Tabela)),
                        {Par(QStringLiteral("IDTROCA"), Idtroca), Par(QStringLiteral("CODPROD"), Codprod),
                         Par(QStringLiteral("IDITEMTROCA"), Iditemtroca)});
}

}  // namespace

std::unique_ptr<TColTroca_item_complemento_serie> TTrocaBO::RetornaSeriesDisponiveis(const QString& Codprod,
                                                                                     const QString& Codempresa,
                                                                                     int IdItem,
                                                                                     const QString& Documento,
                                                                                     const QString& Tipomov)
{
    try {
        return seriesDaConsulta(
            conexao(),
            TCondicaoSQL(QStringLiteral("SELECT S.NUMSERIE FROM CONTSER S WHERE S.CODPROD = :P AND S.CODEMPRESA = :E "
                                        "AND S.TIPOMOV = :T AND S.TIPOMOV >= '50' AND S.DOCUMENTO = :D AND "
                                        "S.MOVATUAL = 'S' AND S.ID_ITEM = :ID AND S.NUMSERIE NOT IN (%1) "
                                        "ORDER BY S.NUMSERIE")
                             .arg(QLatin1String(kSeriesTrocadasDaOrigem)),
                         {Par(QStringLiteral("P"), Codprod), Par(QStringLiteral("E"), Codempresa),
                          Par(QStringLiteral("T"), Tipomov), Par(QStringLiteral("D"), Documento),
                          Par(QStringLiteral("ID"), IdItem)}));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

std::unique_ptr<TColTroca_item_complemento_serie> TTrocaBO::RetornaSeriesTroca(const QString& Codempresa,
                                                                               const QString& Documento,
                                                                               const QString& Tipomov,
                                                                               const QString& Codprod,
                                                                               const QString& Idtroca)
{
    try {
        for (const QString* v : {&Codempresa, &Documento, &Tipomov, &Codprod, &Idtroca})
            if (v->trimmed().isEmpty())
                return nullptr;
        return seriesDaConsulta(
            conexao(),
            TCondicaoSQL(QStringLiteral("SELECT S.* FROM CONTSER S WHERE S.CODPROD = :P AND S.CODEMPRESA = :E AND "
                                        "S.DOCUMENTO = :D AND S.TIPOMOV = :T AND S.TIPOMOV >= '50' AND "
                                        "S.MOVATUAL = 'S' AND S.NUMSERIE IN (%1 AND I.IDTROCA = :IDTROCA) "
                                        "ORDER BY 2")
                             .arg(QLatin1String(kSeriesTrocadasDaOrigem)),
                         {Par(QStringLiteral("P"), Codprod), Par(QStringLiteral("E"), Codempresa),
                          Par(QStringLiteral("T"), Tipomov), Par(QStringLiteral("D"), Documento),
                          Par(QStringLiteral("IDTROCA"), Idtroca)}));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

std::unique_ptr<TColTroca_item_complemento_lote> TTrocaBO::RetornaLotesDisponiveis(const QString& Codprod,
                                                                                   const QString& Codempresa,
                                                                                   int IdItem,
                                                                                   const QString& Documento,
                                                                                   const QString& Tipomov)
{
    try {
        // Only an invoice tells its lots apart by item; a pre-sale's or a
        // coupon's lots of the product are taken together.
        const bool porItem = Tipomov == QLatin1String("51");
        QList<Par> valores{Par(QStringLiteral("P"), Codprod), Par(QStringLiteral("E"), Codempresa),
                           Par(QStringLiteral("T"), Tipomov), Par(QStringLiteral("D"), Documento)};
        if (porItem)
            valores << Par(QStringLiteral("ID"), IdItem);
        QMap<QString, double> vendidos;
        QStringList ordem;
        trocas::Percorrer(conexao(),
                          TCondicaoSQL(QStringLiteral("SELECT CODLOTE, SUM(QUANTIDADE) FROM LOTEMOVBAIXA WHERE "
                                                      "CODPROD = :P AND CODEMPRESA = :E AND TIPOMOV = :T AND "
                                                      "DOCUMENTO = :D%1 GROUP BY CODLOTE")
                                           .arg(porItem ? QStringLiteral(" AND ID_ITEM = :ID") : QString()),
                                       valores),
                          [&](TSQLQuery& q) {
                              const QString lote = q.Fields(0).AsString();
                              ordem << lote;
                              vendidos[lote] = q.Fields(1).AsFloat();
                              return true;
                          });
        if (ordem.isEmpty())
            return nullptr;
        QMap<QString, double> trocados;
        trocas::Percorrer(conexao(),
                          TCondicaoSQL(QStringLiteral("SELECT C.CODLOTE, SUM(C.QUANTIDADE) FROM "
                                                      "TROCA_ITEM_COMPLEMENTO_LOTE C INNER JOIN TROCA_ITEM I ON "
                                                      "I.IDTROCA = C.IDTROCA AND I.IDITEMTROCA = C.IDITEMTROCA "
                                                      "WHERE I.CODPROD = :P AND I.CODEMPRESADOCTOORIGEM = :E AND "
                                                      "I.TIPODOCTOORIGEM = :T AND I.CODDOCTOORIGEM = :D%1 "
                                                      "GROUP BY C.CODLOTE")
                                           .arg(porItem ? QStringLiteral(" AND I.IDITEMDOCORIGEM = :ID") : QString()),
                                       valores),
                          [&](TSQLQuery& q) {
                              trocados[q.Fields(0).AsString()] = q.Fields(1).AsFloat();
                              return true;
                          });
        auto lista = std::make_unique<TColTroca_item_complemento_lote>();
        for (const QString& lote : ordem) {
            auto* l = new TTroca_item_complemento_lote;
            l->SetCodlote(lote);
            l->SetQuantidadeDisponivel(vendidos.value(lote) - trocados.value(lote));
            lista->Add(l);
        }
        return lista;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um erro ao consultar os lotes nesse pedido.\r"), e);
    }
}

std::unique_ptr<TColTroca_item_complemento_serie> TTrocaBO::RetornaSeriesItemTroca(const QString& Idtroca,
                                                                                   const QString& Codprod,
                                                                                   int Iditemtroca)
{
    try {
        return TTroca_item_complemento_serieDao(conexao()).RetornaSeries(
            filtroComplementoDoItem("TROCA_ITEM_COMPLEMENTO_SERIE", Idtroca, Codprod, Iditemtroca));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

std::unique_ptr<TColTroca_item_complemento_lote> TTrocaBO::RetornaLotesItemTroca(const QString& Idtroca,
                                                                                 const QString& Codprod,
                                                                                 int Iditemtroca)
{
    try {
        return TTroca_item_complemento_loteDao(conexao()).RetornaLotes(
            filtroComplementoDoItem("TROCA_ITEM_COMPLEMENTO_LOTE", Idtroca, Codprod, Iditemtroca));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTrocaBO::SerieVendidaAposTroca(const QString& Codprod, const QString& Numserie, const QString& Idtroca)
{
    try {
        return trocas::Existe(
            conexao(),
            TCondicaoSQL(QStringLiteral("SELECT FIRST 1 S.SEQUENCIA FROM CONTSER S WHERE S.CODEMPRESA = :E AND "
                                        "S.CODPROD = :P AND S.NUMSERIE = :N AND S.TIPOMOV >= '50' AND "
                                        "S.SEQUENCIA > (SELECT FIRST 1 T.SEQUENCIA FROM CONTSER T WHERE "
                                        "T.CODEMPRESA = :E AND T.CODPROD = :P AND T.NUMSERIE = :N AND "
                                        "T.DOCUMENTO = :IDTROCA ORDER BY T.SEQUENCIA DESC)"),
                         {Par(QStringLiteral("E"), TSessao::getInstancia()->RetornaFilial()->GetCodempresa()),
                          Par(QStringLiteral("P"), Codprod), Par(QStringLiteral("N"), Numserie),
                          Par(QStringLiteral("IDTROCA"), Idtroca)}));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("...\r"), e);
    }
}
