#pragma once

#include "core/funcoes/relogio.h"
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "params/parametros_bo.h"
#include "sales/cancelform/controles_canc_fat.h"
#include "sales/cancelform/motor_canc_fat.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>

// The cancellation screen for the engine: grids, lists and the main
// window's screens in tables; names outside the engine's table of
// controls fail the test.
class VisaoCancFatFalsa : public VisaoControlesFalsa<IVisaoCancFat> {
public:
    VisaoCancFatFalsa() : VisaoControlesFalsa(controlesCancFat::Nomes) {}
    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
    }
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int I) override
    {
        Confere(Controle);
        indices[Controle] = I;
    }
    bool ListaAberta(const QString& Controle) const override { return Confere(Controle), listaAberta; }
    void AlternarLista(const QString& Controle) override
    {
        Confere(Controle);
        listaAberta = !listaAberta;
    }
    QList<QStringList> Grade(const QString& Controle) const override { return Confere(Controle), grades.value(Controle); }
    void DefinirGrade(const QString& Controle, const QList<QStringList>& L) override
    {
        Confere(Controle);
        grades[Controle] = L;
    }
    QStringList TelasAbertas() const override { return telas; }
    void AgendarFechamento() override { fechamentoAgendado = true; }
    void Fechar() override { fechada = true; }
    void DefinirPreviaTeclado(bool Sim) override { previas << Sim; }

    QHash<QString, int> indices;
    QHash<QString, QList<QStringList>> grades;
    QStringList telas;
    bool listaAberta = false;
    bool fechamentoAgendado = false;
    bool fechada = false;
    QList<bool> previas;
};

// The billing cancellation as the screen uses it: what a preparation
// answers and shows, what the cancellation does (a row in a table of the
// test, so that the run's transaction shows), and a stock reversal that
// can be made to fail.
class CancelaFaturFalso : public ICancelaFatur {
public:
    TSQLConnection* conexao = nullptr;
    bool prepara = true;
    bool cancela = true;
    bool falhaEstorno = false;
    QList<TDadosNF> notas;
    double totalPedido = 0;
    bool caixaFechado = false;
    QStringList estornos;
    int preparacoes = 0;
    TOpcoesCancelaFaturamento opcoes;

    void PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString&, const QString& CodProd,
                         const QString& Documento, const QString&) override;
    bool FCancelaFaturamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             const QString&, const QString&, const QString&,
                             const TOpcoesCancelaFaturamento& Opcoes) override;
    bool PPreparaCancelamento(const QString&, const QString&, const QString&, const QString&,
                              const QString&) override
    {
        ++preparacoes;
        return prepara;
    }
    QList<TDadosNF> GetNFGeradas() const override { return notas; }
    bool GetCaixaFechado() const override { return caixaFechado; }
    double GetTotalPedido() const override { return totalPedido; }
    QString PRetornaSerieUltimaNF(const QString&, const QString&, const QString&) override { return {}; }
};

class DialogosCancFatFalsos : public IDialogosCancFat {
public:
    QList<bool> respostas;
    QStringList pedidos;
    bool SolicitaLiberacao(const QString& Permissao, QString& Usuario) override
    {
        pedidos << Permissao;
        const bool r = respostas.isEmpty() ? false : respostas.takeFirst();
        if (r)
            Usuario = QStringLiteral("GERENTE");
        return r;
    }
};

// A branch "01", the user JOAO allowed to cancel types 51 and 55, and a
// billed order "51"/00000001 of customer 00000001 on the 10th; the engine
// over a fake screen and a fake billing cancellation.
class CancFatTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    DialogosRoteirizados dialogos;
    VisaoCancFatFalsa visao;
    CancelaFaturFalso cancela;
    DialogosCancFatFalsos liberacao;
    std::optional<Registro<TFabricaCancelaFatur>::Substituicao> regCancela;
    std::optional<Registro<IDialogosCancFat>::Substituicao> regDialogos;
    std::optional<Registro<TPermiteCancelarFaturamento>::Substituicao> regPermite;
    std::unique_ptr<TMotorCancFat> motor;

    void SetUp() override;
    void TearDown() override;

    void cria();
    // Types the order (type and code) and leaves the code with Enter.
    bool carregaPedido(const QString& Tipo = QStringLiteral("51"), const QString& Codigo = QStringLiteral("1"));
    int movlog(const QString& Tabela = {}) const;
    // The branch's billing settings with that deadline, read afresh.
    void parafat(int DiasBloqueio);
    // One column of a one-row settings table (SQL literal), read afresh.
    void parametro(const QString& Tabela, const QString& Coluna, const QString& Valor);
};
