/*
 * Shared support for the payment-forms tests: an in-memory screen and a database fixture. The
 * engine under test writes grids, lists, pages and status into the fake screen, which keeps the
 * last value per control name in public maps. Tests read those maps, or write to them to play the
 * user, before calling the engine again. The fixture prepares the login values, the parameters'
 * connection source and the base rows before each test, and takes the process-wide state down
 * afterwards.
 */
#pragma once

#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "sales/payment_forms/controles_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QHash>

// The payment-forms screen for its engine: grids, lookups, the shown page
// of each tab control, the status panel, and whether the clipboard was
// emptied or the screen closed.
class VisaoFormaPagamentoFalsa : public VisaoControlesFalsa<IVisaoFormaPagamento> {
public:
    VisaoFormaPagamentoFalsa() : VisaoControlesFalsa(controlesFormaPagamento::Nomes) {}
    void DefinirGrade(const QString& C, const QList<QStringList>& L) override
    {
        Texto(C);
        grades[C] = L;
        // Keeps the selected row inside a grid that shrank: row 1 of two rows becomes 0 when one
        // is left, and -1 when none is.
        if (linhas.value(C, -1) >= L.size())
            linhas[C] = static_cast<int>(L.size()) - 1;
    }
    QList<QStringList> Grade(const QString& C) const override { return grades.value(C); }
    // A row stored earlier wins; otherwise a filled grid starts on row 0 and an empty one gives
    // -1.
    int LinhaAtual(const QString& C) const override { return linhas.value(C, grades.value(C).isEmpty() ? -1 : 0); }
    void DefinirLinhaAtual(const QString& C, int L) override { linhas[C] = L; }
    void DefinirLista(const QString& C, const QList<QPair<QString, QString>>& L) override
    {
        Texto(C);
        listas[C] = L;
    }
    void MostrarPagina(const QString& P, const QString& Pagina) override
    {
        Texto(P);
        Texto(Pagina);
        paginas[P] = Pagina;
    }
    QString PaginaAtiva(const QString& P) const override { return paginas.value(P); }
    void DefinirStatus(const QString& T) override { status = T; }
    QString Status() const override { return status; }
    bool ListaAberta() const override { return false; }
    // Answers what the test put in the field; no method of this class updates it.
    QString ControleAtivo() const override { return controleAtivo; }
    void LimparAreaTransferencia() override { areaLimpa = true; }
    void DefinirImagem(const QString& C, const QString& D) override
    {
        Texto(C);
        imagens[C] = D;
    }
    void Fechar() override { fechada = true; }
    void DefinirAltura(const QString& C, int A) override
    {
        Texto(C);
        alturas[C] = A;
    }
    void DefinirFundo(const QString& C, const QColor& Cor) override
    {
        Texto(C);
        fundos[C] = Cor;
    }
    QHash<QString, int> alturas;
    QHash<QString, QColor> fundos;

    QHash<QString, QList<QStringList>> grades;
    QHash<QString, int> linhas;
    QHash<QString, QList<QPair<QString, QString>>> listas;
    QHash<QString, QString> paginas;
    QHash<QString, QString> imagens;
    QString status;
    QString controleAtivo;
    // Neither flag is set back to false here, so a test that reopens the screen needs a new view
    // to check them again.
    bool areaLimpa = false;
    bool fechada = false;
};

// A fresh database with branch "01" and its user; the client 00000001
// MARIA, the sale operation "001" that generates receivables, and one-row
// parameter tables as a new installation has them.
class FormaPagamentoTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Drops the instance a former test may have left, so that parameters are not carried over
        // from another database.
        TParametrosBO::destruirInstancia();
        // The lambda captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        ValoresLogin().FilialLogada = QStringLiteral("01");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA', 'S')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC) VALUES ('001', 'VENDA', '2', "
                       "'S')");
        // GERAREC 'N' is the opposite case to operation 001, used to check the no-receivables
        // warning.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC) VALUES ('002', "
                       "'REMESSA PARA CONSERTO', '2', 'N')");
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
        TConexao::destruirInstancia();
    }
};
