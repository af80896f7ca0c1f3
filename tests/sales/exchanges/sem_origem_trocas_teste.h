#pragma once

#include "access/sessao/sessao.h"
#include "core/sessao/valores_login.h"
#include "lancamento_trocas_teste.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "sales/dialogs/preco_bo.h"
#include "sales/exchanges/sem_origem_trocas.h"
#include "support/conexao_parametros.h"

// The exchange entry engine in include mode with the products of the tab
// without origin: 000001 a plain shirt (sale unit UN, not fractionable,
// price 50), 000002 trousers of two grades (0001 AZUL with its own price 90
// and a bar code, 0002 PRETO), 000007 boots sold in pairs or in a box of
// its own price, and one product of each kind the tab refuses. Prices come
// from the price service of the sale, stock from the stock business object,
// the reason list holds 1 "DEFEITO" and 2 "TAMANHO".
class SemOrigemTrocasTeste : public LancamentoTrocasTeste {
protected:
    std::unique_ptr<ConexaoDosParametros> parametros;

    void SetUp() override
    {
        LancamentoTrocasTeste::SetUp();
        parametros = std::make_unique<ConexaoDosParametros>();
        ValoresLogin().FilialLogada = QStringLiteral("01");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TPrecoBO::Registrar();
        TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
            return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
        });
        for (const char* sql : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, PRECO, UNIDADESAIDA, FRACIONADO) "
                 "VALUES ('000001', 'CAMISA', 'R', 0, 50, 'UN', 'N')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, PRECO, UNIDADESAIDA, FRACIONADO) "
                 "VALUES ('000002', 'CALCA', 'R', 1, 80, 'UN', 'S')",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')",
                 "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'PRETO')",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE, ATIVA) "
                 "VALUES ('000002', '0001', '7890000000021', 90, 'S')",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000002', '0002', 'S')",
                 "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000002', '01', '0001', 5)",
                 "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000002', '01', '0002', 5)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, PRECO, UNIDADESAIDA) "
                 "VALUES ('000003', 'INSTALACAO', 'S', 0, 10, 'UN')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, PRECO, UNIDADESAIDA, CONTROLESERIE) "
                 "VALUES ('000004', 'CELULAR', 'R', 0, 10, 'UN', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, PRECO, UNIDADESAIDA, CONTROLELOTE) "
                 "VALUES ('000005', 'REMEDIO', 'R', 0, 10, 'UN', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, PRECO, UNIDADESAIDA) "
                 "VALUES ('000006', 'CESTA', 'R', 0, 10, 'UN')",
                 "INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (7, '000006', 1)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, PRECO, UNIDADESAIDA, FRACIONADO) "
                 "VALUES ('000007', 'BOTA', 'R', 0, 120, 'PR', 'N')",
                 "INSERT INTO PRODUNID (CODPROD, UNIDADE, FATORCONVERSAO, MULTDIVIDE, CODEMPRESA, CODBARRA, PRECO) "
                 "VALUES ('000007', 'CX', 6, 'M', '01', '7890000000076', 600)",
             })
            executar(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        TItemBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TItemBO::DefinirEstoque({});
        TSessao::destruirInstancia();
        parametros.reset();
        LancamentoTrocasTeste::TearDown();
    }

    // The engine in include mode with the settings read and the reasons.
    TSemOrigemTrocas& abre()
    {
        cria();
        ctx().RelerParamTrocas();
        ctx().FOperacao = modoTroca::Inclusao;
        ctx().cdsMotivos.CreateDataSet();
        ctx().cdsMotivos.AppendRecord({1, QStringLiteral("DEFEITO")});
        ctx().cdsMotivos.AppendRecord({2, QStringLiteral("TAMANHO")});
        return motor->SemOrigem();
    }
    // The code typed and left with Enter.
    void digita(const QString& Codigo)
    {
        tela.DefinirTexto(QStringLiteral("vProdutoSemOrig.edCodProd"), Codigo);
        ctx().FUltimaTecla = 13;
        motor->SemOrigem().vProdutoSemOrigedCodProdExit();
    }
    // Quantity, reason and justification filled, then "&Selecionar item".
    void seleciona(const QString& Quantidade, const QString& Motivo = QStringLiteral("1"),
                   const QString& Justificativa = {})
    {
        TSemOrigemTrocas& s = motor->SemOrigem();
        tela.DefinirTexto(QStringLiteral("edtQtdeSemOrig"), Quantidade);
        s.edtQtdeSemOrigChange();
        tela.DefinirTexto(QStringLiteral("edtCodMotivo"), Motivo);
        ctx().FUltimaTecla = 13;
        s.edtCodMotivoExit();
        tela.DefinirTexto(QStringLiteral("edtJustificativaSemOrig"), Justificativa);
        s.edtJustificativaSemOrigChange();
        s.btnSelecionarItemClick();
    }
    QString texto(const char* Controle) { return tela.Texto(QString::fromLatin1(Controle)); }
    QVariant campo(int Linha, const char* Nome)
    {
        TClientDataSet& t = ctx().cdsTrocas;
        return t.ValorNaLinha(Linha, t.FieldByName(QString::fromLatin1(Nome)).Index());
    }
};
