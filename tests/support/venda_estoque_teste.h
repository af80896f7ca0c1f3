#pragma once

// A DAV that sells one product of each stock shape, on a test database:
//  - "000010" CAMISA, grade product (grid kind 1), grade "0001" AZUL with 5
//    in stock and grade "0002" VERDE with 4;
//  - "000020" REMEDIO, lot-controlled, lot "L1" with 10 units (entry NF1) and
//    10 in its grade row;
//  - "000030" CELULAR, serial-controlled, serials S1, S2 and S3 in stock
//    (entry NF1, supplier 000009) and 3 in its grade row.
// The sale (branch "01", order type "55", client "000001", seller "0001")
// has three items: 2 of the grade product in grade "0001", 3 of the lot
// product from lot L1 and the serials S1 and S2 of the serial product.
#include "core/db/sql_connection.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/lotes_teste.h"

#include <QDate>
#include <QStringList>
#include <memory>

namespace vendaEstoque {

inline const QString kFilial = QStringLiteral("01");
inline const QString kGrade = QStringLiteral("000010");
inline const QString kLote = QStringLiteral("000020");
inline const QString kSerie = QStringLiteral("000030");

// The three products with their stock.
inline void gravarEstoque(const BancoDeTeste& Banco)
{
    Banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA) "
                   "VALUES ('000010', 'CAMISA', 'R', 1, 'UN')");
    Banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA, CONTROLELOTE) "
                   "VALUES ('000020', 'REMEDIO', 'R', 0, 'UN', 'S')");
    Banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA, CONTROLESERIE) "
                   "VALUES ('000030', 'CELULAR', 'R', 0, 'UN', 'S')");
    Banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')");
    Banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE')");
    Banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000010', '0001', 'S')");
    Banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000010', '0002', 'S')");
    Banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                   "VALUES ('000010', '01', '0001', 5, 0)");
    Banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                   "VALUES ('000010', '01', '0002', 4, 0)");
    Banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                   "VALUES ('000020', '01', '0000', 10, 0)");
    Banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                   "VALUES ('000030', '01', '0000', 3, 0)");
    gravarEntradaDeLote(Banco, {.documento = "NF1", .produto = "000020", .lote = "L1", .quantidade = 10});
    for (const char* serie : {"S1", "S2", "S3"})
        Banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, DT_MOVIMENTO, VALOR, DEFEITUOSO) VALUES ('%1', "
                                      "'000030', '01', '01', 'NF1', '000009', 'S', '2026-03-01', 100, 'N')")
                           .arg(QLatin1String(serie)));
}

inline std::shared_ptr<TProduto> produto(const QString& Codigo, const char* Descricao, int Grade, const char* Lote,
                                         const char* Serie)
{
    auto p = std::make_shared<TProduto>();
    p->SetCodprod(Codigo);
    p->SetDescricao(QLatin1String(Descricao));
    p->SetTipoprod(QStringLiteral("R"));
    p->SetGrade(Grade);
    p->SetUnidadesaida(QStringLiteral("UN"));
    p->SetControlelote(QLatin1String(Lote));
    p->SetControleserie(QLatin1String(Serie));
    p->AtualizarTipoEstoque();
    return p;
}

// The grade product's stock row of that grade, as read now.
inline std::shared_ptr<IVariacaoEstoque> variacaoGrade(TSQLConnection* Conexao, const QString& CodGrade)
{
    TCompprodDaoImpl dao(Conexao);
    std::shared_ptr<TCompprod> c = dao.RetornaCompprod(kGrade, kFilial, CodGrade);
    return std::make_shared<TVariacaoGrade>(std::move(c));
}

// The lot product's reservation of Quantidade from lot L1 (not yet written).
inline std::shared_ptr<IVariacaoEstoque> variacaoLote(TSQLConnection* Conexao, double Quantidade)
{
    TLotesDaoImpl dao(Conexao);
    auto mov = std::make_shared<TLotemovbaixa>();
    mov->SetCodEmpresa(kFilial);
    mov->SetCodProd(kLote);
    mov->SetCodlote(QStringLiteral("L1"));
    mov->SetQuantreservada(Quantidade);
    mov->SetLote(std::shared_ptr<TLotes>(dao.RetornaLoteProduto(kFilial, kLote, QStringLiteral("L1"))));
    if (mov->GetLote()) {
        mov->SetDt_Fabricacao(mov->GetLote()->GetDt_fabricacao());
        mov->SetDt_Validade(mov->GetLote()->GetDt_validade());
    }
    auto lista = std::make_shared<TColLotemovbaixa>();
    lista->Adicionar(std::move(mov));
    return std::make_shared<TVariacaoLotes>(std::move(lista));
}

// The serial product's serials, their current rows as read now.
inline std::shared_ptr<IVariacaoEstoque> variacaoSeries(TSQLConnection* Conexao, const QStringList& Series)
{
    TContserDaoImpl dao(Conexao);
    auto lista = std::make_shared<TColContser>(true);
    for (const QString& s : Series)
        if (std::unique_ptr<TContser> c = dao.RetornaSerieAtual(kFilial, kSerie, s))
            lista->Adicionar(c.release());
    return std::make_shared<TVariacaoSeries>(std::move(lista));
}

inline std::shared_ptr<TItem> item(TVenda& Venda, int IdItem, std::shared_ptr<TProduto> Produto, double Quantidade,
                                   const QString& CodGrade, std::shared_ptr<IVariacaoEstoque> Variacao)
{
    auto i = std::make_shared<TItem>();
    i->SetIdItem(IdItem);
    i->SetSequencial(IdItem);
    i->SetProduto(std::move(Produto));
    i->SetQuantidade(Quantidade);
    i->SetPrecoVenda(10);
    i->SetUnidade(QStringLiteral("UN"));
    i->SetCodGrade(CodGrade);
    i->SetEstoqueVariacao(std::move(Variacao));
    i->SetVenda(&Venda);
    Venda.vItens->Adiciona(i);
    return i;
}

// A DAV (kind 0) of that order code with no item.
inline std::unique_ptr<TVenda> novaVenda(const QString& CodPedido)
{
    auto venda = std::make_unique<TVenda>();
    venda->Inicializa(0);
    TPedidoc& c = *venda->vCabecalho;
    c.SetCodempresa(kFilial);
    c.GetFilial()->SetCodempresa(kFilial);
    c.SetTipopedido(QStringLiteral("55"));
    c.SetTipodocto(QStringLiteral("55"));
    c.SetCodpedido(CodPedido);
    c.SetCodcliente(QStringLiteral("000001"));
    c.SetCodvendedor(QStringLiteral("0001"));
    c.SetUsuario(QStringLiteral("ADMIN"));
    c.SetDatapedido(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    return venda;
}

// The DAV of the three items: 2 CAMISA "0001", 3 REMEDIO from L1, CELULAR
// S1 and S2 (item ids 1, 2, 3).
inline std::unique_ptr<TVenda> vendaDeTresItens(TSQLConnection* Conexao, const QString& CodPedido = QStringLiteral("00000100"))
{
    std::unique_ptr<TVenda> venda = novaVenda(CodPedido);
    item(*venda, 1, produto(kGrade, "CAMISA", 1, "N", "N"), 2, QStringLiteral("0001"),
         variacaoGrade(Conexao, QStringLiteral("0001")));
    item(*venda, 2, produto(kLote, "REMEDIO", 0, "S", "N"), 3, QStringLiteral("0000"), variacaoLote(Conexao, 3));
    item(*venda, 3, produto(kSerie, "CELULAR", 0, "N", "S"), 2, QStringLiteral("0000"),
         variacaoSeries(Conexao, {QStringLiteral("S1"), QStringLiteral("S2")}));
    return venda;
}

}  // namespace vendaEstoque
