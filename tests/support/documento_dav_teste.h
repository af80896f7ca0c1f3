#pragma once

// A sale of branch "01" saved through its document class, for the tests and
// the benchmark of the documents: customer "00000001" (JOSÉ DA SILVA, CPF
// 12345678901), user MARIA logged in branch 01, and plain products
// "P00001"... ("PRODUTO n", 10.00, ICMS 18%) with 1,000 units in stock.
#include "access/sessao/sessao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/dav/idav.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "refdata/filiais/filiais.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace documentoDav {

inline QString codigoProduto(int Numero)
{
    return QStringLiteral("P%1").arg(Numero, 5, 10, QLatin1Char('0'));
}

// Runs each statement through Executar (the test database or the
// benchmark's).
inline void gravarCadastros(const std::function<void(const QString&)>& Executar, int Produtos)
{
    Executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')"));
    Executar(QStringLiteral(
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'JOSÉ DA SILVA', '12345678901')"));
    for (int i = 1; i <= Produtos; ++i) {
        Executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA, "
                                "ALIQICMSREG00) VALUES ('%1', 'PRODUTO %2', 'R', 0, 'UN', 18)")
                     .arg(codigoProduto(i))
                     .arg(i));
        Executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                                "VALUES ('%1', '01', '0000', 1000, 0)")
                     .arg(codigoProduto(i)));
    }
}

inline void entrarNaFilial()
{
    TSessao* s = TSessao::getInstancia();
    s->DefineFilial(QStringLiteral("01"));
    s->DefineUsuario(QStringLiteral("MARIA"));
    s->DefineVersao(QStringLiteral("1.2.3a"));
}

// Starts the sale over as a new one of that kind (letter given), with the
// document the factory chooses.
inline void iniciar(TVenda& Venda, TSQLConnection* Conexao, uint8_t Tipo, const QString& Letra,
                    std::shared_ptr<const TParamdav> Parametros)
{
    Venda.Inicializa(Tipo);
    TPedidoc& c = *Venda.vCabecalho;
    c.SetCodempresa(QStringLiteral("01"));
    c.GetFilial()->SetCodempresa(QStringLiteral("01"));
    c.SetTipopedido(QStringLiteral("55"));
    c.SetCodcliente(QStringLiteral("00000001"));
    c.GetCliente()->SetCodcliente(QStringLiteral("00000001"));
    c.GetCliente()->SetNome(QStringLiteral("JOSÉ DA SILVA"));
    c.GetCliente()->SetCgccpf(QStringLiteral("12345678901"));
    c.SetTipodav(Letra);
    c.SetDatapedido(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    Venda.vParametrosDav = Parametros;
    Venda.vDocumentoDAV = TFactoryDAV::ObterTipoDeVenda(Conexao, Tipo, Parametros, QStringLiteral("01"));
}

// A new item of product Numero, Quantidade units at 10.00, entered through
// the sale's document.
inline std::shared_ptr<TItem> entrarItem(TVenda& Venda, int Numero, double Quantidade = 2)
{
    auto produto = std::make_shared<TProduto>();
    produto->SetCodprod(codigoProduto(Numero));
    produto->SetDescricao(QStringLiteral("PRODUTO %1").arg(Numero));
    produto->SetTipoprod(QStringLiteral("R"));
    produto->SetGrade(0);
    produto->SetUnidadesaida(QStringLiteral("UN"));
    produto->SetAliqicmsreg00(18);
    produto->AtualizarTipoEstoque();
    auto item = std::make_shared<TItem>();
    item->SetProduto(produto);
    item->SetCodGrade(QStringLiteral("0000"));
    item->SetVenda(&Venda);
    item->SetSequencial(Venda.vItens->GetUltimoSequencial() + 1);
    Venda.vItens->SetUltimoSequencial(item->GetSequencial());
    item->SetQuantidade(Quantidade);
    item->SetUnidade(QStringLiteral("UN"));
    item->SetPrecoVenda(10);
    item->SetAlterado(true);
    Venda.vDocumentoDAV->ProcessarItem(Venda, item);
    return item;
}

// Cancels the item through the sale's document.
inline void cancelarItem(TVenda& Venda, const std::shared_ptr<TItem>& Item)
{
    Item->SetStatus(tsCancelado);
    Item->SetAlterado(true);
    Venda.vDocumentoDAV->ProcessarItem(Venda, Item);
}

}  // namespace documentoDav
