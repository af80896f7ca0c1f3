#pragma once

#include "core/conexao/conexao.h"
#include "core/datas/relogio.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "sales/quickorder/motor_lancamento.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>

// The counter order screen for the engine: the grid and the status panel
// as the engine last showed them.
class VisaoLancaFalsa : public VisaoControlesFalsa<IVisaoLanca> {
public:
    void MostrarGrade(const QList<QStringList>& L, int C, int R) override
    {
        grade = L;
        coluna = C;
        linha = R;
    }
    void DefinirEdicaoGrade(bool Sim) override { edicao = Sim; }
    void DefinirStatus(const QString& T) override { status = T; }
    void Fechar() override { fechada = true; }

    QList<QStringList> grade;
    int coluna = 0, linha = 0;
    bool edicao = false;
    bool fechada = false;
    QString status;
};

// The sale closing: what the hand-over gave it, and the closing sequence
// that saves the order in one transaction (the billing flag, the order,
// the exchange, the totals, the commit; a failure rolls everything back).
class FechamentoLancaFalso : public IFechamentoLanca {
public:
    void DesabilitarBotoes(const QStringList& B) override { desabilitados = B; }
    void Receber(const TEntrega& D) override { entrega = D; }
    void Mostrar() override { mostrado = true; }
    bool Aberto() const override { return aberto; }
    QString DataEntrega() const override { return dataEntrega; }
    QString HoraEntrega() const override { return {}; }
    QString CodClienteCh() const override { return {}; }
    void DefinirLiberacaoLimite(bool L) override { liberacaoLimite = L; }

    // What the OK of the closing does with the order; false (and the
    // message) when the run failed.
    bool finalizar(TMotorLancamento& Motor, TSQLConnection* Conexao, const std::function<void()>& Depois = {});

    QStringList desabilitados;
    TEntrega entrega;
    bool mostrado = false;
    bool aberto = false;
    QString dataEntrega;
    std::optional<bool> liberacaoLimite;
};

class DialogosLancaFalsos : public IDialogosLanca {
public:
    bool FInfSenha(const QString& Codigo) override
    {
        codigos << Codigo;
        return senha;
    }
    std::optional<QString> PesquisaProduto() override { return produto; }
    std::optional<QPair<QString, QString>> PesquisaCliente() override { return cliente; }
    std::optional<QList<QPair<QString, double>>> ValidaComponentesKit(const QString&, double) override
    {
        return componentes;
    }
    std::optional<QString> AlteraObservacao(const QString&) override { return observacao; }

    QStringList codigos;
    bool senha = false;
    std::optional<QString> produto;
    std::optional<QPair<QString, QString>> cliente;
    std::optional<QList<QPair<QString, double>>> componentes;
    std::optional<QString> observacao;
};

// A session whose user has a given access level on the screen.
class SessaoLanca : public SessaoDeTeste {
public:
    using SessaoDeTeste::SessaoDeTeste;
    int NivelAcesso(const QString&) override { return nivel; }
    int nivel = 0;
};

// Branch "01", user JOAO, the 10th of December; products 000001 (10,00),
// 000002 (5,00), 000007 (for own use), the kit 000010 (two 000001 and one
// 000002), customers 00000001 MARIA and 00000002 (blocked); the launch
// operation "001" moves stock.
class LancamentoTeste : public TesteComConexao {
protected:
    SessaoLanca sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    DialogosRoteirizados dialogos;
    VisaoLancaFalsa visao;
    FechamentoLancaFalso fechamento;
    DialogosLancaFalsos dlg;
    std::optional<Registro<IFechamentoLanca>::Substituicao> regFechamento;
    std::optional<Registro<IDialogosLanca>::Substituicao> regDialogos;
    std::unique_ptr<TMotorLancamento> motor;

    void SetUp() override;
    void TearDown() override;

    // The engine made, shown and activated, in the include option.
    void cria(bool Incluir = true);
    // Types a row: product, quantity and price (empty: the product's),
    // each cell left with Enter; true when every check passed.
    bool digita(int Linha, const QString& Produto, const QString& Quantidade, const QString& Preco = {});
    // One column of a one-row settings table (SQL literal), read afresh.
    void parametro(const QString& Tabela, const QString& Coluna, const QString& Valor);
    int linhas(const QString& Sql) const { return banco.valor(Sql).toInt(); }
};
