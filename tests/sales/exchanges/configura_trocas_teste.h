/*
 * Supplies the fake screen and the seeded database for testing the exchange settings engine. The
 * fake keeps what the engine shows and what a test enters in the same public containers, so both
 * sides read one state, and it passes control names to Confere before using them. The fixture
 * seeds the tables in SetUp(), builds the engine over the fake in cria() and releases it in
 * TearDown() ahead of the singletons. Stored rows have to be changed before cria(), screen values
 * after it.
 */
#pragma once

#include "core/conexao/conexao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "sales/exchanges/configura_trocas.h"
#include "sales/exchanges/configura_trocas_controles.h"
#include "sales/exchanges/configura_trocas_visao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <memory>
#include <optional>

// The settings screen for its engine: option groups by index, lookups by
// their rows, the user lists and their marks, the tab shown.
class VisaoConfiguraTrocasFalsa : public VisaoControlesFalsa<IVisaoConfiguraTrocas> {
public:
    VisaoConfiguraTrocasFalsa() : VisaoControlesFalsa(controlesConfiguraTrocas::Nomes) {}
    // The comma runs the name check first and then yields the value. A group that was never set
    // gives -1, which cannot be mistaken for a choice, as those count from 0.
    int Opcao(const QString& G) const override { return Confere(G), opcoes.value(G, -1); }
    void DefinirOpcao(const QString& G, int I) override
    {
        Confere(G);
        opcoes[G] = I;
    }
    void DefinirLista(const QString& C, const QList<QPair<QString, QString>>& L) override
    {
        Confere(C);
        listas[C] = L;
    }
    // Keeps the openings in order, repeats included.
    void AbrirLista(const QString& C) override
    {
        Confere(C);
        abertas << C;
    }
    // A new list of users drops the old marks, so users have to be set before they are marked; the
    // other way round the marks would be lost.
    void DefinirUsuarios(const QString& L, const QStringList& U) override
    {
        Confere(L);
        usuarios[L] = U;
        marcas[L].clear();
    }
    // Walks the user list rather than the set, because a QSet has no fixed order and the tests
    // compare sequences. A mark for a user who is not listed is left out.
    QStringList Marcados(const QString& L) const override
    {
        Confere(L);
        QStringList m;
        for (const QString& u : usuarios.value(L))
            if (marcas.value(L).contains(u))
                m << u;
        return m;
    }
    void Marcar(const QString& L, const QString& U, bool Sim) override
    {
        Confere(L);
        if (Sim)
            marcas[L].insert(U);
        else
            marcas[L].remove(U);
    }
    void MostrarPagina(const QString& P) override
    {
        Confere(P);
        pagina = P;
    }
    void Fechar(bool Ok) override { fechada = Ok; }

    QHash<QString, int> opcoes;
    QHash<QString, QList<QPair<QString, QString>>> listas;
    QStringList abertas;
    QHash<QString, QStringList> usuarios;
    QHash<QString, QSet<QString>> marcas;
    // Stays empty until a tab is shown, and a test may clear it to catch the next switch.
    QString pagina;
    // Empty while the screen is open, true after OK, false after "Sair".
    std::optional<bool> fechada;
};

// A fresh database with branch "01" logged in as ADMIN: the users ANA (no
// branch) and DUDA (branch 01) active, BETO of branch 02; operation types
// 001 (identified) and 002 (unidentified) that move stock, 003 and 004
// that do not, 009 counted in commissions; the debit account 1101001 and
// the credit account 1101002. The engine over a fake screen on the shared
// connection.
class ConfiguraTrocasTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;
    VisaoConfiguraTrocasFalsa tela;
    // Declared after tela, which it refers to, so it would be destroyed first even without the
    // reset in TearDown().
    std::unique_ptr<TMotorConfiguraTrocas> motor;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TConexao::destruirInstancia();
        // Tests compare the exact list of users, so rows already in the table must not mix with
        // the three below.
        banco.executar(QStringLiteral("DELETE FROM CADUSUA"));
        for (const char* u : {"('ANA', 'S', NULL)", "('DUDA', 'S', '01')", "('BETO', 'S', '02')"})
            banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ATIVO, CODEMPRESA) VALUES ") + QLatin1String(u));
        // The text ends at GRAVACUSTO. chopped(1) removes its closing bracket so that TPOPERACAO,
        // ATIVO and COMISSAO can be appended: 001 becomes ('001', 'DEVOLUCAO IDENT', 'S', 'S',
        // 'N', 'A', 'S', 'N').
        for (const char* o : {"('001', 'DEVOLUCAO IDENT', 'S', 'S', 'N')", "('002', 'DEVOLUCAO NAO IDENT', 'S', 'N', 'N')",
                              "('003', 'TROCA IDENT', 'N', 'S', 'N')", "('004', 'TROCA NAO IDENT', 'N', 'N', NULL)",
                              "('009', 'COMISSIONADA', 'S', 'S', 'N')"})
            banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST, DEVVENDA, GRAVACUSTO, "
                                          "TPOPERACAO, ATIVO, COMISSAO) VALUES ")
                           + QString::fromLatin1(o).chopped(1) + QStringLiteral(", 'A', 'S', 'N')"));
        // The loop gives all types COMISSAO 'N', so the one exception is set afterwards.
        banco.executar(QStringLiteral("UPDATE CDOPERC SET COMISSAO = 'S' WHERE CODOPER = '009'"));
        banco.executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101001', 'DEVOLUCOES', 'D')"));
        banco.executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101002', 'ESTORNOS', 'C')"));
    }
    void TearDown() override
    {
        // The engine was given the connection of TConexao, so it goes before that instance does.
        motor.reset();
        TTrocaBO::destruirInstancia();
        TConexao::destruirInstancia();
    }
    // May be called again in a test: the new engine replaces the old one and FormCreate() loads
    // the stored settings onto the current tela.
    TMotorConfiguraTrocas& cria()
    {
        motor = std::make_unique<TMotorConfiguraTrocas>(tela, TConexao::get()->GetConexao());
        motor->FormCreate();
        return *motor;
    }
    // The operation codes typed, a reason registered: an OK that passes.
    void validos()
    {
        // One code is short and the other complete, so both ways of typing are used. They suit
        // stock choice 0; under choice 1 these types are not offered.
        tela.DefinirTexto(QStringLiteral("edtTpoIdentificado"), QStringLiteral("1"));
        tela.DefinirTexto(QStringLiteral("edtTpoNaoIdentificado"), QStringLiteral("002"));
        // Goes straight to the table, as the reasons are not part of this screen.
        banco.executar(QStringLiteral("INSERT INTO TROCA_MOTIVOS (IDMOTIVO, MOTIVO) VALUES (0, 'DEFEITO')"));
    }
    QVariant valor(const QString& Sql) const { return banco.valor(Sql); }
};
