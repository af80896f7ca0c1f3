#include "model/pedidos/trocas/troca_item_dao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/trocas/troca_item_complemento_dao.h"

#include <QStringList>

TTroca_itemDao::TTroca_itemDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TROCA_ITEM"), {QStringLiteral("IDTROCA"), QStringLiteral("IDITEMTROCA")}),
      lotes_(std::make_unique<TTroca_item_complemento_loteDao>(Conexao)),
      series_(std::make_unique<TTroca_item_complemento_serieDao>(Conexao))
{
}

TTroca_itemDao::~TTroca_itemDao() = default;

QString TTroca_itemDao::RetornaSqlConsulta()
{
    return QStringLiteral(
        "SELECT TROCA_ITEM.*, PRODUTO.DESCRICAO, CLIENTE.NOME, TROCA_MOTIVOS.MOTIVO AS DESCMOTIVO\n"
        "FROM TROCA_ITEM\n"
        "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = TROCA_ITEM.CODPROD\n"
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = TROCA_ITEM.CODCLIENTEORIGEM\n"
        "LEFT JOIN TROCA_MOTIVOS ON TROCA_MOTIVOS.IDMOTIVO = TROCA_ITEM.MOTIVO");
}

std::unique_ptr<TColTroca_item> TTroca_itemDao::RetornaItens(const TCondicaoSQL& Filtro)
{
    QString texto = RetornaSqlConsulta();
    if (!Filtro.Texto.trimmed().isEmpty())
        texto += QLatin1Char('\n') + Filtro.Texto;
    auto itens = std::make_unique<TColTroca_item>();
    Acrescentar(*itens, Consulta(texto, Filtro));
    if (itens->Count() == 0)
        return nullptr;
    for (TTroca_item* item : itens->Itens()) {
        item->SetLotes(lotes_->RetornaLotesItem(item->GetIdtroca(), item->GetIditemtroca()));
        item->SetSeries(series_->RetornaSeriesItem(item->GetIdtroca(), item->GetIditemtroca()));
        // An item without lots or serials keeps empty lists: its holders
        // walk them without asking first.
        if (!item->GetLotes())
            item->SetLotes(std::make_shared<TColTroca_item_complemento_lote>());
        if (!item->GetSeries())
            item->SetSeries(std::make_shared<TColTroca_item_complemento_serie>());
    }
    return itens;
}

std::unique_ptr<TColTroca_item> TTroca_itemDao::RetornaItensTroca(const QString& Idtroca)
{
    return RetornaItens(
        TCondicaoSQL(QStringLiteral("WHERE TROCA_ITEM.IDTROCA = :IDTROCA"), {{QStringLiteral("IDTROCA"), Idtroca}}));
}

bool TTroca_itemDao::Insere(const TTroca_item& Item)
{
    try {
        InserirModelo(const_cast<TTroca_item*>(&Item));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TTroca_itemDao", e);
    }
    bool resultado = true;
    if (Item.PossuiLotes())
        resultado = lotes_->InsereLotes(*Item.GetLotes());
    if (Item.PossuiSeries())
        resultado = series_->InsereSeries(*Item.GetSeries());
    return resultado;
}

bool TTroca_itemDao::InsereItens(const TColTroca_item& Lista)
{
    for (const TTroca_item* item : Lista.Itens())
        if (!Insere(*item))
            return false;
    return true;
}

bool TTroca_itemDao::ExcluiItens(const QString& Idtroca)
{
    try {
        const TCondicaoSQL daTroca(QStringLiteral("IDTROCA = :IDTROCA"), {{QStringLiteral("IDTROCA"), Idtroca}});
        if (ExcluirModelo(nullptr, daTroca) == 0)
            return false;
        for (const char* tabela : {"TROCA_ITEM_COMPLEMENTO_SERIE", "TROCA_ITEM_COMPLEMENTO_LOTE"}) {
            TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM %1 WHERE IDTROCA = :IDTROCA").arg(QLatin1String(tabela)),
                                    daTroca);
            q.ExecSQL();
        }
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(
            QStringLiteral("Houve um erro ao excluir os itens da troca \"%1\".\r").arg(Idtroca), e);
    }
}

bool TTroca_itemDao::ExcluiMovimentoEstoque(const QString& Codempresa, const QString& Idtroca,
                                            const QString& Codcliente)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM MVGERAL WHERE CODEMPRESA = :CODEMPRESA AND "
                                               "CODIGOAGENTE = :CODIGOAGENTE AND DOCUMENTO = :DOCUMENTO AND "
                                               "TIPOAGENTE = 'C'"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa},
                                                  {QStringLiteral("CODIGOAGENTE"), Codcliente},
                                                  {QStringLiteral("DOCUMENTO"), Idtroca}}));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

namespace {

bool existeLinhaTroca(TSQLQuery& Query)
{
    Query.Open();
    const bool existe = !Query.Eof();
    Query.Close();
    return existe;
}

}  // namespace

bool TTroca_itemDao::ExisteEstoquePendente()
{
    try {
        return existeLinhaTroca(Consulta(QStringLiteral(
            "SELECT FIRST 1 IDTROCA FROM TROCA_ITEM WHERE ESTOQUEPROCESSADO IS NULL OR ESTOQUEPROCESSADO < 1")));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTroca_itemDao::ExisteTrocaNaoImportada()
{
    try {
        return existeLinhaTroca(Consulta(QStringLiteral("SELECT FIRST 1 IDTROCA FROM TROCA_ITEM WHERE "
                                                        "COALESCE(CODPEDIDO, '') = '' AND COALESCE(TIPODOCTO, '') = ''")));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

QString TTroca_itemDao::RetornaTrocasDocumento(const QString& Codempresa, const QString& Codprod,
                                               const QString& Codgrade, const QString& Coddocto,
                                               const QString& Tipodocto, bool Todas)
{
    try {
        TCondicaoSQL c(QStringLiteral("SELECT IDTROCA FROM TROCA_ITEM WHERE CODEMPRESADOCTOORIGEM = :Codemp AND "
                                      "CODDOCTOORIGEM = :Coddocto AND TIPODOCTOORIGEM = :Tipodocto"),
                       {{QStringLiteral("Codemp"), Codempresa},
                        {QStringLiteral("Coddocto"), Coddocto},
                        {QStringLiteral("Tipodocto"), Tipodocto}});
        if (!Codprod.trimmed().isEmpty()) {
            c.Texto += QStringLiteral(" AND CODPROD = :Codprod");
            c.Parametros.append({QStringLiteral("Codprod"), Codprod});
        }
        if (!Codgrade.trimmed().isEmpty()) {
            c.Texto += QStringLiteral(" AND CODGRADE = :Codgrade");
            c.Parametros.append({QStringLiteral("Codgrade"), Codgrade});
        }
        TSQLQuery& q = Consulta(c.Texto, c);
        QStringList ids;
        q.Open();
        for (; !q.Eof(); q.Next()) {
            ids.append(q.FieldByName(QStringLiteral("IDTROCA")).AsString());
            if (!Todas)
                break;
        }
        q.Close();
        return ids.join(QLatin1Char(','));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}
