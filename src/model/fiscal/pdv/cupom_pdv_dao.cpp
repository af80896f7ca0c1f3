/*
 * Reads closed coupons (ENCERRA) and their items (VENDPDV) and fills each record with the objects
 * its codes point to. RetornaEncerra loads the closing, then its seller, customer and branches,
 * and on request hands the closing to a TVendpdvDaoImpl on the same connection, which takes the
 * item key from it. The coupon checks share the join built by consultaCupom and differ in the
 * column they ask for. RetornaDocumentosOrigem nets sales against returns to list what can still
 * be returned. Every statement here is a SELECT.
 */
#include "model/fiscal/pdv/cupom_pdv_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/tipo_documento_pedido.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

// The lookup DAOs share this connection, so products, customers and branches are read through the
// same one as the items. The pointer is not owned and must outlive the DAO.
TVendpdvDaoImpl::TVendpdvDaoImpl(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("VENDPDV"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("PDV"), QStringLiteral("CUPOM"), QStringLiteral("ITEM")}),
      conexao_(Conexao),
      filiais_(std::make_unique<TFiliaisDao>(Conexao)),
      clientes_(std::make_unique<TClienteDao>(Conexao)),
      produtos_(std::make_unique<TProdutoDaoImpl>(Conexao))
{
}

// Defined here because the header only forward-declares the lookup DAOs, and unique_ptr needs
// their complete types to delete them.
TVendpdvDaoImpl::~TVendpdvDaoImpl() = default;

// Each code is trimmed for the test only and goes to the lookup as the column holds it: a code of
// blanks is skipped, while "12 " is looked up as "12 ". DetalheProduto affects the product lookup
// alone.
void TVendpdvDaoImpl::completa(TVendpdv& Item, bool DetalheProduto)
{
    const QString codprod = Item.GetCodprodColuna().trimmed();
    if (!codprod.isEmpty())
        Item.SetProduto(produtos_->RetornaProduto(Item.GetCodprodColuna(), {}, DetalheProduto, true));
    if (!Item.GetCodcliente().trimmed().isEmpty())
        Item.SetCliente(clientes_->RetornaCliente(Item.GetCodcliente()));
    if (!Item.GetCodempresa().trimmed().isEmpty())
        Item.SetFilial(filiais_->Busca(Item.GetCodempresa()));
}

std::unique_ptr<TColVendpdv> TVendpdvDaoImpl::RetornaItens(const TCondicaoSQL& Where)
{
    // The list is created at the first row, which is how an empty selection comes back as nullptr
    // instead of an empty list.
    std::unique_ptr<TColVendpdv> lista;
    Percorrer(Consulta(ComCondicao(QStringLiteral(" Select * From Vendpdv "), Where), Where), db::ColunaAusente::Erro,
              [&](const db::TLeitorModelo& l) {
                  if (!lista)
                      lista = std::make_unique<TColVendpdv>();
                  lista->Adicionar(l.Novo<TVendpdv>());
                  return true;
              });
    // The lookups wait until the rows have all been read, so no product, customer or branch query
    // runs in the middle of the walk.
    if (lista) {
        for (TVendpdv* item : lista->Itens())
            completa(*item, true);
    }
    return lista;
}

std::unique_ptr<TVendpdv> TVendpdvDaoImpl::RetornaItem(const TCondicaoSQL& Where)
{
    std::unique_ptr<TVendpdv> item;
    Percorrer(Consulta(ComCondicao(QStringLiteral(" Select * From Vendpdv "), Where), Where), db::ColunaAusente::Erro,
              [&](const db::TLeitorModelo& l) {
                  // Returning false ends the walk after one row. When several rows match, the
                  // condition itself has to settle which comes first, as the statement sets no
                  // order.
                  item.reset(l.Novo<TVendpdv>());
                  return false;
              });
    if (item)
        completa(*item, false);
    return item;
}

std::unique_ptr<TColVendpdv> TVendpdvDaoImpl::RetornaItensCupom(const TEncerra& Encerra)
{
    // The key comes from the branch object, not from the closing's CODEMPRESA column, so SetFilial
    // must have run before this call; without a branch an empty code is bound.
    try {
        return RetornaItens(TCondicaoSQL(
            QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND PDV = :PDV AND CUPOM = :CUPOM"),
            {{QStringLiteral("CODEMPRESA"), Encerra.GetFilial() ? Encerra.GetFilial()->GetCodempresa() : QString()},
             {QStringLiteral("PDV"), Encerra.GetPdv()},
             {QStringLiteral("CUPOM"), Encerra.GetCupom()}}));
    } catch (const std::exception& e) {
        // Whatever std::exception arrives leaves as Exception, its message preceded by a carriage
        // return.
        throw Exception(QStringLiteral("\r") + MensagemDe(e));
    }
}

TEncerraDaoImpl::TEncerraDaoImpl(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ENCERRA"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("PDV"), QStringLiteral("CUPOM")}),
      conexao_(Conexao),
      filiais_(std::make_unique<TFiliaisDao>(Conexao)),
      clientes_(std::make_unique<TClienteDao>(Conexao)),
      vendedores_(std::make_unique<TVendedorDaoImpl>(Conexao))
{
}

TEncerraDaoImpl::~TEncerraDaoImpl() = default;

std::unique_ptr<TEncerra> TEncerraDaoImpl::RetornaEncerra(const QString& Pdv, const QString& Cupom,
                                                          const QString& CodEmpresa, bool CarregaItens)
{
    std::unique_ptr<TEncerra> e = Primeiro(TCondicaoSQL(
        QStringLiteral("PDV = :PDV AND CUPOM = :CUPOM AND CODEMPRESA = :CODEMPRESA"),
        {{QStringLiteral("PDV"), Pdv}, {QStringLiteral("CUPOM"), Cupom}, {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
    if (!e)
        return nullptr;
    if (!e->GetCodvendedor().isEmpty())
        e->SetVendedor(vendedores_->RetornaVendedor(e->GetCodvendedor()));
    if (!e->GetCodcliente().trimmed().isEmpty())
        e->SetCliente(clientes_->RetornaCliente(e->GetCodcliente()));
    if (!e->GetCodempresa().trimmed().isEmpty())
        e->SetFilial(filiais_->Busca(e->GetCodempresa()));
    if (!e->GetCodempresadav().trimmed().isEmpty())
        e->SetFilialDav(filiais_->Busca(e->GetCodempresadav()));
    // This step must stay after SetFilial, since RetornaItensCupom reads the branch object. The
    // item DAO lives for this block only, while the list passes to the closing, and a coupon
    // without items leaves it a null pointer.
    if (CarregaItens) {
        TVendpdvDaoImpl itens(conexao_);
        e->SetItens(std::shared_ptr<TColVendpdv>(itens.RetornaItensCupom(*e)));
    }
    return e;
}

// Builds the statement and returns it unopened; the caller opens, reads and closes it. Campos is
// placed in the text as written, so it takes column expressions, while the searched values travel
// as parameters.
TSQLQuery& TEncerraDaoImpl::consultaCupom(const QString& Campos, const QString& Cupom, const QString& CodEmpresa,
                                          const QString& CodProd, const QString& CodGrade, const QString& Pdv,
                                          bool ComProduto)
{
    QString sql = QStringLiteral("SELECT ") + Campos
                  + QStringLiteral(" FROM ENCERRA INNER JOIN VENDPDV ON VENDPDV.CODEMPRESA = ENCERRA.CODEMPRESA "
                                   "AND VENDPDV.PDV = ENCERRA.PDV AND VENDPDV.CUPOM = ENCERRA.CUPOM "
                                   "WHERE ENCERRA.CANCELADO <> 'S' AND ENCERRA.CODEMPRESA = :CODEMPRESA "
                                   "AND ENCERRA.CUPOM = :DOCUMENTO AND ENCERRA.PDV = :PDV");
    // The condition text stays empty because the WHERE is already in sql; this object only carries
    // values, whose names must match the placeholders. The coupon number goes in as DOCUMENTO.
    TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("DOCUMENTO"), Cupom},
                              {QStringLiteral("PDV"), Pdv}});
    // Placeholders and values are added together, so that no parameter is left without a value and
    // no value without its place.
    if (ComProduto) {
        sql += QStringLiteral(" AND VENDPDV.CODPROD = :CODPROD AND VENDPDV.CODGRADE = :CODGRADE");
        valores.Parametros.append({QStringLiteral("CODPROD"), CodProd});
        valores.Parametros.append({QStringLiteral("CODGRADE"), CodGrade});
    }
    sql += QStringLiteral(" AND VENDPDV.CANCELADO <> 'S' AND ENCERRA.FLAG = 'S'");
    return Consulta(sql, valores);
}

bool TEncerraDaoImpl::ExisteCupom(const QString& Cupom, const QString& CodEmpresa, const QString& CodProd,
                                  const QString& CodGrade, const QString& Pdv, const QString& CodCliente)
{
    Q_UNUSED(CodCliente);
    // One code alone is ignored: product "100" with a blank grade only asks whether the coupon has
    // some item not cancelled.
    const bool comProduto = !CodProd.trimmed().isEmpty() && !CodGrade.trimmed().isEmpty();
    TSQLQuery& q = consultaCupom(QStringLiteral("ENCERRA.CUPOM"), Cupom, CodEmpresa, CodProd, CodGrade, Pdv, comProduto);
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

double TEncerraDaoImpl::RetornaQuantidadeCupom(const QString& Cupom, const QString& CodEmpresa, const QString& CodProd,
                                               const QString& CodGrade, const QString& Pdv)
{
    // ComProduto is always true here, so blank codes are matched as given and do not widen the sum
    // to the whole coupon. An aggregate without GROUP BY gives one row even when no item matches,
    // with NULL in the sum.
    TSQLQuery& q = consultaCupom(QStringLiteral("SUM(VENDPDV.QUANTIDADE) AS QUANTIDADE"), Cupom, CodEmpresa, CodProd,
                                 CodGrade, Pdv, true);
    q.Open();
    const double quantidade = q.Eof() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    q.Close();
    return quantidade;
}

// Returns are summed per item before the join. An item of 5 with returns of 2 and 1 joins once and
// leaves 5 - 3 = 2; joined to the raw return rows it would appear twice and count as 10 sold. The
// COALESCE keeps coupons with no returns from getting a NULL balance. As for the order code, PDV
// "0012" and coupon "000345" give "12000345".
std::unique_ptr<TColDocumentoOrigem> TEncerraDaoImpl::RetornaDocumentosOrigem(const TCondicaoSQL& Condicao)
{
    // The coupon's order is coded with the checkout's two digits and the
    // coupon; return rows name the coupon and its PDV.
    const QString base = QStringLiteral(
        "SELECT ENCERRA.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, '56' AS TIPOPEDIDO, "
        "SUBSTRING(ENCERRA.PDV FROM 3 FOR 2) || ENCERRA.CUPOM AS CODPEDIDO, ENCERRA.PDV AS COMPLDOCFISCAL, "
        "ENCERRA.CUPOM AS DOCUMENTO, ENCERRA.DT_MOVIMENTO AS DATA, "
        "SUM(VENDPDV.QUANTIDADE) - COALESCE(SUM(PID.QUANTIDADE), 0) AS SALDO\n"
        "FROM ENCERRA\n"
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = ENCERRA.CODCLIENTE\n"
        "INNER JOIN VENDPDV ON VENDPDV.CODEMPRESA = ENCERRA.CODEMPRESA AND VENDPDV.PDV = ENCERRA.PDV "
        "AND VENDPDV.CUPOM = ENCERRA.CUPOM AND COALESCE(VENDPDV.CANCELADO, 'N') <> 'S'\n"
        "LEFT JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = ENCERRA.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = '56' "
        "AND PEDIDOC.CODPEDIDO = SUBSTRING(ENCERRA.PDV FROM 3 FOR 2) || ENCERRA.CUPOM\n"
        "LEFT JOIN (SELECT CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM, "
        "SUM(QUANTIDADE) AS QUANTIDADE FROM PEDIDOIDEVOLUCAO "
        "GROUP BY CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM) PID "
        "ON PID.CODEMPRESA = ENCERRA.CODEMPRESA AND PID.DOCTOORIGEM = ENCERRA.CUPOM "
        "AND PID.COMPDOCTOORIGEM = ENCERRA.PDV AND PID.CODPROD = VENDPDV.CODPROD "
        "AND PID.CODGRADE = VENDPDV.CODGRADE AND PID.ID_ITEMORIGEM = VENDPDV.ID_ITEM");
    // The grouping goes after the condition because WHERE must precede it. The numbers are
    // positions in the select list: 1 to 7 are the plain columns and 8 is the balance, so a column
    // added or moved there changes them; 7 and 6 sort by date, then coupon.
    TSQLQuery& q = Consulta(ComCondicao(base, Condicao) + QStringLiteral("\nGROUP BY 1, 2, 3, 4, 5, 6, 7\nORDER BY 7, 6"),
                            Condicao);
    q.Open();
    // The callback copies Documento and Serie into the coupon fields, so both must already be
    // filled when it is called.
    return TColDocumentoOrigem::LeListagemDeSaldos(q, [](TDocumentoOrigem& Doc, TSQLQuery&) {
        Doc.SetDescricao(QStringLiteral("Cupom Fiscal"));
        Doc.SetCupom(Doc.GetDocumento());
        Doc.SetPdv(Doc.GetSerie());
        Doc.SetTipoDocumentoPedido(tiposPedido::tdCupomFiscal);
    });
}

// The branch is matched against CODEMPRESADAV, that of the DAV, which is held apart from the
// coupon's own. Neither FLAG nor CANCELADO is tested, so this lists closings that ExisteCupom
// would not count.
QList<QPair<QString, QString>> TEncerraDaoImpl::RetornaCuponsDav(const QString& CodDav, const QString& CodEmpresa,
                                                                 const QString& CodCliente)
{
    QList<QPair<QString, QString>> cupons;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT PDV, CUPOM, COUNT(*) AS QTD FROM ENCERRA WHERE CODDAV = :CODDAV AND "
                              "CODEMPRESADAV = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE GROUP BY PDV, CUPOM");
    q.ParamByName(QStringLiteral("CODDAV")).SetAsString(CodDav.trimmed());
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa.trimmed());
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente.trimmed());
    for (q.Open(); !q.Eof(); q.Next())
        cupons << qMakePair(q.FieldByName(QStringLiteral("PDV")).AsString(),
                            q.FieldByName(QStringLiteral("CUPOM")).AsString());
    return cupons;
}


bool TEncerraDaoImpl::RetornaCupomPdv(const QString& CodEmpresa, const QString& Pdv, const QString& Cupom,
                                      QString& CupomLido, QString& PdvLido)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CUPOM, PDV FROM ENCERRA WHERE CODEMPRESA = :E AND PDV = :P AND CUPOM = :C");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(Pdv);
    q.ParamByName(QStringLiteral("C")).SetAsString(Cupom);
    q.Open();
    const bool existe = !q.IsEmpty();
    // The outputs are written only when the closing exists; otherwise the caller's strings keep
    // what they held. The search uses the values as given, and only the results are trimmed.
    if (existe) {
        CupomLido = q.FieldByName(QStringLiteral("CUPOM")).AsString().trimmed();
        PdvLido = q.FieldByName(QStringLiteral("PDV")).AsString().trimmed();
    }
    q.Close();
    return existe;
}
