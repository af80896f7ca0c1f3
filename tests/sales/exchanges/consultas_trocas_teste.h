/*
 * Supplies the fake windows and the seeded database for testing the two exchange lookups. The
 * fakes store the last rows, marks and closing state they receive, and a test steers them by
 * setting the selected row or the answer of a frame's check. The fixture fixes the clock,
 * registers where the parameters get their connection, and stores three exchanges. These settings
 * are shared beyond one test, so TearDown() has to undo them.
 */
#pragma once

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "params/parametros_bo.h"
#include "sales/exchanges/consulta_trocas.h"
#include "sales/exchanges/cons_troca_por_cliente.h"
#include "sales/exchanges/controles_consulta_trocas.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QDateTime>

// "Consulta Trocas" for its engine: the frames' checks answer what the test
// put in Frames (true when nothing), the rows shown and the window's end.
class VisaoConsultaTrocasFalsa : public VisaoControlesFalsa<IVisaoConsultaTrocas> {
public:
    VisaoConsultaTrocasFalsa() : VisaoControlesFalsa(controlesConsultaTrocas::Nomes) {}

    // The name is recorded before the answer is looked up, so a refused frame also appears in
    // validados.
    bool ValidaFrame(const QString& F) override
    {
        Confere(F);
        validados << F;
        return Frames.value(F, true);
    }
    // A new call replaces the rows, so an empty list here means that nothing is shown.
    void MostrarTrocas(const QList<QStringList>& L) override { linhas = L; }
    int LinhaAtual() const override { return atual; }
    void Fechar(bool Ok) override { fechada = Ok ? 1 : 0; }

    QHash<QString, bool> Frames;
    QStringList validados;
    QList<QStringList> linhas;
    // Stands for the row selected in the grid. The test sets it, and the engine reads it through
    // LinhaAtual().
    int atual = 0;
    int fechada = -1;  // -1 open, 0 Cancel, 1 OK
};

// Stores what the engine last showed for the customer's exchanges. It offers no selected row:
// tests pass the row to the click handlers, and the engine reports the current one back.
class VisaoConsTrocaPorClienteFalsa : public VisaoControlesFalsa<IVisaoConsTrocaPorCliente> {
public:
    VisaoConsTrocaPorClienteFalsa() : VisaoControlesFalsa(controlesConsTrocaPorCliente::Nomes) {}

    // L and M run in parallel, so the mark at an index belongs to the exchange at that index; A is
    // the index of the current one.
    void MostrarTrocas(const QList<QStringList>& L, const QList<bool>& M, int A) override
    {
        trocas = L;
        marcados = M;
        trocaAtual = A;
    }
    // The second argument is not kept, so no test can check it.
    void MostrarItens(const QList<QStringList>& L, int) override { itens = L; }
    void Fechar(bool Ok) override { fechada = Ok ? 1 : 0; }

    QList<QStringList> trocas;
    QList<bool> marcados;
    // -1 until the first list is shown, so it differs from a current first row.
    int trocaAtual = -1;
    QList<QStringList> itens;
    // Uses the same values as in the other fake: -1 open, 0 Cancel, 1 OK.
    int fechada = -1;
};

// A fresh database, branch "01", the clock on 01/01/2027 and three stored
// exchanges of two customers in two branches:
//   0100000001, branch 01, 05/12/2026, customer 00000001: product 000001
//               twice (10,00 and 5,50, reason 1) and 000002 (reason 9,
//               which has no TROCA_MOTIVOS row);
//   0200000002, branch 02, 10/12/2026, customer 00000002: product 000002;
//   0100000003, branch 01, 20/11/2026, customer 00000001: product 000001.
class ConsultasTrocasTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The three singletons are dropped before use, so that no instance from an earlier test is
        // carried into this database.
        TConexao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        TTrocaBO::destruirInstancia();
        // The lambda asks TConexao when it is called, not when it is registered, so it keeps no
        // pointer to an instance that was destroyed meanwhile.
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        // The default search period is worked out from today, so a running clock would change
        // which exchanges are found.
        relogio::fixar(QDateTime(QDate(2027, 1, 1), QTime(10, 0)));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETO')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CANETA')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'LAPIS')");
        banco.executar("INSERT INTO TROCA_MOTIVOS (IDMOTIVO, MOTIVO) VALUES (1, 'DEFEITO')");
        cabecalho("0100000001", "01", "2026-12-05", "00000001");
        cabecalho("0200000002", "02", "2026-12-10", "00000002");
        cabecalho("0100000003", "01", "2026-11-20", "00000001");
        // The values are chosen to make the totals differ: 17,50 for this exchange, 7,00 for
        // 0200000002 and 3,00 for 0100000003.
        item("0100000001", 1, "000001", 10, 1, "TROCOU");
        item("0100000001", 2, "000001", 5.5, 1, "");
        item("0100000001", 3, "000002", 2, 9, "SEM MOTIVO");
        item("0200000002", 1, "000002", 7, 1, "");
        item("0100000003", 1, "000001", 3, 1, "");
    }
    void TearDown() override
    {
        // The clock and the registration would outlive the fixture and reach later tests. TConexao
        // goes last, since the registered source draws on it.
        relogio::fixar({});
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TTrocaBO::destruirInstancia();
        TParametrosBO::destruirInstancia();
        TConexao::destruirInstancia();
    }
    TSQLConnection* conexao() { return TConexao::get()->GetConexao(); }

private:
    // The four texts go into a single arg() call, which fills the markers in one pass.
    void cabecalho(const char* Id, const char* Filial, const char* Data, const char* Cliente)
    {
        banco.executar(QStringLiteral("INSERT INTO TROCA_CAB (IDTROCA, CODEMPRESA, DATA, HORA, CODCLIENTE, USUARIO) "
                                      "VALUES ('%1', '%2', '%3', '10:00:00', '%4', 'ADMIN')")
                           .arg(Id, Filial, Data, Cliente));
    }
    // The quantity is fixed at 1, so the total of an exchange is the plain sum of its values.
    // Document, order and invoice data are the same for all items.
    void item(const char* Id, int Item, const char* Prod, double Valor, int Motivo, const char* Justificativa)
    {
        // Chained arg() calls fill the lowest marker still left, so their order must match %1 to
        // %6. A double is written with a point whatever the locale, which keeps 5.5 valid in SQL.
        banco.executar(QStringLiteral("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, QUANTIDADE, "
                                      "VALOR, MOTIVO, JUSTIFICATIVA, TIPODOCTO, CODPEDIDO, NUMNF, SERIE) VALUES "
                                      "('%1', %2, '%3', '0000', 1, %4, %5, '%6', '51', '00000010', '123', '1')")
                           .arg(QString::fromLatin1(Id))
                           .arg(Item)
                           .arg(QString::fromLatin1(Prod))
                           .arg(Valor)
                           .arg(Motivo)
                           .arg(QString::fromLatin1(Justificativa)));
    }
};
