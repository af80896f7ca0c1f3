#pragma once

#include "core/conexao/conexao.h"
#include "params/parametros_bo.h"
#include "sales/exchanges/controles_lancamento_trocas.h"
#include "sales/exchanges/motor_lancamento_trocas.h"
#include "sales/exchanges/visao_lancamento_trocas.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QVariant>
#include <memory>

// The exchange entry form for its engine: the status panels, the tab shown,
// the grids' edit and menu switches; a frame's Valida answers what the test
// put in Frames (true when nothing), recorded in order.
class VisaoLancamentoTrocasFalsa : public VisaoControlesFalsa<IVisaoLancamentoTrocas> {
public:
    VisaoLancamentoTrocasFalsa() : VisaoControlesFalsa(controlesLancamentoTrocas::Nomes) {}

    void DefinirStatus(int Painel, const QString& T) override { status[Painel] = T; }
    QString Status(int Painel) const override { return status.value(Painel); }
    QString AbaAtiva() const override { return aba; }
    void AtivarAba(const QString& A) override
    {
        Confere(A);
        aba = A;
    }
    bool ValidaFrame(const QString& F) override
    {
        Confere(F);
        validados << F;
        return Frames.value(F, true);
    }
    void DefinirGradeEditavel(const QString& G, bool Sim) override
    {
        Confere(G);
        gradeEditavel[G] = Sim;
    }
    void DefinirMenuGrade(const QString& G, bool Ativo) override
    {
        Confere(G);
        menuGrade[G] = Ativo;
    }
    void ProximoControle(bool Avancar) override { movimentos << (Avancar ? 1 : -1); }
    void RestaurarOpcoesTela() override { ++restauracoes; }
    void Fechar() override { fechada = true; }

    QHash<int, QString> status;
    QString aba = QStringLiteral("ComDoctoOrigem");
    QHash<QString, bool> Frames;
    QStringList validados;
    QHash<QString, bool> gradeEditavel;
    QHash<QString, bool> menuGrade;
    QList<int> movimentos;
    int restauracoes = 0;
    bool fechada = false;
};

// A fresh database, branch "01" logged in as ADMIN, scripted messages, and
// the exchange entry form's engine over the fake view on the shared
// connection of the business layer (the test database). Rows are written
// with executar (committed on a connection of their own) and read back
// with valor.
class LancamentoTrocasTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;
    VisaoLancamentoTrocasFalsa tela;
    std::unique_ptr<TMotorLancamentoTrocas> motor;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TConexao::destruirInstancia();
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override
    {
        motor.reset();
        TParametrosBO::destruirInstancia();
        TConexao::destruirInstancia();
    }
    // The engine made over the shared connection.
    TMotorLancamentoTrocas& cria()
    {
        motor = std::make_unique<TMotorLancamentoTrocas>(tela, TConexao::get()->GetConexao());
        return *motor;
    }
    TContextoLancamentoTrocas& ctx() { return motor->Contexto(); }
    void executar(const QString& Sql) const { banco.executar(Sql); }
    QVariant valor(const QString& Sql) const { return banco.valor(Sql); }
};
