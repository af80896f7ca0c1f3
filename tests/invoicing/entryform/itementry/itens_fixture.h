/*
 * Sets up the form's item section so tests can drive it as a clerk would and read the result from
 * the view. Table rows, view texts and the engine's in-memory header are written side by side by
 * the same helpers, because the section reads from all three. A test usually writes its operation,
 * products, order and items first, then opens the section, picks a mode and types a product code.
 * Questions the form would put in a window are answered from values the test sets beforehand, and
 * what was asked is kept for checking.
 */
#pragma once

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/motor_teste.h"
#include "invoicing/entryform/visao_falsa.h"
#include "access/sessao/sessao.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/codigos/classificacao/ncm_controller.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A clerk of branch "01" on the entry form's item section: the engine's
// fixture with the item grid hidden, the clerk's access level, the item
// windows scripted, and helpers that write the rows the section reads
// (operations, products, an order with its items, stock).
class SessaoItens : public SessaoDeTeste {
public:
    SessaoItens() : SessaoDeTeste(QStringLiteral("01")) {}
    int NivelAcesso(const QString&) override { return nivel; }
    // The same digits as the maker CNPJ 11.222.333/0001-81 that the product tests expect to be
    // refused, so changing one means changing the other.
    QString CnpjFilial() override { return QStringLiteral("11222333000181"); }
    int nivel = 0;
};

// Answers come from the optional fields, and an unset one stands for a window closed without a
// choice. The records are not cleared between calls, so a test that types several codes sees
// running totals in pesquisas and referencias, but only the latest lists of repeated items.
class DialogosItens : public IDialogosDigEmNf {
public:
    std::optional<QPair<QString, QString>> PesquisaProdutoItem() override
    {
        ++pesquisas;
        return escolha;
    }
    std::optional<int> ProdutosRepetidos(const QString&, const QList<int>& IdsItem) override
    {
        idsRepetidos = IdsItem;
        return repetido;
    }
    // Only records the rows offered; the answer is still the base version's. One entry of a
    // repeated product is expected to fill both itensRepetidos and idsRepetidos.
    std::optional<int> SelecionaItemRepetido(const QString& CodProd, const QList<TItemRepetido>& Itens,
                                             const QString& Aviso) override
    {
        itensRepetidos = Itens;
        return IDialogosDigEmNf::SelecionaItemRepetido(CodProd, Itens, Aviso);
    }
    std::optional<QString> PesquisaReferencia(const QString& CodEmpresa, const QString& Referencia) override
    {
        referencias << CodEmpresa + QLatin1Char('/') + Referencia;
        return referencia;
    }
    QList<TItemRepetido> itensRepetidos;
    QStringList referencias;
    // Unset and set-but-blank are different answers: unset lets the typed reference go straight
    // on, while a blank code means the window opened and nothing was picked.
    std::optional<QString> referencia;
    std::optional<QPair<QString, QString>> escolha;
    int pesquisas = 0;
    std::optional<int> repetido;
    QList<int> idsRepetidos;
};

class ItensDigEmNfTeste : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        ValoresLogin().FilialLogada = QStringLiteral("01");
        // The product lookups ask the access layer's session for the branch;
        // the form's own questions still go to the clerk above.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') "
                                      "MATCHING (CODEMPRESA)"));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        // Registered last, so the clerk is the session in place when the test body starts.
        Registro<ISessaoAtual>::registrar(&sessaoItens);
        visao.ocultos << QStringLiteral("GridPedidoI");
        // The same state pedido() gives the client, which makes the order an in-state one.
        motor->GravacaoCab().DefinirUFEmpresa(QStringLiteral("SP"));
        motor->Quadro().DefinirNivelAcesso(QStringLiteral("3"));
    }
    void TearDown() override
    {
        // The engine goes first, while the view and connection it was built on still exist.
        motor.reset();
        TNcmController::destruirInstancia();
        TSessao::destruirInstancia();
        Registro<ISessaoAtual>::registrar(&sessaoItens);
        // Login values outlive a test, so they return to their defaults before the next one.
        ValoresLogin() = TValoresLogin();
        // The business objects a product's entry makes keep this test's
        // connection: they go with it.
        MotorDigEmNfTeste::TearDown();
    }

    // Fetched anew on each call because some tests replace motor; a reference kept across that
    // would dangle.
    TItensDigEmNf& itens() { return motor->Itens(); }

    // An operation of that kind; Colunas adds "COLUMN = value" pairs.
    void operacao(const QString& Tipo, const QString& Colunas = {}, const QString& Valores = {})
    {
        // The code is fixed at 001, so a test that needs another kind updates the row or deletes
        // it before calling again. The three-argument arg fills all the markers in one pass.
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ICMS, IPI, ATUALEST, "
                                      "DEVVENDA, DEVCMP%1) VALUES ('001', 'VENDA', '%2', 'S', 'N', 'S', 'N', 'N'%3)")
                           .arg(Colunas.isEmpty() ? QString() : QStringLiteral(", ") + Colunas, Tipo,
                                Valores.isEmpty() ? QString() : QStringLiteral(", ") + Valores));
        visao.textos[QStringLiteral("CodOper")] = QStringLiteral("001");
        motor->Cabecalho().DefinirTpOperacaoAtual(Tipo);
    }
    // A registered goods product with a fiscal classification and its NCM,
    // taxed in full (CST "000") for a new item.
    void produto(const QString& Codigo, const QString& Colunas = {}, const QString& Valores = {})
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('01', "
                                      "'22011000') MATCHING (CODCLASFIS)"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)"));
        // Valores carries its own SQL quotes: REFERENCIA with 'AB-1' ends the column list in ",
        // REFERENCIA" and the values in ", 'AB-1'". A column already listed here, such as
        // TIPOPROD, cannot be passed again; tests change it with an UPDATE afterwards.
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, ATIVO, TIPOPROD, "
                                      "CODCLASFIS, GRADE, UNIDADESAIDA, PESO, PRECO, CODTRIBUT00%1) VALUES ('%2', "
                                      "'AGUA %2', 'SEM GAS', 'S', 'R', '01', 0, 'UN', 0.5, 10, '000'%3)")
                           .arg(Colunas.isEmpty() ? QString() : QStringLiteral(", ") + Colunas, Codigo,
                                Valores.isEmpty() ? QString() : QStringLiteral(", ") + Valores));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1') MATCHING (CODPROD)")
                           .arg(Codigo));
    }
    // The saved header of order 000123 for client 000001 of the branch's
    // state.
    void pedido(const QString& TipoImportado = {})
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', "
                                      "'CIDADE', 'SP') MATCHING (CODCIDADE)"));
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, ESTADO, CODCIDADE) VALUES "
                                      "('000001', 'MARIA', '1', 'SP', '00001')"));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "ID_DAVPV, TIPOPEDIDOIMPORTADO) VALUES ('01', '51', '000123', '000001', '001', "
                                      "' ', '%1')")
                           .arg(TipoImportado));
        // The in-memory header repeats the row just inserted; keep the keys of both equal.
        TPedidoc c;
        c.SetCodempresa(QStringLiteral("01"));
        c.SetTipopedido(QStringLiteral("51"));
        c.SetCodpedido(QStringLiteral("000123"));
        c.SetCodcliente(QStringLiteral("000001"));
        c.SetTipopedidoimportado(TipoImportado);
        // The origin's number goes only to the in-memory header. A test that needs it in PEDIDOC
        // updates the row itself.
        if (!TipoImportado.isEmpty())
            c.SetCodpedidoimportado(QStringLiteral("000777"));
        motor->PedidoC() = c;
        visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("000123");
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("000001");
    }
    void item(const QString& CodProd, int IdItem, double Quantidade = 2, double Preco = 10,
              const QString& Colunas = {}, const QString& Valores = {})
    {
        // The first arg call takes %1 and %2, and each later one fills the lowest marker left, so
        // the order of the calls matters. For item("000010", 3, 9), both SEQUENCIA and ID_ITEM
        // become 3, QUANTIDADE 9 and PRECOUNIT 10. IDSEQKIT 0 marks an item outside any kit.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, IDSEQKIT, NUMSERIE, CONTRATO, QUANTIDADE, "
                                      "PRECOUNIT, UNIDADESAIDA, CODTRIBUT, CFOP, CANCELADO%1) VALUES ('01', '51', "
                                      "'000123', '000001', '%2', '0000', %3, %3, 0, ' ', ' ', %4, %5, 'UN', '000', "
                                      "'5102', 'N'%6)")
                           .arg(Colunas.isEmpty() ? QString() : QStringLiteral(", ") + Colunas, CodProd)
                           .arg(IdItem)
                           .arg(Quantidade)
                           .arg(Preco)
                           .arg(Valores.isEmpty() ? QString() : QStringLiteral(", ") + Valores));
    }
    void estoque(const QString& CodProd, double Quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', "
                                      "'%1', '0000', %2)")
                           .arg(CodProd)
                           .arg(Quantidade));
    }
    // A sale (operation kind "2") of product 000010 on the saved order.
    void documentoDeVenda()
    {
        operacao(QStringLiteral("2"));
        produto(QStringLiteral("000010"));
        pedido();
    }
    // The section open on a saved header, no item mode.
    void abreItens()
    {
        // A press of the include button while the section opens must not start an inclusion. The
        // empty action stays installed, so a test that counts presses sets its own after this
        // call.
        visao.Cliques[QStringLiteral("BtIncItem")] = [] {};
        // A failed assertion leaves only this helper; the test itself carries on.
        ASSERT_TRUE(itens().FMudaDeOpcao());
        // Drops the clicks and focuses of the opening, so that a test sees just its own.
        visao.cliques.clear();
        visao.focos.clear();
    }
    // The clerk chooses a mode button.
    void modo(const QString& Opcao)
    {
        motor->Quadro().DefinirOpcaoItem(Opcao);
        itens().PExecutaOpcaoItem();
    }
    // The clerk types a code in CodProd and leaves it with Enter.
    bool digitaProduto(const QString& Codigo)
    {
        visao.textos[QStringLiteral("CodProd")] = Codigo;
        // Set on every entry, since a refused code leaves the last key at 0. An accepted product
        // also closes CodProd, so tests enable the field again before typing a second code in the
        // same mode.
        motor->Quadro().DefinirUltimaTecla(13);
        return itens().CodProdExit2(true, false);
    }

    SessaoItens sessaoItens;
    ConexaoDosParametros parametros;
    DialogosItens janelas;
    // Declared after janelas so that it is destroyed first, and the registered pointer never
    // outlives the windows.
    Registro<IDialogosDigEmNf>::Substituicao registroJanelas{&janelas};
};
