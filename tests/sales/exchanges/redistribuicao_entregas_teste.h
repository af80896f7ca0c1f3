/*
 * Lets tests drive the redistribution engine without a dialog, on a database they fill themselves.
 * The data goes one way: entrega and item insert rows, linha reads them back into dados, and cria
 * builds the engine over dados, after which tela holds what was shown and entregas what was handed
 * to the caller. That order has to be kept, since a row inserted after linha is not in the line
 * already built. Session, clock and shared services are process-wide, so SetUp and TearDown both
 * reset them.
 */
#pragma once

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "model/estoque/entregas/entregac.h"
#include "model/estoque/entregas/entregai.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/servicos/controle_entregas_controller.h"
#include "params/parametros_bo.h"
#include "sales/exchanges/controles_redistribuicao_entregas.h"
#include "sales/exchanges/redistribuicao_entregas.h"
#include "sales/exchanges/visao_redistribuicao_entregas.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QSet>
#include <memory>

// The redistribution dialog for its engine: the grids as the engine last
// showed them, the column titles and hidden columns, and how it closed.
class VisaoRedistribuicaoFalsa : public VisaoControlesFalsa<IVisaoRedistribuicaoEntregas> {
public:
    VisaoRedistribuicaoFalsa() : VisaoControlesFalsa(controlesRedistribuicaoEntregas::Nomes) {}

    void DefinirTitulo(const QString& T) override { titulo = T; }
    void MostrarPedidos(const QList<QStringList>& L, int A) override
    {
        pedidos = L;
        pedidoAtual = A;
    }
    // The row colours are dropped; no test can check them through this fake.
    void MostrarItens(const QList<QStringList>& L, const QList<QColor>&, int A) override
    {
        itens = L;
        itemAtual = A;
    }
    void DefinirTituloColuna(int C, const QString& T) override { titulos[C] = T; }
    // Only hidden columns are kept, so a column the engine never mentions counts as visible.
    void MostrarColuna(int C, bool Sim) override
    {
        if (Sim)
            colunasOcultas.remove(C);
        else
            colunasOcultas.insert(C);
    }
    void DefinirSomenteLeitura(bool Sim) override { somenteLeitura = Sim; }
    // aceita alone cannot tell an open dialog from one closed without a result, hence the separate
    // fechada. Neither is cleared by a new engine: a test that reuses the view resets fechada
    // itself.
    void Fechar(bool Aceito) override
    {
        fechada = true;
        aceita = Aceito;
    }

    QString titulo;
    QList<QStringList> pedidos, itens;
    int pedidoAtual = -1, itemAtual = -1;
    QHash<int, QString> titulos;
    QSet<int> colunasOcultas;
    bool somenteLeitura = false;
    bool fechada = false;
    bool aceita = false;
};

// A fresh database with branch "01" logged in as ADMIN and order 55/00000777
// delivered under header 5: product 000010 in two pending items, 51 with 3
// and 52 with 2 (type "E"). Further orders, items and settings are the
// test's; the input lines are built from the delivery as it stands.
class RedistribuicaoTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Before anything else, so that no service keeps working on the database of an earlier
        // test.
        esquecerServicos();
        // Fixed so that times can be compared exactly: an exchanged item created by OK carries
        // "15:30" as the start of its status.
        relogio::fixar(QDateTime(QDate(2026, 5, 4), QTime(15, 30)));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, FRACIONADO) VALUES ('000010', 'TIJOLO', 'N')");
        entrega(5, "00000777");
        item(51, 5, "000010", 3);
        item(52, 5, "000010", 2);
    }
    void TearDown() override
    {
        // The engine goes first, while the session and the services still exist. Left to the
        // member's destructor it would outlive them, as that runs after TearDown.
        motor.reset();
        TSessao::destruirInstancia();
        relogio::fixar({});
        esquecerServicos();
    }
    // The shared services an earlier test left on its own database.
    static void esquecerServicos()
    {
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TParametrosBO::destruirInstancia();
        TConexao::destruirInstancia();
    }
    // The type defaults to "55" because linha looks up deliveries of that type only.
    void entrega(int Id, const char* Documento, const char* Tipo = "55")
    {
        banco.executar(QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (%1, '01', "
                                      "'%2', '%3')")
                           .arg(Id)
                           .arg(QLatin1String(Documento), QLatin1String(Tipo)));
    }
    void item(int Id, int Entrega, const char* Prod, double Qtde, const char* Status = "02")
    {
        // The quantity is formatted with a decimal point whatever the system's locale, so a value
        // such as 2.5 stays valid SQL.
        banco.executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, IDENTREGAC, CODPROD, QUANTIDADE, "
                                      "STATUS, TIPOENTREGA, IDITEM) VALUES (%1, '01', %2, '%3', %4, '%5', 'E', 7)")
                           .arg(Id)
                           .arg(Entrega)
                           .arg(QLatin1String(Prod))
                           .arg(Qtde)
                           .arg(QLatin1String(Status)));
    }
    // A line of the exchange: the order's pending items of the product.
    void linha(const char* Documento, const char* Prod, double QtdTroca, bool Integral = false)
    {
        auto e = TControleEntregasController::RetornaEntregaDocumento("01", QLatin1String(Documento), "55");
        // A failure here leaves only this helper: the test goes on without the line.
        ASSERT_TRUE(e);
        auto l = std::make_unique<TDadosTrocaControleEntrega>();
        l->Codempresaorigem = "01";
        l->Tipodoctoorigem = "55";
        l->Coddoctoorigem = QLatin1String(Documento);
        l->Codprod = QLatin1String(Prod);
        l->Identregac = e->GetIdentregac();
        l->Quantidade = QtdTroca;
        l->AbateAutomatico = Integral;
        // A delivery can hold several products; for 000010 in the starting data this takes the
        // items 51 and 52.
        for (int i = 0; i < e->Itens->Count(); ++i)
            if (e->Itens->GetItem(i)->GetCodprod() == QLatin1String(Prod))
                l->ItensEntrega->Adicionar(e->Itens->Compartilhado(i));
        dados.Add(std::move(l));
    }
    // Call it before cria: the setting is written to the table and the cached parameters are
    // dropped, so the next engine reads the new value.
    void regra(int Regra)
    {
        banco.executar(QStringLiteral("UPDATE PARAMENTREGA SET REGRAQTDINFORMADAMENORTROCADA = %1").arg(Regra));
        TParametrosBO::destruirInstancia();
    }
    TMotorRedistribuicaoEntregas& cria(const QString& Modo = QStringLiteral("A"), bool Devolucao = false,
                                      const QString& Id = QStringLiteral("2600000001"))
    {
        // Tests also change settings with plain SQL, so the cached parameters are dropped before
        // each engine is built.
        TParametrosBO::destruirInstancia();
        // The new engine is built before the assignment destroys the old one, so for a moment both
        // exist. If the constructor throws, motor keeps what it had; a test that needs the old one
        // gone first calls motor.reset().
        motor = std::make_unique<TMotorRedistribuicaoEntregas>(tela, dados, entregas, Id, Modo, Devolucao);
        return *motor;
    }
    // In the order of the rows shown. Needs an engine, so cria comes first.
    QList<double> quantidades() const
    {
        QList<double> q;
        for (int i = 0; i < motor->QtdeItensMostrados(); ++i)
            q << motor->QuantidadeItem(i);
        return q;
    }
    // The delivery item of the list with that id (nullptr: none).
    const TEntregai* naLista(int Id) const
    {
        for (int i = 0; i < entregas.Count(); ++i)
            if (entregas.GetItem(i)->GetIdentregai() == Id)
                return entregas.GetItem(i);
        return nullptr;
    }

    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    VisaoRedistribuicaoFalsa tela;
    // Kept from one cria to the next, and linha only adds to it; a test that wants other
    // quantities assigns an empty collection first.
    TColDadosTrocaControleEntrega dados;
    TColEntregai entregas;
    // Declared last so that it is destroyed before the view and the collections it was built with.
    std::unique_ptr<TMotorRedistribuicaoEntregas> motor;
};
