/*
 * Sets up what the item rule tests share: a seeded database, a logged-in session and an entry form
 * engine that talks to a fake screen and scripted dialogs. A test writes rows and screen texts,
 * calls a rule through the engine, then checks the texts, focus and messages left behind.
 * Parameters and the header's operation are held in memory, so a row changed in the middle of a
 * test counts only after the parameters singleton is dropped or the operation is loaded again.
 */
#pragma once

#include "access/sessao/sessao.h"
#include "access/usuarios/usuario_bo.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_falsa.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"

#include <QDateTime>
#include <QQueue>
#include <gtest/gtest.h>
#include <memory>

// The release password box of a test: answers the queued passwords in
// order (none left: cancelled) and counts how often it was shown.
class SenhasRoteirizadas : public IDialogosDigEmNf {
public:
    // The title and label are recorded before the queue is looked at, so a cancelled box is
    // counted too. On cancel Valor keeps what the caller passed in.
    bool FInputSenha(const QString& Titulo, const QString& Rotulo, QString& Valor) override
    {
        ++vezes;
        titulo = Titulo;
        rotulo = Rotulo;
        if (senhas.isEmpty())
            return false;
        Valor = senhas.dequeue();
        return true;
    }
    QQueue<QString> senhas;
    int vezes = 0;
    QString titulo;
    QString rotulo;
};

// The entry form's engine on a fresh database, branch 01 logged in by
// MARIA on 10/03/2026, a sale operation 001 on the header, a customer, and
// the release password "Lib3r@"; the screen is a recording fake.
class TesteRegrasItem : public TesteComBanco {
protected:
    // Order matters: rows first, then the session, then the engine, and the operation last,
    // because operacao() stores the row inside the engine.
    void SetUp() override
    {
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        banco.executar("UPDATE PARACAD SET SENHALIB = 'Lib3r@'");
        banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, DEVCMP, ATUALEST) "
                       "VALUES ('001', '1', 'N', 'N', 'S')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')");
        TSessao* s = TSessao::getInstancia();
        s->DefineFilial(QStringLiteral("01"));
        s->DefineUsuario(QStringLiteral("MARIA"));
        s->DefineDataMovimento(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        motor = std::make_unique<TMotorDigEmNf>(visao, TConexao::getInstancia()->GetConexao());
        motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("1"));
        operacao(QStringLiteral("001"));
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
        visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("00000010");
    }
    void TearDown() override
    {
        // The engine goes while the session still exists; the singletons follow, so the next test
        // does not inherit this one's user, branch or date.
        motor.reset();
        TItemBaixarBO::destruirInstancia();
        TUsuarioBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // A product of the register; prices 1 to 4 and its unit of sale.
    void produto(const QString& codigo, double preco, double preco2 = 0, double preco3 = 0, double preco4 = 0,
                 const QString& extras = {}, const QString& valores = {})
    {
        // The optional columns and values are pasted in as raw SQL and must pair up: extras
        // CONTROLESERIE with valores 'S' adds one column and its value. The two strings go in by a
        // single arg call, after which each number fills the lowest marker left, from %3 on.
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, "
                                      "UNIDADEENT, PRECO, PRECO2, PRECO3, PRECO4, GRADE%1) VALUES ('%2', 'PRODUTO "
                                      "%2', 'R', 'UN', 'UN', %3, %4, %5, %6, 0%7)")
                           .arg(extras.isEmpty() ? QString() : QStringLiteral(", ") + extras, codigo)
                           .arg(preco)
                           .arg(preco2)
                           .arg(preco3)
                           .arg(preco4)
                           .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }
    void estoque(const QString& codigo, double quantidade, double bloqueada = 0,
                 const QString& grade = QStringLiteral("0000"))
    {
        // Stock is always for branch 01, the one logged in; a product with several grades takes
        // one call per grade.
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, "
                                      "QUANTBLOQUEADA) VALUES ('01', '%1', '%2', %3, %4)")
                           .arg(codigo, grade)
                           .arg(quantidade)
                           .arg(bloqueada));
    }
    // The header's operation becomes the CDOPERC row of that code.
    void operacao(const QString& codigo)
    {
        visao.textos[QStringLiteral("CodOper")] = codigo;
        // The engine receives a copy of the row, so a test that updates CDOPERC has to call this
        // again. A failed ASSERT leaves only this helper, not the test that called it.
        const auto op = TCdopercDaoImpl(TConexao::getInstancia()->GetConexao()).BuscaPorCodigo(codigo);
        ASSERT_TRUE(op);
        motor->CdOperc() = *op;
    }
    // Takes the raw SET part, such as COLUMN = 'S', applies it to every PARATLM row and drops the
    // cached parameters so the next read sees it.
    void paratlm(const QString& atribuicao)
    {
        banco.executar(QStringLiteral("UPDATE PARATLM SET ") + atribuicao);
        TParametrosBO::destruirInstancia();
    }

    TRegrasItemDigEmNf& regras() { return motor->RegrasItem(); }

    ConexaoDosParametros conexaoParametros;
    DialogosRoteirizados mensagens;
    SenhasRoteirizadas senhas;
    // Holds a pointer to senhas and is therefore declared after it: members are destroyed in
    // reverse order, so the box outlives its registration.
    Registro<IDialogosDigEmNf>::Substituicao dialogos{&senhas};
    VisaoDigEmNfFalsa visao;
    // Declared last because it works on visao; even without TearDown it would be destroyed before
    // the screen and the dialogs.
    std::unique_ptr<TMotorDigEmNf> motor;
};
