/*
 * Lets the engine of exchange reasons run in a test without a real window or printer. The engine
 * writes its status and rows into the fake screen, and a preview it asks for lands in the fake
 * list, where a test reads the title and the drawing. The fixture's cria builds the engine once
 * the logged user and the access level are in place. User, access table and connection are shared
 * beyond one test, so SetUp and TearDown both reset them.
 */
#pragma once

#include "core/conexao/conexao.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "printing/impressao_desenhada.h"
#include "sales/exchanges/motivos_trocas.h"
#include "sales/exchanges/motivos_trocas_controles.h"
#include "sales/exchanges/motivos_trocas_visao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <memory>
#include <optional>

// The reasons register for its engine: the status bar, the grid's rows and
// the row the cursor is on.
class VisaoMotivosTrocasFalsa : public VisaoControlesFalsa<IVisaoMotivosTrocas> {
public:
    VisaoMotivosTrocasFalsa() : VisaoControlesFalsa(controlesMotivosTrocas::Nomes) {}
    void DefinirStatus(const QString& T) override { status = T; }
    QString Status() const override { return status; }
    void MostrarMotivos(const QList<QStringList>& L) override
    {
        linhas = L;
        // New rows put the cursor on row 0 and an empty list on -1, so a test that needs another
        // row sets linha after the rows are shown.
        linha = L.isEmpty() ? -1 : 0;
    }
    int LinhaAtual() const override { return linha; }
    void Fechar() override { fechada = true; }

    QString status;
    QList<QStringList> linhas;
    int linha = -1;
    bool fechada = false;
};

// The list's preview, recorded.
class ListaMotivosFalsa : public IImpressaoDesenhada {
public:
    void Visualizar(const QString& Titulo, const Desenho& D) override
    {
        titulos << Titulo;
        desenho = D;
    }
    void Imprimir(const QString&, const Desenho&, const QString&, bool) override {}
    QStringList titulos;
    Desenho desenho;
};

// A fresh database, branch "01" logged in as Usuario (ADMIN: level "3"),
// scripted messages, and the register's engine over a fake screen on the
// shared connection.
class MotivosTrocasTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;
    VisaoMotivosTrocasFalsa tela;
    ListaMotivosFalsa lista;
    std::optional<Registro<IImpressaoDesenhada>::Substituicao> regLista;
    std::unique_ptr<TMotorMotivosTrocas> motor;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TConexao::destruirInstancia();
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        TabelaAcessos().Limpar();
        // The fake list is registered before cria runs, because the engine is handed only the
        // screen and the connection.
        regLista.emplace(&lista);
    }
    void TearDown() override
    {
        // The engine goes first, while the fake list is still registered and the shared connection
        // still stands.
        motor.reset();
        regLista.reset();
        TabelaAcessos().Limpar();
        ValoresLogin().UsuarioLogado.clear();
        TConexao::destruirInstancia();
    }
    // The engine made and reset, for a user of that level on the screen.
    TMotorMotivosTrocas& cria(const QString& Usuario = QStringLiteral("ADMIN"), const QString& Nivel = {})
    {
        ValoresLogin().UsuarioLogado = Usuario;
        // Without a level no entry is added, so the user meets the access table that SetUp
        // emptied.
        if (!Nivel.isEmpty())
            TabelaAcessos().Adicionar(QStringLiteral("FRMMOTIVOSTROCAS"), Nivel);
        motor = std::make_unique<TMotorMotivosTrocas>(tela, TConexao::get()->GetConexao());
        motor->FormCreate();
        return *motor;
    }
    void motivo(const QString& Texto) const
    {
        banco.executar(QStringLiteral("INSERT INTO TROCA_MOTIVOS (IDMOTIVO, MOTIVO) VALUES (0, '") + Texto
                       + QStringLiteral("')"));
    }
    int idDe(const QString& Texto) const
    {
        return banco.valor(QStringLiteral("SELECT IDMOTIVO FROM TROCA_MOTIVOS WHERE MOTIVO = '") + Texto
                           + QStringLiteral("'"))
            .toInt();
    }
};
