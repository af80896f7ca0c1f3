#pragma once

#include "core/conexao/conexao.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "finance/history/controles_inc_cr.h"
#include "finance/history/motor_inc_cr.h"
#include "params/parametros_bo.h"
#include "printing/impressao_desenhada.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <memory>
#include <optional>

// The credit entry for its engine: lists, the record kind and the grid in
// tables; names outside the engine's table of controls fail the test.
class VisaoIncCrFalsa : public VisaoControlesFalsa<IVisaoIncCr> {
public:
    VisaoIncCrFalsa() : VisaoControlesFalsa(controlesIncCr::Nomes) {}
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int I) override
    {
        Confere(Controle);
        indices[Controle] = I;
    }
    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
    }
    void AbrirLista(const QString& Controle) override { Confere(Controle), listasAbertas << Controle; }
    void DefinirGrade(const QString& Controle, const QList<QStringList>& L) override
    {
        Confere(Controle);
        grade = L;
    }
    int LinhaAtual(const QString& Controle) const override { return Confere(Controle), linhaAtual; }
    void LayoutPesquisa(bool Sim) override { layoutPesquisa = Sim; }
    QString NivelAcesso() const override { return nivel; }
    void Bipe() override { ++bipes; }
    void Fechar() override { fechada = true; }

    QHash<QString, int> indices;
    QStringList listasAbertas;
    QList<QStringList> grade;
    int linhaAtual = 0;
    bool layoutPesquisa = false;
    QString nivel = QStringLiteral("3");
    int bipes = 0;
    bool fechada = false;
};

class DialogosIncCrFalsos : public IDialogosIncCr {
public:
    std::optional<QPair<QString, QString>> cliente;
    int pesquisas = 0, configuracoes = 0, listas = 0;
    std::optional<QPair<QString, QString>> PesquisaCliente() override { return ++pesquisas, cliente; }
    void ConfigurarContas() override { ++configuracoes; }
    void AbrirLista() override { ++listas; }
};

// The receipt's preview, recorded with the texts of its pages.
class ComprovanteFalso : public IImpressaoDesenhada {
public:
    void Visualizar(const QString& Titulo, const Desenho&) override { titulos << Titulo; }
    void Imprimir(const QString&, const Desenho&, const QString&, bool) override {}
    QStringList titulos;
};

// Branch "01" with its cash balance started and its cash period 01/01 to
// 31/03/2026, the movement date 10/03/2026, the user JOAO, the customer
// 00000001 with an unbilled order 51/00000123 and a billed one 51/00000124,
// and the receipt of new credits switched on; the engine over a fake screen.
class IncCrTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    DialogosRoteirizados dialogos;
    VisaoIncCrFalsa visao;
    DialogosIncCrFalsos janelas;
    ComprovanteFalso comprovante;
    // The main window's database, which the cash routine's audit row uses.
    TDatabase bde;
    std::optional<Registro<IImpressaoDesenhada>::Substituicao> regComprovante;
    std::unique_ptr<TMotorIncCr> motor;

    void SetUp() override;
    void TearDown() override;

    void cria();
    // The cash accounts of the credits (SQL literals or NULL), read afresh.
    void contas(const QString& Inclui, const QString& Exclui);
    // A CREDITOS row of branch 01 and customer 00000001.
    void credito(const QString& Tipo, const QString& Documento, const QString& Registro, const QString& TipoBaixa,
                 const QString& DocBaixa, double Valor, double Aproveitado, const QString& Data = QStringLiteral("2026-03-01"));
    // The key fields typed (record kind 0 credit, 1 write-off).
    void chave(const QString& Tipo, const QString& Documento, int Registro, const QString& TipoBaixa = {},
               const QString& DocBaixa = {});
    int conta(const QString& Sql) const { return banco.valor(Sql).toInt(); }
};
