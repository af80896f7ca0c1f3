#include "model/fiscal/pdv/cfesat_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"

namespace {

// The coupon's items, joined by branch and internal number, with its
// customer condition unless any customer will do.
const QString kCfesatJuncaoItens = QStringLiteral(
    " FROM CFESATC INNER JOIN CFESATI ON CFESATI.CODEMPRESA = CFESATC.CODEMPRESA "
    "AND CFESATI.NUMCUPOMINTERNO = CFESATC.NUMCUPOMINTERNO "
    "WHERE CFESATC.CANCELADO <> 'S' AND CFESATC.CODEMPRESA = :CODEMPRESA AND CFESATC.NUMEROSERIE = :NUMEROSERIE");

void cfesatCondicaoCliente(QString& Sql, TCondicaoSQL& Valores, const QString& CodCliente, bool QualquerCliente)
{
    if (QualquerCliente)
        return;
    Sql += QStringLiteral(" AND CFESATC.CODCLIENTE = :CODCLIENTE");
    Valores.Parametros.append({QStringLiteral("CODCLIENTE"), CodCliente});
}

}  // namespace

TCfesatcDao::TCfesatcDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CFESATC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMEROSERIE"), QStringLiteral("NUMCUPOMINTERNO")})
{
}

bool TCfesatcDao::ExisteCupom(const QString& NumCupomSAT, const QString& NumeroSerie, const QString& CodProd,
                              const QString& CodGrade, const QString& CodEmpresa, const QString& CodCliente,
                              bool QualquerCliente)
{
    QString sql = QStringLiteral("SELECT CFESATC.CODEMPRESA") + kCfesatJuncaoItens
                  + QStringLiteral(" AND CFESATC.NUMCUPOMSAT = :NUMCUPOMSAT");
    TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMEROSERIE"), NumeroSerie},
                              {QStringLiteral("NUMCUPOMSAT"), NumCupomSAT}});
    // A product without its grade (or the other way round) checks the coupon alone.
    if (!CodProd.trimmed().isEmpty() && !CodGrade.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND CFESATI.CODPROD = :CODPROD AND CFESATI.CODGRADE = :CODGRADE");
        valores.Parametros.append({QStringLiteral("CODPROD"), CodProd});
        valores.Parametros.append({QStringLiteral("CODGRADE"), CodGrade});
    }
    cfesatCondicaoCliente(sql, valores, CodCliente, QualquerCliente);
    TSQLQuery& q = Consulta(sql, valores);
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

double TCfesatcDao::RetornaQuantidadeCupom(const QString& NumCupomInterno, const QString& NumeroSerie,
                                           const QString& CodProd, const QString& CodGrade, const QString& CodEmpresa,
                                           const QString& CodCliente, bool QualquerCliente)
{
    QString sql = QStringLiteral("SELECT SUM(CFESATI.QUANTIDADE) AS QUANTIDADE") + kCfesatJuncaoItens
                  + QStringLiteral(" AND CFESATC.NUMCUPOMINTERNO = :NUMCUPOMINTERNO"
                                   " AND CFESATI.CODPROD = :CODPROD AND CFESATI.CODGRADE = :CODGRADE");
    TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMEROSERIE"), NumeroSerie},
                              {QStringLiteral("NUMCUPOMINTERNO"), NumCupomInterno},
                              {QStringLiteral("CODPROD"), CodProd},
                              {QStringLiteral("CODGRADE"), CodGrade}});
    cfesatCondicaoCliente(sql, valores, CodCliente, QualquerCliente);
    TSQLQuery& q = Consulta(sql, valores);
    q.Open();
    const double quantidade = q.Eof() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    q.Close();
    return quantidade;
}

std::unique_ptr<TCfesatc> TCfesatcDao::RetornaCupom(const QString& CodEmpresa, const QString& NumeroSerie,
                                                    const QString& NumCupomSAT)
{
    std::unique_ptr<TCfesatc> cupom = Primeiro(TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMEROSERIE = :NUMEROSERIE AND NUMCUPOMSAT = :NUMCUPOMSAT"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("NUMEROSERIE"), NumeroSerie},
         {QStringLiteral("NUMCUPOMSAT"), NumCupomSAT}}));
    if (cupom) {
        cupom->SetNumeroserie(cupom->GetNumeroserie().trimmed());
        cupom->SetNumcupominterno(cupom->GetNumcupominterno().trimmed());
    }
    return cupom;
}

std::unique_ptr<TColDocumentoOrigem> TCfesatcDao::RetornaDocumentosOrigem(const TCondicaoSQL& Condicao)
{
    // The returns are summed per coupon item before they are joined, so an
    // item returned in several rows is counted once against all of them.
    // The operation types are not joined: they are read through the
    // parameters layer, so a caller that leaves sale returns out binds their
    // codes against CFESATC.CODOPER.
    const QString base = QStringLiteral(
        "SELECT CFESATC.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, CFESATC.TIPOPEDIDO, CFESATC.CODPEDIDO, "
        "CFESATC.NUMEROSERIE AS COMPLDOCFISCAL, CFESATC.NUMCUPOMSAT AS DOCUMENTO, CFESATC.DT_EMISSAO AS DATA, "
        "SUM(CFESATI.QUANTIDADE) - COALESCE(SUM(PID.QUANTIDADE), 0) AS SALDO\n"
        "FROM CFESATC\n"
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = CFESATC.CODCLIENTE\n"
        "INNER JOIN CFESATI ON CFESATI.CODEMPRESA = CFESATC.CODEMPRESA "
        "AND CFESATI.NUMCUPOMINTERNO = CFESATC.NUMCUPOMINTERNO\n"
        "LEFT JOIN (SELECT CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM, "
        "SUM(QUANTIDADE) AS QUANTIDADE FROM PEDIDOIDEVOLUCAO "
        "GROUP BY CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM) PID "
        "ON PID.CODEMPRESA = CFESATC.CODEMPRESA AND PID.DOCTOORIGEM = CFESATC.NUMCUPOMSAT "
        "AND PID.COMPDOCTOORIGEM = CFESATC.NUMEROSERIE AND PID.CODPROD = CFESATI.CODPROD "
        "AND PID.CODGRADE = CFESATI.CODGRADE AND PID.ID_ITEMORIGEM = CAST(CFESATI.ITEM AS INTEGER)");
    TSQLQuery& q =
        Consulta(ComCondicao(base, Condicao) + QStringLiteral("\nGROUP BY 1, 2, 3, 4, 5, 6, 7\nORDER BY 7, 6"), Condicao);
    q.Open();
    return TColDocumentoOrigem::LeListagemDeSaldos(q, [](TDocumentoOrigem& Doc, TSQLQuery&) {
        Doc.SetDescricao(QStringLiteral("CF-e/SAT"));
        Doc.SetTipopedido(QStringLiteral("56"));
        Doc.SetCupom(Doc.GetDocumento());
        Doc.SetTipoDocumentoPedido(tiposPedido::tdSAT);
    });
}

TCfesatiDao::TCfesatiDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CFESATI"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMCUPOMINTERNO"), QStringLiteral("CODPROD"),
                  QStringLiteral("CODGRADE"), QStringLiteral("ITEM")}),
      conexao_(Conexao)
{
}

void TCfesatiDao::completa(TCfesati& Item)
{
    if (Item.GetCodprod().trimmed().isEmpty())
        return;
    TProdutoDaoImpl produtos(conexao_);
    Item.SetProduto(produtos.RetornaProduto(Item.GetCodprod()));
}

std::unique_ptr<TColCfesati> TCfesatiDao::RetornaItens(const TCondicaoSQL& Where)
{
    QString sql = QStringLiteral("SELECT * FROM CFESATI");
    if (!Where.Texto.trimmed().isEmpty())
        sql += QLatin1Char('\r') + Where.Texto;
    auto lista = std::make_unique<TColCfesati>();
    Acrescentar(*lista, Consulta(sql, Where));
    if (lista->Count() == 0)
        return nullptr;
    for (TCfesati* item : lista->Itens())
        completa(*item);
    return lista;
}

std::unique_ptr<TCfesati> TCfesatiDao::RetornaItem(const TCondicaoSQL& Where)
{
    std::unique_ptr<TCfesati> item;
    Percorrer(Consulta(ComCondicao(QStringLiteral("SELECT * FROM CFESATI"), Where), Where), db::ColunaAusente::Erro,
              [&](const db::TLeitorModelo& l) {
                  item.reset(l.Novo<TCfesati>());
                  return false;
              });
    if (item)
        completa(*item);
    return item;
}

int TCfesatiDao::RetornaItemProduto(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                    const QString& CodProd, const QString& CodGrade)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT FIRST 1 ITEM FROM CFESATI WHERE "
                                            "CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                                            "CODPEDIDO = :P AND CODPROD = :PROD AND "
                                            "CODGRADE = :G"),
                             {{QStringLiteral("E"), CodEmpresa},
                              {QStringLiteral("T"), TipoPedido},
                              {QStringLiteral("P"), CodPedido},
                              {QStringLiteral("PROD"), CodProd},
                              {QStringLiteral("G"), CodGrade}})
        .toInt();
}

bool TCfesatiDao::RetornaItemDoPedido(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa,
                                      const QString& CodProd, const QString& CodGrade, const QString* Item,
                                      QString& NumCupomInterno, double& Quantidade)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NUMCUPOMINTERNO, QUANTIDADE FROM CFESATI WHERE CODPEDIDO = :CODPEDIDO "
                              "AND TIPOPEDIDO = :TIPOPEDIDO AND CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                              "AND CODGRADE = :CODGRADE")
                   + (Item ? QStringLiteral(" AND ITEM = :ITEM") : QString());
    q.ParamByName(QStringLiteral("CODPEDIDO")).Value = CodPedido;
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).Value = TipoPedido;
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProd;
    q.ParamByName(QStringLiteral("CODGRADE")).Value = CodGrade;
    if (Item)
        q.ParamByName(QStringLiteral("ITEM")).Value = *Item;
    q.Open();
    const bool achou = !q.Eof();
    if (achou) {
        Quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        NumCupomInterno = q.FieldByName(QStringLiteral("NUMCUPOMINTERNO")).AsString();
    }
    q.Close();
    return achou;
}

std::vector<TCfesatiDao::TItemDevolucao> TCfesatiDao::RetornaItensDevolucao(const QString& CodEmpresa,
                                                                           const QString& NumCupomInterno,
                                                                           const QString& CodProd,
                                                                           const QString& CodGrade)
{
    std::vector<TItemDevolucao> itens;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODEMPRESA, CODPROD, CODGRADE, ITEM, UNIDADESAIDA, CSTICMS, CSOSN, "
                              "QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQICMS FROM CFESATI "
                              "WHERE CODEMPRESA = :CODEMPRESA AND NUMCUPOMINTERNO = :NUMCUPOMINTERNO "
                              "AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE ORDER BY ITEM");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("NUMCUPOMINTERNO")).Value = NumCupomInterno;
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProd;
    q.ParamByName(QStringLiteral("CODGRADE")).Value = CodGrade;
    for (q.Open(); !q.Eof(); q.Next()) {
        auto texto = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        auto valor = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsFloat(); };
        TItemDevolucao i;
        i.Codempresa = texto("CODEMPRESA");
        i.Codprod = texto("CODPROD");
        i.Codgrade = texto("CODGRADE");
        i.Unidadesaida = texto("UNIDADESAIDA");
        i.Item = texto("ITEM");
        i.Quantidade = valor("QUANTIDADE");
        i.Precounit = valor("PRECOUNIT");
        i.Descontovlr = valor("DESCONTOVLR");
        i.Csticms = texto("CSTICMS");
        i.Csosn = texto("CSOSN");
        i.Aliqicms = valor("ALIQICMS");
        itens.push_back(i);
    }
    q.Close();
    return itens;
}
