#pragma once

// A logged branch with the tax marks the relief and benefit-code rules read:
// the state of branch "01" (with its ESTADOS row), its tax regime
// (FILIAIS.REGIMETRIBUTARIO, "S" Simples Nacional), its NF-e regime code
// (PARANFE.CODREGTRIBUT, "1" Simples Nacional) and the state-list
// parameters of PARADIV. The session and the shared parameters are freed
// before and after, so every test starts from its own database.
#include "access/sessao/sessao.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"

#include <QString>

class TesteFilialTributaria : public TesteComBanco {
protected:
    void SetUp() override { liberar(); }
    void TearDown() override { liberar(); }

    // Frees the session and the shared parameters; a fixture that uses
    // further singletons frees them too.
    virtual void liberar()
    {
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
    }

    // Sets the branch's marks and logs it in.
    void filial(const QString& Estado, const QString& Regime = QStringLiteral("N"),
                const QString& Crt = QStringLiteral("3"), const QString& CodEmpresa = QStringLiteral("01"))
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) "
                                      "VALUES ('%1', '%2', '%3') MATCHING (CODEMPRESA)")
                           .arg(CodEmpresa, Estado, Regime));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('%1') MATCHING (ESTADO)").arg(Estado));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('%1', '%2') "
                                      "MATCHING (CODEMPRESA)")
                           .arg(CodEmpresa, Crt));
        TSessao::get()->DefineFilial(CodEmpresa);
    }

    // The text value of a PARADIV key.
    void parametro(const QString& Chave, const QString& Valor)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) "
                                      "VALUES ('%1', 'S', '%2') MATCHING (ID_DESCRICAO)")
                           .arg(Chave, Valor));
    }
};
