#pragma once

#include "core/conexao/conexao.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "params/parametros_bo.h"
#include "sales/exchanges/controles_detalhe_troca.h"
#include "sales/exchanges/detalhe_troca.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/visao_detalhe_troca.h"
#include "support/banco_dbmovanta.h"
#include "support/conexao_parametros.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QVariant>
#include <memory>

// The item detail dialog for its engine: decimals, list entries and
// choice, the complement tabs asked for, the grid column focused, the
// grids' edit switch and how the modal run ended.
class VisaoDetalheTrocaFalsa : public VisaoControlesFalsa<IVisaoDetalheTroca> {
public:
    VisaoDetalheTrocaFalsa() : VisaoControlesFalsa(controlesDetalheTroca::Nomes) {}

    void DefinirDecimais(const QString& C, int Casas) override
    {
        Confere(C);
        decimais[C] = Casas;
    }
    void DefinirItens(const QString& C, const QStringList& I) override
    {
        Confere(C);
        itens[C] = I;
    }
    int Indice(const QString& C) const override { return Confere(C), indices.value(C, -1); }
    void DefinirIndice(const QString& C, int I) override
    {
        Confere(C);
        indices[C] = I;
    }
    void AbrirLista(const QString& C) override
    {
        Confere(C);
        abertas << C;
    }
    void MoverSelecao(const QString& C) override
    {
        Confere(C);
        movidas << C;
    }
    void AjustaForm(bool S, bool L) override
    {
        abaSeries = S;
        abaLotes = L;
    }
    void FocarColuna(const QString& G, int C) override
    {
        Focar(G);
        coluna = C;
    }
    void DefinirGradeEditavel(const QString& G, bool Sim) override
    {
        Confere(G);
        editavel[G] = Sim;
    }
    void Fechar(bool Confirmado) override
    {
        fechada = true;
        confirmada = Confirmado;
    }

    QHash<QString, int> decimais;
    QHash<QString, int> indices;
    QStringList abertas, movidas;
    bool abaSeries = false, abaLotes = false;
    int coluna = -1;
    QHash<QString, bool> editavel;
    bool fechada = false, confirmada = false;
};

// The release asked for a changed credit: who the test says typed a valid
// password, or a cancelled release when nobody.
class LiberacaoDetalheTrocaFalsa : public ILiberacaoGerente {
public:
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget*) override
    {
        ++pedidos;
        somenteGerente = SomenteGerente;
        return {!usuario.isEmpty(), usuario};
    }
    QString usuario;
    int pedidos = 0;
    bool somenteGerente = true;
};

// A fresh database, branch "01" logged in as ADMIN, scripted messages and
// releases, and the dialog's engine over the fake view on the shared
// connection, made by cria() after the test set the rows it needs.
class DetalheTrocaTeste : public TesteComDbMovanta {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    LiberacaoDetalheTrocaFalsa liberacao;
    Registro<ILiberacaoGerente>::Substituicao registroLiberacao{&liberacao};
    VisaoDetalheTrocaFalsa tela;
    std::unique_ptr<TDetalheTroca> motor;

    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        TConexao::destruirInstancia();
        TTrocaBO::destruirInstancia();
        parametros = std::make_unique<ConexaoDosParametros>();
    }
    void TearDown() override
    {
        motor.reset();
        parametros.reset();
        TTrocaBO::destruirInstancia();
        TConexao::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }
    TDetalheTroca& cria()
    {
        motor = std::make_unique<TDetalheTroca>(tela, TConexao::get()->GetConexao());
        motor->FormCreate();
        return *motor;
    }
    void executar(const QString& Sql) const { banco.executar(Sql); }
    // Reasons in that order; a fresh database numbers them 1, 2, ...
    void motivos(std::initializer_list<const char*> Motivos) const
    {
        for (const char* texto : Motivos)
            executar(QStringLiteral("INSERT INTO TROCA_MOTIVOS (MOTIVO) VALUES ('%1')").arg(QLatin1String(texto)));
    }
    void permissao(const char* Usuario, int AlterarCredito) const
    {
        executar(QStringLiteral("INSERT INTO PERMISSAOUSUARIOTROCA (ID, USUARIO, ALTERARCREDITODOITEM) "
                                "VALUES ((SELECT COUNT(*) + 1 FROM PERMISSAOUSUARIOTROCA), '%1', %2)")
                     .arg(QLatin1String(Usuario))
                     .arg(AlterarCredito));
    }
    // Whether the permission records can be read yet (their DAO is a
    // neighbour's work in progress).
    std::unique_ptr<ConexaoDosParametros> parametros;
};
